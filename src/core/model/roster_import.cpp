#include "core/model/roster_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>

#include "core/model/codes.h"
#include "core/model/file_io.h"
#include "core/model/fixed_text.h"
#include "core/model/format.h"
#include "core/model/program_identity.h"
#include "core/model/roster_rules.h"
#include "core/model/team_import.h"
#include "core/model/utf8_text.h"
#include "core/model/xml_scan.h"

namespace tally {

namespace {

using namespace std::string_view_literals;

// Position texts as rosters write them, upper case without blanks, dots,
// hyphens or underscores. docs/roster-import.md shows this table.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 75> kPositionTexts{{
    {"B"sv, position::kBench},
    {"BENCH"sv, position::kBench},
    {"QB"sv, position::kQuarterback},
    {"QUARTERBACK"sv, position::kQuarterback},
    {"K"sv, position::kKicker},
    {"KICKER"sv, position::kKicker},
    {"KO"sv, position::kKicker},
    {"PK"sv, position::kPlacekicker},
    {"PLACEKICKER"sv, position::kPlacekicker},
    {"P"sv, position::kPunter},
    {"PUNTER"sv, position::kPunter},
    {"C"sv, position::kCenter},
    {"CENTER"sv, position::kCenter},
    {"CENTRE"sv, position::kCenter},
    {"LS"sv, position::kCenter},
    {"LONGSNAPPER"sv, position::kCenter},
    {"RB"sv, position::kRunningBack},
    {"RUNNINGBACK"sv, position::kRunningBack},
    {"HB"sv, position::kRunningBack},
    {"HALFBACK"sv, position::kRunningBack},
    {"FB"sv, position::kFullback},
    {"FULLBACK"sv, position::kFullback},
    {"TB"sv, position::kTailback},
    {"TAILBACK"sv, position::kTailback},
    {"CB"sv, position::kCornerback},
    {"CORNERBACK"sv, position::kCornerback},
    {"CORNER"sv, position::kCornerback},
    {"S"sv, position::kSafety},
    {"SAFETY"sv, position::kSafety},
    {"FS"sv, position::kFreeSafety},
    {"FREESAFETY"sv, position::kFreeSafety},
    {"SS"sv, position::kStrongSafety},
    {"STRONGSAFETY"sv, position::kStrongSafety},
    {"LB"sv, position::kLinebacker},
    {"LINEBACKER"sv, position::kLinebacker},
    {"ILB"sv, position::kLinebacker},
    {"OLB"sv, position::kLinebacker},
    {"MLB"sv, position::kLinebacker},
    {"OL"sv, position::kOffensiveLine},
    {"OFFENSIVELINE"sv, position::kOffensiveLine},
    {"OFFENSIVELINEMAN"sv, position::kOffensiveLine},
    {"DL"sv, position::kDefensiveLine},
    {"DEFENSIVELINE"sv, position::kDefensiveLine},
    {"DEFENSIVELINEMAN"sv, position::kDefensiveLine},
    {"G"sv, position::kGuard},
    {"GUARD"sv, position::kGuard},
    {"OG"sv, position::kGuard},
    {"T"sv, position::kTackle},
    {"TACKLE"sv, position::kTackle},
    {"OT"sv, position::kOffensiveTackle},
    {"OFFENSIVETACKLE"sv, position::kOffensiveTackle},
    {"DT"sv, position::kDefensiveTackle},
    {"DEFENSIVETACKLE"sv, position::kDefensiveTackle},
    {"NT"sv, position::kDefensiveTackle},
    {"NG"sv, position::kDefensiveTackle},
    {"NOSETACKLE"sv, position::kDefensiveTackle},
    {"NOSEGUARD"sv, position::kDefensiveTackle},
    {"WR"sv, position::kWideReceiver},
    {"WIDERECEIVER"sv, position::kWideReceiver},
    {"RECEIVER"sv, position::kWideReceiver},
    {"TE"sv, position::kTightEnd},
    {"TIGHTEND"sv, position::kTightEnd},
    {"DE"sv, position::kDefensiveEnd},
    {"DEFENSIVEEND"sv, position::kDefensiveEnd},
    {"EDGE"sv, position::kDefensiveEnd},
    {"FL"sv, position::kFlanker},
    {"FLANKER"sv, position::kFlanker},
    {"SE"sv, position::kSplitEnd},
    {"SPLITEND"sv, position::kSplitEnd},
    {"DB"sv, position::kDefensiveBack},
    {"DEFENSIVEBACK"sv, position::kDefensiveBack},
    {"NB"sv, position::kDefensiveBack},
    {"NICKEL"sv, position::kDefensiveBack},
    {"NICKELBACK"sv, position::kDefensiveBack},
    {"ATH"sv, position::kBench},
}};

