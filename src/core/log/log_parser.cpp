#include "core/log/log_parser.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/log/log_error.h"
#include "core/log/log_grammar.h"
#include "core/log/log_short_forms.h"

namespace tally {

namespace {

// Shorter than "time-out home", about the shortest line a scorer writes in
// full: a file's size over this is room for nearly every log's lines. Room
// reserved and never used costs no memory, only addresses, and a bound keeps
// those few for the largest file read.
constexpr std::uintmax_t kShortLineBytes = 10;
constexpr std::uintmax_t kMostLinesReserved = 1u << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads a "quoted" text starting at `at` (on the opening quote); \" and \\ escape.
std::string ReadQuoted(std::string_view text, std::size_t& at, int number) {
    std::string out;
    ++at;
    while (at < text.size() && text[at] != '"') {
        if (text[at] == '\\' && at + 1 < text.size())
            ++at;
        out += text[at++];
    }
    if (at >= text.size())
        throw LogError(number, "a quote is not closed");
    ++at;
    if (at < text.size() && !IsBlank(text[at])) {
        throw LogError(number, "a quoted text must end its word");
    }
    return out;
}

std::string ReadBare(std::string_view text, std::size_t& at) {
    const std::size_t begin = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    return std::string(text.substr(begin, at - begin));
}

void CheckWords(const LogLine& line, const VerbRule& rule) {
    const auto words = [&](std::size_t n) {
        if (line.words.size() != n) {
            throw LogError(line.number, line.verb + " takes " + std::to_string(n) +
                                            (n == 1 ? " word" : " words") + " before its keys");
        }
    };
    const auto oneOf = [&](std::size_t i, std::string_view choices) {
        if (!IsOneOf(line.words[i], choices)) {
            throw LogError(line.number,
                           line.verb + " " + line.words[i] + ": expected " + std::string(choices));
        }
    };
    const auto playNumber = [&](std::size_t i) {
        const std::string& w = line.words[i];
        if (w.empty() || w.size() > 6 || w.find_first_not_of("0123456789") != std::string::npos ||
            w == std::string(w.size(), '0')) {
            throw LogError(line.number, line.verb + ": \"" + w + "\" is not a play number");
        }
    };
    if (rule.entry) {
        if (!line.words.empty()) {
            words(1);
            oneOf(0, "cancel");
        }
        return;
    }
    const std::string& v = line.verb;
    if (v == "home" || v == "visitor" || v == "resume") {
        words(1);
    } else if (v == "time-out" || v == "possession") {
        words(1);
        oneOf(0, "home|visitor");
    } else if (v == "quarter" || v == "down") {
        words(1);
        oneOf(0, "up|down");
    } else if (v == "ball-on") {
        words(1);
        const KeyRule spot{"ball-on", ValueKind::kSpot};
        if (std::string e = CheckValue(spot, line.words[0]); !e.empty()) {
            throw LogError(line.number, e);
        }
    } else if (v == "to-go") {
        words(1);
        const KeyRule toGo{"to-go", ValueKind::kNumber};
        if (std::string e = CheckValue(toGo, line.words[0]); !e.empty()) {
            throw LogError(line.number, e);
        }
    } else if (v == "edit" || v == "delete") {
        words(1);
        playNumber(0);
    } else if (v == "insert") {
        words(2);
        oneOf(0, "before|after");
        playNumber(1);
    } else {
        words(0);
    }
}

bool IsSetUpVerb(std::string_view verb) {
    return verb == "game" || verb == "officials" || verb == "league" || verb == "home" ||
           verb == "visitor" || verb == "resume";
}

}  // namespace

namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

LogLine Tokenize(std::string_view text, int number, bool keepText) {
    LogLine line;
    line.number = number;
    if (keepText) {
        line.text = std::string(WithoutTrailingBlanks(text));
    }
    // Every field has its "=": room for them all at once, where a long line
    // would move its fields as they come.
    line.fields.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '=')));
    std::size_t at = 0;
    bool first = true;
    while (true) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at] == '#')
            break;
        if (text[at] == '"') {
            std::string word = ReadQuoted(text, at, number);
            if (first)
                throw LogError(number, "a line must begin with its verb");
            line.words.push_back(std::move(word));
            continue;
        }
        const std::size_t begin = at;
        while (at < text.size() && !IsBlank(text[at]) && text[at] != '=')
            ++at;
        if (at < text.size() && text[at] == '=') {
            LogField field{std::string(text.substr(begin, at - begin)), {}};
            if (field.key.empty())
                throw LogError(number, "a value without its key");
            if (first)
                throw LogError(number, "a line must begin with its verb");
            ++at;
            field.value = at < text.size() && text[at] == '"' ? ReadQuoted(text, at, number)
                                                              : ReadBare(text, at);
            if (line.Field(field.key) != nullptr) {
                throw LogError(number, "key \"" + field.key + "\" given twice");
            }
            line.fields.push_back(std::move(field));
            continue;
        }
        std::string word(text.substr(begin, at - begin));
        if (first) {
            line.verb = std::move(word);
            first = false;
        } else {
            line.words.push_back(std::move(word));
        }
    }
    return line;
}

}  // namespace

LogLine TokenizeLogLine(std::string_view text, int number) {
    return Tokenize(text, number, true);
}

