// Sorting the tables by the entries of each category's "Sort By" list.
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "core/stats/stat.h"

namespace tally {

namespace {

// The value a key sorts on, largest first. The uniform number sorts smallest
// first, so it is negated.
template <class Row>
using SortValue = double (*)(const Row&);

template <class Row>
constexpr double ByNumber(const Row& r) {
    return -static_cast<double>(r.number);
}

constexpr std::array<std::string_view, 9> kPasserKeyNames = {
    "Uniform Number",        "Pass Attempts",      "Pass Completions",
    "Completion Percentage", "Passes Intercepted", "Passing Yards",
    "Longest Pass",          "Passing Touchdowns", "Avg Yards/Pass"};
constexpr std::array<SortValue<PasserRow>, 9> kPasserKeys = {
    ByNumber<PasserRow>,
    [](const PasserRow& r) -> double { return r.attempts; },
    [](const PasserRow& r) -> double { return r.completions; },
    [](const PasserRow& r) -> double { return r.completionPercentage; },
    [](const PasserRow& r) -> double { return r.interceptions; },
    [](const PasserRow& r) -> double { return r.yards; },
    [](const PasserRow& r) -> double { return r.longest; },
    [](const PasserRow& r) -> double { return r.touchdowns; },
    [](const PasserRow& r) -> double { return r.yardsPerCompletion; }};

constexpr std::array<std::string_view, 8> kRusherKeyNames = {
    "Uniform Number", "Rush Attempts", "Yards Gained", "Yards Lost",
    "Yards Net",      "Longest Rush",  "Touchdowns",   "Avg Yards/Rush"};
constexpr std::array<SortValue<RusherRow>, 8> kRusherKeys = {
    ByNumber<RusherRow>,
    [](const RusherRow& r) -> double { return r.attempts; },
    [](const RusherRow& r) -> double { return r.yardsGained; },
    [](const RusherRow& r) -> double { return r.yardsLost; },
    [](const RusherRow& r) -> double { return r.netYards; },
    [](const RusherRow& r) -> double { return r.longest; },
    [](const RusherRow& r) -> double { return r.touchdowns; },
    [](const RusherRow& r) -> double { return r.average; }};

constexpr std::array<std::string_view, 6> kReceiverKeyNames = {
    "Uniform Number",    "Receptions",           "Reception Yards",
    "Longest Reception", "Touchdown Receptions", "Avg Yards/Reception"};
constexpr std::array<SortValue<ReceiverRow>, 6> kReceiverKeys = {
    ByNumber<ReceiverRow>,
    [](const ReceiverRow& r) -> double { return r.receptions; },
    [](const ReceiverRow& r) -> double { return r.yards; },
    [](const ReceiverRow& r) -> double { return r.longest; },
    [](const ReceiverRow& r) -> double { return r.touchdowns; },
    [](const ReceiverRow& r) -> double { return r.average; }};

constexpr std::array<std::string_view, 8> kPunterKeyNames = {
    "Uniform Number", "Total Punts", "Punting Yards", "Longest Punt",
    "Avg Yards/Punt", "Touchbacks",  "Inside 20",     "Punts Blocked"};
constexpr std::array<SortValue<PunterRow>, 8> kPunterKeys = {
    ByNumber<PunterRow>,
    [](const PunterRow& r) -> double { return r.punts; },
    [](const PunterRow& r) -> double { return r.yards; },
    [](const PunterRow& r) -> double { return r.longest; },
    [](const PunterRow& r) -> double { return r.average; },
    [](const PunterRow& r) -> double { return r.touchbacks; },
    [](const PunterRow& r) -> double { return r.inside20; },
    [](const PunterRow& r) -> double { return r.blocked; }};

// Every entry orders by the figure it names, "FGs Blocked" and "Longest" included.
constexpr std::array<std::string_view, 10> kKickerKeyNames = {
    "Uniform Number", "FG Attempts",  "FGs Made",  "FGs Blocked",  "Longest",
    "FG Percentage",  "PAT Attempts", "PATs Made", "PATs Blocked", "PATs Percentage"};
constexpr std::array<SortValue<KickerRow>, 10> kKickerKeys = {
    ByNumber<KickerRow>,
    [](const KickerRow& r) -> double { return r.fieldGoalAttempts; },
    [](const KickerRow& r) -> double { return r.fieldGoalsGood; },
    [](const KickerRow& r) -> double { return r.fieldGoalsBlocked; },
    [](const KickerRow& r) -> double { return r.longestFieldGoal; },
    [](const KickerRow& r) -> double { return r.fieldGoalPercentage; },
    [](const KickerRow& r) -> double { return r.extraPointAttempts; },
    [](const KickerRow& r) -> double { return r.extraPointsGood; },
    [](const KickerRow& r) -> double { return r.extraPointsBlocked; },
    [](const KickerRow& r) -> double { return r.extraPointPercentage; }};

constexpr std::array<std::string_view, 11> kReturnerKeyNames = {
    "Uniform Number",      "Punt Returns",     "Punt Return Yds",    "Longest Punt Ret",
    "Avg Punt Ret",        "Punt Ret for TDs", "Kickoff Returns",    "Kickoff Ret Yards",
    "Longest Kickoff Ret", "Avg Kickoff Ret",  "Kickoff Ret for TDs"};
constexpr std::array<SortValue<ReturnerRow>, 11> kReturnerKeys = {
    ByNumber<ReturnerRow>,
    [](const ReturnerRow& r) -> double { return r.puntReturns; },
    [](const ReturnerRow& r) -> double { return r.puntReturnYards; },
    [](const ReturnerRow& r) -> double { return r.longestPuntReturn; },
    [](const ReturnerRow& r) -> double { return r.puntReturnAverage; },
    [](const ReturnerRow& r) -> double { return r.puntReturnTouchdowns; },
    [](const ReturnerRow& r) -> double { return r.kickOffReturns; },
    [](const ReturnerRow& r) -> double { return r.kickOffReturnYards; },
    [](const ReturnerRow& r) -> double { return r.longestKickOffReturn; },
    [](const ReturnerRow& r) -> double { return r.kickOffReturnAverage; },
    [](const ReturnerRow& r) -> double { return r.kickOffReturnTouchdowns; }};

constexpr std::array<std::string_view, 11> kDefenderKeyNames = {
    "Uniform Number", "Tackles",       "Tackles/Game", "Assists",           "Sacks",
    "Sacks/Game",     "Interceptions", "Int for TD",   "Fumble Recoveries", "Blocked Punts",
    "Blocked FGs"};
constexpr std::array<SortValue<DefenderRow>, 11> kDefenderKeys = {
    ByNumber<DefenderRow>,
    [](const DefenderRow& r) -> double { return r.tackles; },
    [](const DefenderRow& r) -> double { return r.tacklesPerGame; },
    [](const DefenderRow& r) -> double { return r.assists; },
    [](const DefenderRow& r) -> double { return r.sacks; },
    [](const DefenderRow& r) -> double { return r.sacksPerGame; },
    [](const DefenderRow& r) -> double { return r.interceptions; },
    [](const DefenderRow& r) -> double { return r.interceptionTouchdowns; },
    [](const DefenderRow& r) -> double { return r.fumbleRecoveries; },
    [](const DefenderRow& r) -> double { return r.blockedPunts; },
    [](const DefenderRow& r) -> double { return r.blockedFieldGoals; }};

// "pass-attempts", "Pass Attempts" and "pass_attempts" name the same key.
std::string FoldedKeyName(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        folded += (c == '-' || c == '_')
                      ? ' '
                      : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// A selection sort: each place takes the first row with the best key among
// the rest. Not stable; the ties end where the exchanges leave them.
template <class Row, std::size_t N>
bool SortTable(std::span<Row> rows, const std::array<SortValue<Row>, N>& keys, std::int32_t key) {
    if (key < 0 || static_cast<std::size_t>(key) >= N) {
        return false;
    }
    const SortValue<Row> value = keys[static_cast<std::size_t>(key)];
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (value(rows[j]) > value(rows[best])) {
                best = j;
            }
        }
        if (best != i) {
            std::swap(rows[i], rows[best]);
        }
    }
    return true;
}

template <class Row, std::size_t N>
std::optional<double> KeyValue(const Row& row, const std::array<SortValue<Row>, N>& keys,
                               std::int32_t key) {
    if (key < 0 || static_cast<std::size_t>(key) >= N) {
        return std::nullopt;
    }
    return keys[static_cast<std::size_t>(key)](row);
}

}  // namespace

