// A report as typed tables, for the data exports (CSV and JSON): each cell is
// a whole number, a decimal with the places the window shows, a text or
// nothing, so that no writer has to parse a formatted line back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/stats/game_label.h"

namespace tally {

// A figure the window shows with `places` decimals; written with as many.
struct Decimal {
    double value = 0;
    int places = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// Empty is a cell with no value: the "TEAM TOTALS" number, the plays of a try.
using ReportValue = std::variant<std::monostate, std::int64_t, Decimal, std::string>;

inline ReportValue Whole(std::int64_t number) {
    return number;
}
// A 32-bit figure with the decimals its window column shows.
inline ReportValue Places(float value, int places) {
    return Decimal{static_cast<double>(value), places};
}

struct ReportTable {
    std::string name;                  // the category or the report it holds
    std::vector<std::string> columns;  // unique within the table
    std::vector<std::vector<ReportValue>> rows;
};

// The value as a data export writes it: whole numbers as they are, decimals
// with their places, texts unchanged, nothing for an empty cell.
std::string ValueText(const ReportValue& value);

// The table as aligned text lines for a terminal: the headings, then the
// rows; texts to the left, numbers to the right, two blanks between columns.
std::vector<std::string> TableLines(const ReportTable& table);

struct ReportData {
    std::string title;  // "Game Summary", "Standings", ...
    // What the report was asked for, as name and text: the team, the period,
    // the category and sort key, where the report has them.
    std::vector<std::pair<std::string, std::string>> about;
    // A report of one game names it as "game"; one over saved games lists
    // them as "games", however many there are.
    bool oneGame = true;
    std::vector<GameLabel> games;  // in the order they were read
    std::vector<ReportTable> tables;
};

// The title and what the report was asked for: "League Leaders, Rusher, Yards Net".
std::string ReportSubject(const ReportData& data);

}  // namespace tally
