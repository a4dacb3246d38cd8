// One line of a scorer's log as parsed: its verb, its bare words and its
// key=value fields, with the line number every error names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

struct LogField {
    std::string key;
    std::string value;
};

struct LogLine {
    int number = 0;    // 1-based line number in the file
    std::string text;  // the line as written, without its line end
    std::string verb;
    std::vector<std::string> words;  // the bare words after the verb, in order
    std::vector<LogField> fields;    // key=value fields, each key at most once
    // Set for the quick-entry line: a number nobody on the team wears is taken
    // as "N!" is, and said here ("#83 is not on the Kestrel Bay Otters'
    // roster"). A log's lines leave it null and refuse such a number.
    std::vector<std::string>* strangers = nullptr;

    const LogField* Field(std::string_view key) const {
        for (const LogField& f : fields) {
            if (f.key == key)
                return &f;
        }
        return nullptr;
    }
    std::optional<std::string> Value(std::string_view key) const {
        if (const LogField* f = Field(key))
            return f->value;
        return std::nullopt;
    }
};

// A whole log: the lines that set the game up, then the scorer's actions in
// order. A journal names the saved game file it continues ("resume") in place
// of the game, officials and team lines.
struct ScorersLog {
    std::optional<LogLine> resume;     // "resume GAME.gam size=N checksum=HEX"
    std::optional<LogLine> game;       // "game": date, time, field, season
    std::optional<LogLine> officials;  // "officials": the seven officials
    std::optional<LogLine> league;     // "league": the league options in force
    LogLine home;                      // "home TEAM.tem"
    LogLine visitor;                   // "visitor TEAM.tem"
    std::vector<LogLine> actions;
};

}  // namespace tally