enum class Column { kNumber, kName, kFirst, kLast, kPosition };

// Column headings, lower case with only letters and digits kept ("Jersey #"
// is "jersey"); a heading of "#" alone is the number.
constexpr std::array<std::pair<std::string_view, Column>, 34> kHeadings{{
    {"number"sv, Column::kNumber},       {"no"sv, Column::kNumber},
    {"num"sv, Column::kNumber},          {"nbr"sv, Column::kNumber},
    {"jersey"sv, Column::kNumber},       {"jerseyno"sv, Column::kNumber},
    {"jerseynumber"sv, Column::kNumber}, {"uniform"sv, Column::kNumber},
    {"uniformno"sv, Column::kNumber},    {"uniformnumber"sv, Column::kNumber},
    {"uni"sv, Column::kNumber},          {"shirt"sv, Column::kNumber},
    {"name"sv, Column::kName},           {"player"sv, Column::kName},
    {"playername"sv, Column::kName},     {"fullname"sv, Column::kName},
    {"names"sv, Column::kName},          {"first"sv, Column::kFirst},
    {"firstname"sv, Column::kFirst},     {"fname"sv, Column::kFirst},
    {"givenname"sv, Column::kFirst},     {"forename"sv, Column::kFirst},
    {"last"sv, Column::kLast},           {"lastname"sv, Column::kLast},
    {"lname"sv, Column::kLast},          {"surname"sv, Column::kLast},
    {"familyname"sv, Column::kLast},     {"position"sv, Column::kPosition},
    {"pos"sv, Column::kPosition},        {"posn"sv, Column::kPosition},
    {"positions"sv, Column::kPosition},  {"playerposition"sv, Column::kPosition},
    {"jerseynum"sv, Column::kNumber},    {"uniformnum"sv, Column::kNumber},
}};

// How far down a title above the header row may push it.
constexpr std::size_t kHeaderSearch = 10;

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<Column> ColumnOf(std::string_view heading) {
    std::string key;
    for (const char c : heading) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (key.empty() && Trimmed(heading) == "#") {
        return Column::kNumber;
    }
    for (const auto& [text, column] : kHeadings) {
        if (key == text) {
            return column;
        }
    }
    return std::nullopt;
}

struct Record {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

bool IsBlankRecord(const Record& r) {
    return std::all_of(r.fields.begin(), r.fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

// Columns past this many are not read: a spreadsheet's roster has a handful.
constexpr std::size_t kMaxColumns = 256;

// Records as a spreadsheet writes them: quoted fields may hold the delimiter,
// doubled quotes and line breaks. A record's line is the line it begins on.
// Blank records are left out, and reading stops after `limit` records, so a
// hostile file never costs more than a roster a team file could hold.
std::vector<Record> CsvRecords(std::string_view text, char delimiter, std::size_t limit) {
    std::vector<Record> records;
    const auto keep = [&](Record& r) {
        if (!IsBlankRecord(r)) {
            records.push_back(std::move(r));
        }
    };
    Record record{1, {std::string()}};
    std::size_t line = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = record.fields.back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n' ? 1 : 0;
                field += c;
            }
        } else if (c == '"' && Trimmed(field).empty()) {
            field.clear();
            quoted = true;
        } else if (c == delimiter) {
            if (record.fields.size() < kMaxColumns) {
                record.fields.emplace_back();
            }
        } else if (c == '\n') {
            keep(record);
            if (records.size() >= limit) {
                return records;
            }
            record = Record{++line, {std::string()}};
        } else if (c != '\r') {
            field += c;
        }
    }
    keep(record);
    return records;
}

