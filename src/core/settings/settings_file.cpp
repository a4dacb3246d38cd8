#include "core/settings/settings_file.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "core/model/file_io.h"
#include "core/settings/league_options_form.h"

namespace tally {

namespace {

constexpr std::size_t kLineLimit = 199;       // longer lines continue as the next line
constexpr std::size_t kPlacedLineCount = 11;  // lines read by position; the rest by label
constexpr std::size_t kMaxLineCount = 1000;
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Matches `line` against `pattern` the way the settings lines are read: a run
// of blanks in the pattern matches any run of blanks (or none), %d reads a
// decimal number after optional blanks, %s a word after optional blanks, and
// every other character must match. All conversions must succeed.
class LineMatcher {
  public:
    explicit LineMatcher(std::string_view line) : line_(line) {}

    bool Match(std::string_view pattern) {
        for (std::size_t p = 0; p < pattern.size();) {
            const char c = pattern[p];
            if (IsBlank(c)) {
                while (p < pattern.size() && IsBlank(pattern[p])) {
                    ++p;
                }
                SkipBlanks();
            } else if (c == '%' && p + 1 < pattern.size() && pattern[p + 1] == 'd') {
                if (!ReadNumber()) {
                    return false;
                }
                p += 2;
            } else if (c == '%' && p + 1 < pattern.size() && pattern[p + 1] == 's') {
                if (!ReadWord()) {
                    return false;
                }
                p += 2;
            } else {
                if (at_ >= line_.size() || line_[at_] != c) {
                    return false;
                }
                ++at_;
                ++p;
            }
        }
        return true;
    }

    const std::vector<int>& numbers() const { return numbers_; }
    const std::string& word() const { return word_; }

  private:
    void SkipBlanks() {
        while (at_ < line_.size() && IsBlank(line_[at_])) {
            ++at_;
        }
    }

    bool ReadNumber() {
        SkipBlanks();
        std::size_t i = at_;
        bool negative = false;
        if (i < line_.size() && (line_[i] == '+' || line_[i] == '-')) {
            negative = line_[i] == '-';
            ++i;
        }
        const std::size_t digitsFrom = i;
        long long value = 0;
        while (i < line_.size() && std::isdigit(static_cast<unsigned char>(line_[i]))) {
            if (value < 1'000'000'000'000LL) {  // keep huge numbers from overflowing
                value = value * 10 + (line_[i] - '0');
            }
            ++i;
        }
        if (i == digitsFrom) {
            return false;
        }
        if (negative) {
            value = -value;
        }
        // Out-of-range numbers saturate rather than wrap.
        value = std::max<long long>(std::min<long long>(value, 2147483647LL), -2147483648LL);
        numbers_.push_back(static_cast<int>(value));
        at_ = i;
        return true;
    }

    bool ReadWord() {
        SkipBlanks();
        const std::size_t from = at_;
        while (at_ < line_.size() && !IsBlank(line_[at_])) {
            ++at_;
        }
        if (at_ == from) {
            return false;
        }
        word_.assign(line_.substr(from, at_ - from));
        return true;
    }

    std::string_view line_;
    std::size_t at_ = 0;
    std::vector<int> numbers_;
    std::string word_;
};

// The lines as a reader with a 199-character line buffer sees them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size() && lines.size() < kMaxLineCount) {
        const std::size_t end = text.find('\n', at);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end + 1;
        const std::size_t take = std::min(lineEnd - at, kLineLimit);
        lines.push_back(text.substr(at, take));
        at += take;
    }
    return lines;
}

std::optional<std::vector<int>> Numbers(std::string_view line, std::string_view pattern) {
    LineMatcher matcher(line);
    if (!matcher.Match(pattern)) {
        return std::nullopt;
    }
    return matcher.numbers();
}

void ReadSwitch(std::string_view line, std::string_view pattern, bool& value) {
    const auto numbers = Numbers(line, pattern);
    value = numbers && (*numbers)[0] != 0;
}

void ReadNumber(std::string_view line, std::string_view pattern, int& value) {
    if (const auto numbers = Numbers(line, pattern)) {
        value = (*numbers)[0];
    }
}

std::optional<std::string> Word(std::string_view line, std::string_view pattern) {
    LineMatcher matcher(line);
    if (!matcher.Match(pattern)) {
        return std::nullopt;
    }
    return matcher.word();
}

// The lines after the eleventh carry a label each, so that they may come in
// any order and later options can follow; a line no label matches is skipped.
void ReadLabelledLine(std::string_view line, Settings& s) {
    LeagueOptions& league = s.league;
    if (const auto word = Word(line, "Rule Set        : %s")) {
        league.ruleSet = RuleSetFromWord(*word).value_or(league.ruleSet);
    } else if (const auto word = Word(line, "First Down Fouls: %s")) {
        league.firstDownFouls = FoulSet::FromText(*word).value_or(league.firstDownFouls);
    } else if (const auto word = Word(line, "Overtime Starts : %s")) {
        league.overtimeStart = OvertimeStartFromWord(*word).value_or(league.overtimeStart);
    } else {
        ReadNumber(line, "Try From        : %d", league.tryFrom);
        ReadNumber(line, "Overtime Ball On: %d", league.overtimeFrom);
        if (const auto n = Numbers(line, "Serve Game      : %d")) {
            s.serving.on = (*n)[0] != 0;
        }
        if (const auto n = Numbers(line, "Serve Network   : %d")) {
            s.serving.network = (*n)[0] != 0;
        }
        int port = s.serving.port;
        ReadNumber(line, "Serve Port      : %d", port);
        if (LiveServing::IsPort(port)) {
            s.serving.port = port;
        }
    }
}

}  // namespace

