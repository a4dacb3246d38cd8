#include "core/reports/report_data.h"

#include "core/model/vocabulary.h"
#include "core/reports/figures_panel.h"
#include "core/reports/individual_stats_table.h"
#include "core/reports/league_tables.h"
#include "core/reports/report_tables.h"
#include "core/stats/game_source.h"

namespace tally {

namespace {

ReportData OfGame(std::string title, const Game& game, const LeagueOptions& options,
                  ReportTable table) {
    ReportData data{std::move(title), {}, true, {LabelOf(game, options)}, {}};
    data.tables.push_back(std::move(table));
    return data;
}

void AddPeriod(ReportData& data, std::string_view periodLabel) {
    if (!periodLabel.empty()) {
        data.about.emplace_back("period", std::string(periodLabel));
    }
}

// The sort key by its name in the category's "Sort By" list.
void AddSortKey(ReportData& data, std::int32_t category, std::optional<std::int32_t> key) {
    const std::span<const std::string_view> keys = SortKeyNames(category);
    if (key && *key >= 0 && static_cast<std::size_t>(*key) < keys.size()) {
        data.about.emplace_back("sort", std::string(keys[static_cast<std::size_t>(*key)]));
    }
}

}  // namespace

std::vector<GameLabel> GameLabelsOf(PathSpan paths, std::string_view team,
                                    const LeagueOptions& options) {
    std::vector<GameLabel> labels;
    ForEachGameFile(paths, [&](const Game& game) {
        if (team.empty() || AnalysedSide(game, team)) {
            labels.push_back(LabelOf(game, options));
        }
    });
    return labels;
}

ReportData GameSummaryData(const Game& game, std::string_view periodLabel, const TeamFigures& home,
                           const TeamFigures& visitor, const LeagueOptions& options) {
    ReportData data =
        OfGame("Game Summary", game, options,
               TeamFiguresTable(FigureLabels::kGameSummary, game.header.homeName.view(), home,
                                game.header.visitorName.view(), visitor));
    AddPeriod(data, periodLabel);
    return data;
}

ReportData ScoringSummaryData(const Game& game, std::span<const ScoringLine> lines,
                              const LeagueOptions& options) {
    return OfGame("Scoring Summary", game, options, ScoringSummaryTable(lines));
}

ReportData DriveSummaryData(const Game& game, std::span<const DriveLine> lines,
                            const LeagueOptions& options) {
    return OfGame("Drive Summary", game, options, DriveSummaryTable(lines));
}

ReportData PlayByPlayData(const Game& game, std::span<const std::string> lines,
                          const LeagueOptions& options) {
    return OfGame("Play By Play", game, options, PlayByPlayTable(lines));
}

ReportData TeamStatisticsData(std::string_view team, std::string_view periodLabel,
                              const TeamFigures& figures, const TeamFigures& opponents,
                              std::vector<GameLabel> games, bool oneGame) {
    ReportData data{
        "Team Statistics", {{"team", std::string(team)}}, oneGame, std::move(games), {}};
    AddPeriod(data, periodLabel);
    // A spreadsheet row standing alone says whose opponents it sums.
    data.tables.push_back(TeamFiguresTable(FigureLabels::kTeamStatistics, team, figures,
                                           "Opponents of " + std::string(team), opponents));
    return data;
}

ReportData IndividualStatisticsData(const Stat& stat, std::optional<std::int32_t> category,
                                    std::vector<GameLabel> games, bool oneGame,
                                    std::optional<std::int32_t> sortKey) {
    ReportData data{
        "Individual Statistics", {{"team", stat.teamName.str()}}, oneGame, std::move(games), {}};
    if (category) {
        data.about.emplace_back("category", std::string(StatCategoryName(*category)));
        AddSortKey(data, *category, sortKey);
        data.tables.push_back(CategoryTable(stat, *category));
    } else {
        data.tables = IndividualStatisticsTables(stat);
    }
    return data;
}

ReportData StandingsData(Standings standings) {
    ReportData data{"Standings", {}, false, {}, {}};
    data.tables.push_back(StandingsTable(standings));
    if (!standings.unfinished.empty()) {
        data.tables.push_back(UnfinishedGamesTable(standings));
    }
    data.games = std::move(standings.games);
    return data;
}

ReportData LeadersData(SeasonStats season, std::optional<std::int32_t> category, std::int32_t key,
                       std::optional<std::size_t> top) {
    ReportData data{"League Leaders", {}, false, std::move(season.games), {}};
    if (category) {
        data.about.emplace_back("category", std::string(StatCategoryName(*category)));
        AddSortKey(data, *category, key);
        data.tables.push_back(LeadersTable(season, *category, key, top));
        return data;
    }
    for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
        data.tables.push_back(LeadersTable(season, c, key, top));
    }
    return data;
}

}  // namespace tally