// The header row's delimiter: a semicolon when it has more of them than commas.
char DelimiterOf(std::string_view text) {
    const std::string_view first = text.substr(0, text.find('\n'));
    return std::count(first.begin(), first.end(), ';') > std::count(first.begin(), first.end(), ',')
               ? ';'
               : ',';
}

// UTF-8 as it is (without a byte-order mark); anything else read as Latin-1.
std::string TextOf(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return ValidUtf8(bytes) == bytes ? std::string(bytes) : Latin1ToUtf8(bytes);
}

std::optional<std::int32_t> UniformNumber(std::string_view text) {
    std::string digits = Trimmed(text);
    if (!digits.empty() && digits.front() == '#') {
        digits.erase(0, 1);
    }
    if (digits == "00") {
        return Player::kDoubleZero;
    }
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    const int value = std::stoi(digits);
    return value <= 99 ? std::optional<std::int32_t>(value) : std::nullopt;
}

// Rows go in through one door, whichever file they come from.
class RowReader {
  public:
    explicit RowReader(RosterImport& result) : result_(result) {}

    void Add(std::size_t line, std::string_view nameText, std::string_view numberText,
             std::string_view positionText) {
        const std::string name = Trimmed(nameText);
        const auto refuse = [&](std::string why) {
            result_.unreadable.push_back({line, std::move(why)});
        };
        if (name.empty()) {
            return refuse("no name");
        }
        // A NUL would end the name where a team file stores it; other controls
        // would reach every play line and report.
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            return refuse("the name holds a control character");
        }
        if (name.size() > NameText::kMaxLength) {
            return refuse(Format("the name %s is longer than a team file keeps (%zu bytes)",
                                 name.c_str(), NameText::kMaxLength));
        }
        const std::optional<std::int32_t> number = UniformNumber(numberText);
        if (!number) {
            return refuse(Format("the number '%s' is not 00 to 99", Trimmed(numberText).c_str()));
        }
        if (const auto seen = lineOfName_.find(name); seen != lineOfName_.end()) {
            return refuse(
                Format("%s: %s (line %zu)", kAlreadyOnRoster, name.c_str(), seen->second));
        }
        std::int32_t position = position::kBench;
        if (const std::string posText = Trimmed(positionText); !posText.empty()) {
            if (const std::optional<std::int32_t> known = RosterPosition(posText)) {
                position = *known;
            } else {
                result_.notes.push_back(Format(
                    "line %zu: the position '%s' is not one the program has; %s is on the Bench",
                    line, posText.c_str(), name.c_str()));
            }
        }
        lineOfName_.emplace(name, line);
        linesOfNumber_[*number].push_back(line);
        result_.players.push_back(ImportedPlayer(name, *number, position));
    }

    // The checks over the whole roster, once every row is in.
    void Finish() {
        if (result_.players.size() > kMaxImportedPlayers) {
            result_.refusal =
                Format("The roster holds %zu players, more than a team file can keep (%zu)",
                       result_.players.size(), kMaxImportedPlayers);
            return;
        }
        if (result_.players.empty() && result_.unreadable.empty()) {
            result_.refusal = "The file holds no players";
            return;
        }
        for (const auto& [number, lines] : linesOfNumber_) {
            // 00 is never found by its number, so it may be worn twice.
            if (number == Player::kDoubleZero || lines.size() < 2) {
                continue;
            }
            std::string listed;
            for (const std::size_t l : lines) {
                listed += (listed.empty() ? "" : ", ") + std::to_string(l);
            }
            result_.notes.push_back(DuplicatedNumberTitle(number) + ": lines " + listed);
        }
    }

  private:
    RosterImport& result_;
    std::map<std::string, std::size_t, std::less<>> lineOfName_;
    std::map<std::int32_t, std::vector<std::size_t>> linesOfNumber_;
};