std::string FormatSettings(const Settings& s) {
    char buffer[400];
    std::string out;
    const auto line = [&](const char* format, auto... values) {
        std::snprintf(buffer, sizeof buffer, format, values...);
        out += buffer;
    };
    line("Top, Left       : %d,%d\n", s.window.top, s.window.left);
    line("Bottom, Right   : %d,%d\n", s.window.bottom, s.window.right);
    line("Sound is        : %d\n", s.soundOn ? 1 : 0);
    line("Indoor Field    : %d\n", s.league.indoorField ? 1 : 0);
    line("Time Outs/Half  : %d\n", s.league.timeOutsPerHalf);
    line("Mins Per Quarter: %d\n", s.league.minutesPerQuarter);
    line("Kick Off From   : %d\n", s.league.kickOffFrom);
    line("Safety Kick From: %d\n", s.league.safetyKickFrom);
    line("Wallpaper Orient: %d\n", s.wallpaperOrientation);
    out += "Wallpaper BMP   : " + s.wallpaperPath + "\n";
    line("Touch Back To   : %d\n", s.league.kickOffTouchBackTo);
    out += "Rule Set        : " + std::string(RuleSetWord(s.league.ruleSet)) + "\n";
    line("Try From        : %d\n", s.league.tryFrom);
    out += "First Down Fouls: " + s.league.firstDownFouls.Text() + "\n";
    out += "Overtime Starts : " + std::string(OvertimeStartWord(s.league.overtimeStart)) + "\n";
    line("Overtime Ball On: %d\n", s.league.overtimeFrom);
    line("Serve Game      : %d\n", s.serving.on ? 1 : 0);
    line("Serve Network   : %d\n", s.serving.network ? 1 : 0);
    line("Serve Port      : %d\n", s.serving.port);
    return out;
}

void ParseSettings(std::string_view text, Settings& s) {
    std::vector<std::string_view> lines = SplitLines(text);
    const std::vector<std::string_view> labelled(
        lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kPlacedLineCount)),
        lines.end());
    lines.resize(kPlacedLineCount);  // missing lines read as empty, which matches nothing

    if (const auto n = Numbers(lines[0], "Top, Left       : %d,%d")) {
        s.window.top = (*n)[0];
        s.window.left = (*n)[1];
    }
    if (const auto n = Numbers(lines[1], "Bottom, Right   : %d,%d")) {
        s.window.bottom = (*n)[0];
        s.window.right = (*n)[1];
    }
    ReadSwitch(lines[2], "Sound is        : %d", s.soundOn);
    ReadSwitch(lines[3], "Indoor Field    : %d", s.league.indoorField);
    ReadNumber(lines[4], "Time Outs/Half  : %d", s.league.timeOutsPerHalf);
    ReadNumber(lines[5], "Mins Per Quarter: %d", s.league.minutesPerQuarter);
    ReadNumber(lines[6], "Kick Off From   : %d", s.league.kickOffFrom);
    ReadNumber(lines[7], "Safety Kick From: %d", s.league.safetyKickFrom);
    // A hand-edited file gets no option the League Options dialog would refuse.
    HoldLeagueOptions(s.league, s.league.halfLength());
    ReadNumber(lines[8], "Wallpaper Orient: %d", s.wallpaperOrientation);
    // An orientation no menu item offers would check none and paint nothing.
    if (s.wallpaperOrientation < wallpaper_orientation::kFit ||
        s.wallpaperOrientation > wallpaper_orientation::kCentre) {
        s.wallpaperOrientation = wallpaper_orientation::kFit;
    }
    LineMatcher wallpaper(lines[9]);
    if (wallpaper.Match("Wallpaper BMP   : %s")) {
        s.wallpaperPath = wallpaper.word();
    }
    // Added after the first ten lines, so a file without it reads the default
    // and readers that know ten lines skip it; only the offered yard lines count.
    int touchBack = s.league.kickOffTouchBackTo;
    ReadNumber(lines[10], "Touch Back To   : %d", touchBack);
    if (LeagueOptions::IsTouchBackChoice(touchBack)) {
        s.league.kickOffTouchBackTo = touchBack;
    }
    for (const std::string_view line : labelled) {
        ReadLabelledLine(line, s);
    }
    HoldLeagueOptions(s.league, s.league.halfLength());
}

bool ReadSettingsFile(const std::string& path, Settings& settings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string text;
    text.resize(kMaxSettingsBytes);  // ten short lines; anything past this is never read
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    ParseSettings(text, settings);
    return true;
}

FileResult WriteSettingsFile(const std::string& path, const Settings& settings) {
    const std::string text = FormatSettings(settings);
    return ReplaceFile(path,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tally
