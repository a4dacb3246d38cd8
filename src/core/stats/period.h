// A stretch of a game as a pair of 0-based quarter indexes; overtime plays
// (quarter 4 and above) belong only to the whole game.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tally {

struct Period {
    std::int32_t first = 0;
    std::int32_t last = 99;

    bool Holds(std::int32_t quarter) const { return quarter >= first && quarter <= last; }

    static constexpr Period WholeGame() { return {0, 99}; }
    static constexpr Period FirstHalf() { return {0, 1}; }
    static constexpr Period SecondHalf() { return {2, 3}; }
    static constexpr Period Quarter(std::int32_t q) { return {q, q}; }

    friend bool operator==(const Period&, const Period&) = default;
};

// The periods a report may count, in the order the report windows list them:
// the name the command line takes and the label the reports show.
struct PeriodChoice {
    std::string_view name;
    std::string_view label;
    Period period;
};

inline constexpr std::array<PeriodChoice, 7> kPeriodChoices = {{
    {"game", "Game", Period::WholeGame()},
    {"1h", "1st Half", Period::FirstHalf()},
    {"2h", "2nd Half", Period::SecondHalf()},
    {"q1", "1st Qtr", Period::Quarter(0)},
    {"q2", "2nd Qtr", Period::Quarter(1)},
    {"q3", "3rd Qtr", Period::Quarter(2)},
    {"q4", "4th Qtr", Period::Quarter(3)},
}};

// The label a report names its period by: nothing for the whole game (or a
// stretch no report offers).
constexpr std::string_view PeriodLabel(Period period) {
    for (const PeriodChoice& choice : kPeriodChoices) {
        if (choice.period == period && !(period == Period::WholeGame())) {
            return choice.label;
        }
    }
    return {};
}

}  // namespace tally