std::optional<double> SortKeyValue(const PasserRow& row, std::int32_t key) {
    return KeyValue(row, kPasserKeys, key);
}
std::optional<double> SortKeyValue(const RusherRow& row, std::int32_t key) {
    return KeyValue(row, kRusherKeys, key);
}
std::optional<double> SortKeyValue(const ReceiverRow& row, std::int32_t key) {
    return KeyValue(row, kReceiverKeys, key);
}
std::optional<double> SortKeyValue(const PunterRow& row, std::int32_t key) {
    return KeyValue(row, kPunterKeys, key);
}
std::optional<double> SortKeyValue(const KickerRow& row, std::int32_t key) {
    return KeyValue(row, kKickerKeys, key);
}
std::optional<double> SortKeyValue(const ReturnerRow& row, std::int32_t key) {
    return KeyValue(row, kReturnerKeys, key);
}
std::optional<double> SortKeyValue(const DefenderRow& row, std::int32_t key) {
    return KeyValue(row, kDefenderKeys, key);
}

std::optional<std::int32_t> FindSortKey(std::int32_t category, std::string_view key) {
    const std::span<const std::string_view> names = SortKeyNames(category);
    std::int32_t index = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (ec == std::errc() && end == key.data() + key.size()) {
        if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
            return index;
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (FoldedKeyName(names[i]) == FoldedKeyName(key)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

bool Stat::Sort(std::int32_t category, std::int32_t key) {
    switch (category) {
        case stat_category::kPasser:
            return SortTable(passers_.playerRows(), kPasserKeys, key);
        case stat_category::kRusher:
            return SortTable(rushers_.playerRows(), kRusherKeys, key);
        case stat_category::kReceiver:
            return SortTable(receivers_.playerRows(), kReceiverKeys, key);
        case stat_category::kPunter:
            return SortTable(punters_.playerRows(), kPunterKeys, key);
        case stat_category::kFieldGoal:
            return SortTable(kickers_.playerRows(), kKickerKeys, key);
        case stat_category::kReturns:
            return SortTable(returners_.playerRows(), kReturnerKeys, key);
        case stat_category::kDefender:
            return SortTable(defenders_.playerRows(), kDefenderKeys, key);
        default:
            return false;
    }
}

std::span<const std::string_view> SortKeyNames(std::int32_t category) {
    switch (category) {
        case stat_category::kPasser:
            return kPasserKeyNames;
        case stat_category::kRusher:
            return kRusherKeyNames;
        case stat_category::kReceiver:
            return kReceiverKeyNames;
        case stat_category::kPunter:
            return kPunterKeyNames;
        case stat_category::kFieldGoal:
            return kKickerKeyNames;
        case stat_category::kReturns:
            return kReturnerKeyNames;
        case stat_category::kDefender:
            return kDefenderKeyNames;
        default:
            return {};
    }
}

}  // namespace tally
