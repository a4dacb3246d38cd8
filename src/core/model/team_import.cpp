#include "core/model/team_import.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/model/file_io.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

constexpr const char* kInvalidTitle = "Invalid Data!";
constexpr std::size_t kHeaderRead = 25;  // characters per header read, line break included
constexpr std::size_t kPlayerRead = 79;  // characters per player line read
constexpr std::size_t kNameSearch = 25;  // the comma must come within these
constexpr int kFirstPlayerLine = 4;

// Reads like fgets: up to `limit` characters, stopping after a line break.
class LineReader {
  public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}

    std::optional<std::string_view> Next(std::size_t limit) {
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        std::size_t end = pos_;
        while (end < text_.size() && end - pos_ < limit) {
            if (text_[end++] == '\n') {
                break;
            }
        }
        std::string_view line(text_.data() + pos_, end - pos_);
        pos_ = end;
        return line;
    }

  private:
    std::string text_;
    std::size_t pos_ = 0;
};

std::string NormalizeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The abbreviation and number after the first comma, scanned the way
// "%1s,%d" or "%2s,%d" would: a failed match leaves the number at 0.
struct PositionAndNumber {
    std::string abbreviation;
    long long number = 0;
};

PositionAndNumber ScanPositionAndNumber(std::string_view rest) {
    const std::size_t width = rest.size() > 1 && rest[1] == ',' ? 1 : 2;
    PositionAndNumber result;
    std::size_t i = 0;
    while (i < rest.size() && IsBlank(rest[i])) {
        ++i;
    }
    while (i < rest.size() && !IsBlank(rest[i]) && result.abbreviation.size() < width) {
        result.abbreviation += rest[i++];
    }
    if (result.abbreviation.empty() || i >= rest.size() || rest[i] != ',') {
        return result;
    }
    ++i;
    while (i < rest.size() && IsBlank(rest[i])) {
        ++i;
    }
    bool negative = false;
    if (i < rest.size() && (rest[i] == '-' || rest[i] == '+')) {
        negative = rest[i++] == '-';
    }
    if (i >= rest.size() || !std::isdigit(static_cast<unsigned char>(rest[i]))) {
        return result;
    }
    long long value = 0;
    for (; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])); ++i) {
        if (value < 1000) {  // anything past this is out of range anyway
            value = value * 10 + (rest[i] - '0');
        }
    }
    result.number = negative ? -value : value;
    return result;
}

TeamImportResult Failure(std::string message, std::string title = kInvalidTitle) {
    TeamImportResult r;
    r.refusal = {std::move(message), std::move(title)};
    return r;
}

std::string LineError(const char* format, int line) {
    char text[96];
    std::snprintf(text, sizeof text, format, line);
    return text;
}

}  // namespace

Player ImportedPlayer(std::string_view name, std::int32_t number, std::int32_t position) {
    Player player;
    player.name.Set(name);
    player.number = number;
    player.starterStatus = starter_status::kNotAStarter;
    const bool defensive =
        position == position::kCornerback || position == position::kSafety ||
        position == position::kFreeSafety || position == position::kStrongSafety ||
        position == position::kLinebacker || position == position::kDefensiveLine ||
        position == position::kDefensiveTackle || position == position::kDefensiveEnd ||
        position == position::kDefensiveBack;
    (defensive ? player.defensivePosition : player.offensivePosition) = position;
    return player;
}

TeamImportResult ImportTeamText(std::string_view text) {
    LineReader lines(NormalizeLineBreaks(text));
    TeamImportResult result;
    Team& team = result.team;

    for (NameText* field : {&team.name, &team.coach, &team.assistant}) {
        const std::optional<std::string_view> line = lines.Next(kHeaderRead);
        if (!line) {
            return Failure(
                "The import file must begin with three lines: the team's name, its coach and "
                "its assistant");
        }
        // The last character read is the line break, or the 25th character of a
        // line too long for the field; a last line without a break keeps all it has.
        std::string_view value = *line;
        if (value.back() == '\n' || value.size() == kHeaderRead) {
            value.remove_suffix(1);
        }
        field->Set(value);
    }

    int accepted = 0;
    while (const std::optional<std::string_view> line = lines.Next(kPlayerRead)) {
        const int lineNumber = accepted + kFirstPlayerLine;
        const std::size_t comma = line->substr(0, kNameSearch).find(',');
        if (comma == std::string_view::npos || comma > NameText::kMaxLength) {
            return Failure(
                LineError("Line %d or previous line has errors; See 'Teams and Rosters' in Help",
                          lineNumber));
        }
        const PositionAndNumber scanned = ScanPositionAndNumber(line->substr(comma + 1));
        if (scanned.number < Player::kDoubleZero || scanned.number > 99) {
            return Failure(
                LineError("Line %d has errors; See 'Teams and Rosters' in Help", lineNumber));
        }
        team.Add(ImportedPlayer(line->substr(0, comma), static_cast<std::int32_t>(scanned.number),
                                PositionFromAbbreviation(scanned.abbreviation)));
        ++accepted;
    }

    // A team file the readers would refuse as too large must not be written.
    if (team.players().size() > kMaxImportedPlayers) {
        return Failure("The import file holds more players than a team file can keep",
                       "Import Failed");
    }
    team.SortByNumber();
    result.ok = true;
    return result;
}

TeamImportResult ImportTeamFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (FileResult read = ReadWholeFile(path, bytes); !read) {
        // A text past the bound of every reader is no roster, and saying it
        // cannot be opened would send the scorer looking for the wrong fault.
        return Failure(read.status == FileStatus::kDamaged
                           ? "The import file " + path + " is too large"
                           : "Can't open the import file " + path,
                       "Import Failed");
    }
    return ImportTeamText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string WithTeamExtension(const std::string& chosen) {
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (chosen.find('.', nameStart) == std::string::npos) {
        return chosen + ".tem";
    }
    return chosen;
}

}  // namespace tally