RosterImport Refused(std::string why) {
    RosterImport r;
    r.refusal = std::move(why);
    return r;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// "Last, First" as offices write names, as the program keeps them: "First Last".
std::string FirstNameFirst(const std::string& name) {
    const std::size_t comma = name.find(',');
    if (comma == std::string::npos || name.find(',', comma + 1) != std::string::npos) {
        return name;
    }
    const std::string first = Trimmed(std::string_view(name).substr(comma + 1));
    const std::string last = Trimmed(std::string_view(name).substr(0, comma));
    return first.empty() || last.empty() ? name : first + " " + last;
}

}  // namespace

std::optional<std::int32_t> RosterPosition(std::string_view text) {
    const std::size_t cut = text.find_first_of("/,|&");
    std::string key;
    for (const char c : text.substr(0, cut)) {
        if (c != ' ' && c != '.' && c != '-' && c != '_' && c != '\t') {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    for (const auto& [spelling, code] : kPositionTexts) {
        if (key == spelling) {
            return code;
        }
    }
    return std::nullopt;
}

RosterImport ReadRosterCsv(std::string_view bytes) {
    const std::string text = TextOf(bytes);
    // A title, the header and one record more than a team file can keep.
    const std::size_t limit = kHeaderSearch + kMaxImportedPlayers + 1;
    const std::vector<Record> records = CsvRecords(text, DelimiterOf(text), limit);
    if (records.size() >= limit) {
        return Refused(
            Format("The roster holds more than %zu players, more than a team file can "
                   "keep",
                   kMaxImportedPlayers));
    }

    std::map<Column, std::size_t> columns;
    std::size_t header = 0;
    for (; header < records.size() && header < kHeaderSearch; ++header) {
        columns.clear();
        for (std::size_t i = 0; i < records[header].fields.size(); ++i) {
            if (const std::optional<Column> c = ColumnOf(records[header].fields[i])) {
                columns.emplace(*c, i);
            }
        }
        const bool named = columns.contains(Column::kName) || columns.contains(Column::kLast);
        if (named && columns.contains(Column::kNumber)) {
            break;
        }
    }
    if (header == records.size() || header == kHeaderSearch) {
        return Refused(
            "No header row names the columns: it needs a number (Number, No, #, Jersey) and a "
            "name (Name, or First Name and Last Name); Position is read when it is there");
    }

    RosterImport result;
    RowReader rows(result);
    const auto field = [](const Record& r, const std::map<Column, std::size_t>& cols,
                          Column c) -> std::string_view {
        const auto at = cols.find(c);
        return at == cols.end() || at->second >= r.fields.size() ? std::string_view()
                                                                 : r.fields[at->second];
    };
    for (std::size_t i = header + 1; i < records.size(); ++i) {
        const Record& r = records[i];
        std::string name(field(r, columns, Column::kName));
        if (!columns.contains(Column::kName)) {
            name = Trimmed(field(r, columns, Column::kFirst)) + " " +
                   Trimmed(field(r, columns, Column::kLast));
        }
        rows.Add(r.line, name, field(r, columns, Column::kNumber),
                 field(r, columns, Column::kPosition));
    }
    rows.Finish();
    return result;
}

RosterImport ReadRosterFromGameXml(std::string_view bytes, std::string_view team) {
    const XmlScan scan = ScanXml(bytes);
    if (!scan.ok()) {
        return Refused("Not a readable XML file: " + scan.error);
    }
    const XmlTag& root = scan.tags.front();
    if (root.name != "fbgame") {
        return Refused("Not an XML game file: its root element is " + root.name + ", not fbgame");
    }
    const bool ours = root.Attribute("source") == std::string(kProgramName);

    // Each team element of the game, with the tags of its players.
    struct TeamTags {
        const XmlTag* team;
        std::vector<const XmlTag*> players;
    };
    std::vector<TeamTags> teams;
    for (const XmlTag& tag : scan.tags) {
        if (tag.kind != XmlTag::Kind::kStart) {
            continue;
        }
        if (tag.depth == 2 && tag.name == "team") {
            teams.push_back({&tag, {}});
        } else if (tag.depth == 3 && tag.name == "player" && !teams.empty()) {
            teams.back().players.push_back(&tag);
        }
    }
    const auto nameOf = [](const TeamTags& t) { return t.team->Attribute("name").value_or(""); };
    std::string listed;
    for (const TeamTags& t : teams) {
        listed += (listed.empty() ? "" : ", ") + nameOf(t) + " (" +
                  t.team->Attribute("vh").value_or("?") + ")";
    }
    const std::string wanted = Lower(team);
    const auto chosen = [&](const TeamTags& t) {
        const std::string vh = Lower(t.team->Attribute("vh").value_or(""));
        return wanted == vh || (wanted == "home" && vh == "h") ||
               (wanted == "visitor" && vh == "v") || wanted == Lower(nameOf(t));
    };
    const TeamTags* picked = nullptr;
    if (wanted.empty() && teams.size() == 1) {
        picked = &teams.front();
    } else if (const auto found = std::find_if(teams.begin(), teams.end(), chosen);
               !wanted.empty() && found != teams.end()) {
        picked = &*found;
    }
    if (teams.empty()) {
        return Refused("The XML game file holds no team");
    }
    if (!picked) {
        return Refused(wanted.empty()
                           ? "The XML game file holds " + listed + "; name the team to import"
                           : "The XML game file holds no team '" + std::string(team) +
                                 "'; it holds " + listed);
    }

    RosterImport result;
    result.teamName = nameOf(*picked);
    RowReader rows(result);
    for (const XmlTag* player : picked->players) {
        const std::string name = player->Attribute("name").value_or("");
        rows.Add(player->line, ours ? name : FirstNameFirst(name),
                 player->Attribute("uni").value_or(""), player->Attribute("pos").value_or(""));
    }
    rows.Finish();
    return result;
}

RosterImport ReadRosterFile(const std::string& path, std::string_view team) {
    std::vector<std::uint8_t> bytes;
    if (FileResult read = ReadWholeFile(path, bytes); !read) {
        return Refused("Can't read " + path + ": " + read.reason);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first != std::string_view::npos && text[first] == '<') {
        return ReadRosterFromGameXml(text, team);
    }
    return ReadRosterCsv(text);
}

Roster ImportedRoster(const RosterImport& imported) {
    Roster roster;
    for (const Player& player : imported.players) {
        roster.Add(player);
    }
    roster.SortByNumber();
    return roster;
}

std::vector<std::string> RosterImportReport(const RosterImport& imported) {
    std::vector<std::string> lines;
    for (const RosterRowProblem& p : imported.unreadable) {
        lines.push_back(Format("line %zu: %s", p.line, p.reason.c_str()));
    }
    lines.insert(lines.end(), imported.notes.begin(), imported.notes.end());
    return lines;
}

std::optional<std::string> RosterImportQuestion(const RosterImport& imported,
                                                std::int32_t playersNow) {
    if (imported.unreadable.empty() && imported.notes.empty() && playersNow == 0) {
        return std::nullopt;
    }
    std::string text = Format("%zu players read", imported.players.size());
    if (!imported.unreadable.empty()) {
        text += Format("; %zu rows could not be read", imported.unreadable.size());
    }
    text += ".\n";
    for (const std::string& line : RosterImportReport(imported)) {
        text += "\n" + line;
    }
    if (playersNow > 0) {
        text += Format("\n\nReplace the %d players of the roster with the %zu read?", playersNow,
                       imported.players.size());
    } else {
        text += Format("\n\nTake the %zu players read?", imported.players.size());
    }
    return text;
}

}  // namespace tally
