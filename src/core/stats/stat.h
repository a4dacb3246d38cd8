// The individual statistics of one team: passers, rushers, receivers, punters,
// kickers, returners and defenders, over the game being recorded or over saved
// game files read one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/fixed_text.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/stats/game_source.h"
#include "core/stats/path_list.h"
#include "core/stats/stat_rows.h"
#include "core/stats/stat_table.h"

namespace tally {

// The categories of the display, by their `StatCategory` codes.
namespace stat_category {
inline constexpr std::int32_t kPasser = 0;
inline constexpr std::int32_t kRusher = 1;
inline constexpr std::int32_t kReceiver = 2;
inline constexpr std::int32_t kPunter = 3;
inline constexpr std::int32_t kFieldGoal = 4;
inline constexpr std::int32_t kReturns = 5;
inline constexpr std::int32_t kDefender = 6;
inline constexpr std::int32_t kCount = 7;
}  // namespace stat_category

class Stat {
  public:
    // The team to analyse, compared exactly with the names of a game's two
    // team records (not with its header).
    NameText teamName;
    // Saved games to analyse, in order. No limit here; the game selection
    // dialog sets its own.
    PathList gameFiles;
    // Threads that read gameFiles ahead of the tables, which take the games in
    // order: the figures are the same for any number.
    unsigned readJobs = 1;

    // Game files listed. The per-game divisor is not this but the games of
    // the team among them that could be read.
    std::int32_t gameCount() const { return static_cast<std::int32_t>(gameFiles.size()); }

    // Over the game being recorded. Tables are emptied first, so a repeated
    // call never doubles rows or totals.
    void Compute(const Game& gameBeingRecorded, const LeagueOptions& options);
    // Over gameFiles, one game in memory at a time. Files that could not be
    // read whole add nothing and are listed in the report. Per-game figures
    // divide by the team's own games (report.analysed).
    GameReadReport Compute(const LeagueOptions& options,
                           GameReading reading = GameReading::kStatFields);

    // Before the game being recorded is analysed again: empties the tables and
    // forgets the game files; the team name stays.
    void Reset();

    // The team name and tables without the game files they were counted over:
    // what a report keeps, so a season's list of paths is not held twice.
    Stat Figures() const;

    // Reorders the player rows of one category by the key's index in that
    // category's "Sort By" list; the totals row stays last. False, with
    // nothing changed, for an unknown category or key.
    bool Sort(std::int32_t category, std::int32_t key);

    const StatTable<PasserRow>& passers() const { return passers_; }
    const StatTable<RusherRow>& rushers() const { return rushers_; }
    const StatTable<ReceiverRow>& receivers() const { return receivers_; }
    const StatTable<PunterRow>& punters() const { return punters_; }
    const StatTable<KickerRow>& kickers() const { return kickers_; }
    const StatTable<ReturnerRow>& returners() const { return returners_; }
    const StatTable<DefenderRow>& defenders() const { return defenders_; }

    // Step by step, for a caller that reads each game once for several teams:
    // empty the tables, add the games that name teamName (others add nothing),
    // then the totals rows and derived figures over perGameDivisor games
    // (0: the game being recorded, per-game figures equal the counts).
    void ClearTables();
    void AddGame(const Game& game, const LeagueOptions& options);
    void Finish(std::int32_t perGameDivisor);

  private:
    void AddAnalysedGame(const AnalysedGame& game, const LeagueOptions& options);
    void AddOwnPlay(const PlayFacts& play, const LeagueOptions& options);
    void AddOpponentPlay(const PlayFacts& play, const LeagueOptions& options);
    void CreditRecovery(const PlayFacts& play);

    StatTable<PasserRow> passers_;
    StatTable<RusherRow> rushers_;
    StatTable<ReceiverRow> receivers_;
    StatTable<PunterRow> punters_;
    StatTable<KickerRow> kickers_;
    StatTable<ReturnerRow> returners_;
    StatTable<DefenderRow> defenders_;
};

// `visit(table)` with the category's table, or `otherwise` for an unknown
// category: one switch for whatever works on every category alike.
template <class Result, class Visit>
Result VisitCategory(const Stat& stat, std::int32_t category, Visit&& visit, Result otherwise) {
    switch (category) {
        case stat_category::kPasser:
            return visit(stat.passers());
        case stat_category::kRusher:
            return visit(stat.rushers());
        case stat_category::kReceiver:
            return visit(stat.receivers());
        case stat_category::kPunter:
            return visit(stat.punters());
        case stat_category::kFieldGoal:
            return visit(stat.kickers());
        case stat_category::kReturns:
            return visit(stat.returners());
        case stat_category::kDefender:
            return visit(stat.defenders());
        default:
            return otherwise;
    }
}

// The "Sort By" list of a category, in key order; empty for an unknown category.
std::span<const std::string_view> SortKeyNames(std::int32_t category);
// A key given by its index or by its list text, in any case and with "-" or
// "_" for blanks; empty when the category has no such key.
std::optional<std::int32_t> FindSortKey(std::int32_t category, std::string_view key);

// The figure a key orders the row's category by, larger first: the uniform
// number (key 0) is negated. Empty for a key outside the category's list.
std::optional<double> SortKeyValue(const PasserRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const RusherRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const ReceiverRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const PunterRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const KickerRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const ReturnerRow& row, std::int32_t key);
std::optional<double> SortKeyValue(const DefenderRow& row, std::int32_t key);

}  // namespace tally