namespace {

// The checks every line passes, whatever follows it.
void CheckLine(const LogLine& line) {
    const int number = line.number;
    const VerbRule* rule = FindVerbRule(line.verb);
    if (rule == nullptr)
        throw LogError(number, "unknown verb \"" + line.verb + "\"");
    for (const LogField& field : line.fields) {
        const KeyRule* key = FindKeyRule(*rule, field.key);
        if (key == nullptr) {
            throw LogError(number, "unknown key \"" + field.key + "\" for " + line.verb);
        }
        if (std::string e = CheckValue(*key, field.value); !e.empty()) {
            throw LogError(number, e);
        }
    }
    CheckWords(line, *rule);
}

}  // namespace

void ScorersLogReader::Add(std::string_view raw) {
    ScorersLog& log = log_;
    const int number = ++number_;
    LogLine line = Tokenize(raw, number, actionTexts_);
    if (line.verb.empty())
        return;
    ExpandShortForms(line);
    CheckLine(line);

    if (IsSetUpVerb(line.verb)) {
        if (!actionTexts_) {
            line.text = std::string(WithoutTrailingBlanks(raw));  // the set-up lines keep theirs
        }
        if (actions_ != 0) {
            throw LogError(number, line.verb + " belongs at the top, before the first action");
        }
        const auto once = [&](bool seen) {
            if (seen)
                throw LogError(number, line.verb + " given twice");
        };
        if (line.verb == "game") {
            once(log.game.has_value());
            log.game = std::move(line);
        } else if (line.verb == "officials") {
            once(log.officials.has_value());
            log.officials = std::move(line);
        } else if (line.verb == "league") {
            once(log.league.has_value());
            log.league = std::move(line);
        } else if (line.verb == "resume") {
            once(log.resume.has_value());
            log.resume = std::move(line);
        } else if (line.verb == "home") {
            once(home_);
            home_ = true;
            log.home = std::move(line);
        } else {
            once(visitor_);
            visitor_ = true;
            log.visitor = std::move(line);
        }
        return;
    }
    if ((!home_ || !visitor_) && !log.resume) {
        throw LogError(number, "the home and visitor team files must be named before " + line.verb);
    }
    if (actions_ == 0 && line.verb != "start") {
        throw LogError(number, "the first action must be start (the scoring form opens)");
    }
    if (actions_ != 0 && line.verb == "start") {
        throw LogError(number, "start given twice");
    }
    log.actions.push_back(std::move(line));
    ++actions_;
}

ScorersLog ScorersLogReader::Finish() && {
    if (log_.resume) {
        // The game file holds the game, its officials and both teams.
        if (home_ || visitor_ || log_.game || log_.officials) {
            throw LogError(log_.resume->number,
                           "resume continues a saved game: it takes no game, officials, home or "
                           "visitor line");
        }
        return std::move(log_);
    }
    if (!home_ || !visitor_) {
        throw LogError(
            number_, "the log names no " + std::string(home_ ? "visitor" : "home") + " team file");
    }
    return std::move(log_);
}

LogLine ParseActionLine(std::string_view text, int number) {
    LogLine line = TokenizeLogLine(text, number);
    if (line.verb.empty())
        throw LogError(number, "an empty line records nothing");
    ExpandShortForms(line);
    CheckLine(line);
    if (IsSetUpVerb(line.verb) || line.verb == "start")
        throw LogError(number, line.verb + " is not an action of the scoring form");
    return line;
}

ScorersLog ParseScorersLog(std::string_view text) {
    ScorersLogReader reader;
    reader.Expect(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        reader.Add(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return std::move(reader).Finish();
}

std::size_t ExpectedLogLines(std::uintmax_t bytes) {
    return static_cast<std::size_t>(std::min(bytes / kShortLineBytes, kMostLinesReserved));
}

FileResult ReadScorersLogFile(const std::string& path, ScorersLog& log) {
    ScorersLogReader reader;
    if (FileResult read = ReadScorersLogLines(path, reader, {}); !read) {
        return read;
    }
    log = std::move(reader).Finish();
    return FileResult::Ok();
}

FileResult ReadScorersLogLines(const std::string& path, ScorersLogReader& reader,
                               const std::function<void()>& added) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + std::strerror(errno));
    }
    std::error_code sizeUnknown;  // a pipe or a device: the lines are counted as they come
    if (const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown); !sizeUnknown) {
        reader.Expect(ExpectedLogLines(size));
    }
    std::string line;
    std::vector<char> block(64 * 1024);
    std::uintmax_t total = 0;
    int number = 0;
    // The file is read a block at a time, never whole, so that neither a
    // huge file nor an endless one (a device, a pipe) is taken into memory.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        total += got;
        if (total > kMaxFileBytes) {
            return FileResult::Fail(FileStatus::kDamaged, path + ": the scorer's log is too large");
        }
        std::string_view rest(block.data(), got);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
            // A line inside the block is taken where it is; only one begun in
            // the block before is put together first.
            std::string_view whole = rest.substr(0, end);
            if (!line.empty()) {
                line.append(whole);
                whole = line;
            }
            ++number;
            if (whole.size() > kMaxLogLineBytes) {
                throw LogError(number, "the line is longer than " +
                                           std::to_string(kMaxLogLineBytes) + " bytes");
            }
            reader.Add(whole);
            if (added)
                added();
            line.clear();
            rest.remove_prefix(end + 1);
        }
        line.append(rest);
        if (line.size() > kMaxLogLineBytes) {
            throw LogError(number + 1, "the line is longer than " +
                                           std::to_string(kMaxLogLineBytes) + " bytes");
        }
    }
    if (in.bad()) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": read error");
    }
    reader.Add(line);  // the last line, with or without its newline, as the text parser sees it
    if (added)
        added();
    return FileResult::Ok();
}

}  // namespace tally
