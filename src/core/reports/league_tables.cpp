#include "core/reports/league_tables.h"

#include <algorithm>

#include "core/model/vocabulary.h"
#include "core/reports/individual_stats_table.h"

namespace tally {

ReportTable StandingsTable(const Standings& standings) {
    ReportTable table{
        "Standings",
        {"Team", "Games", "Won", "Lost", "Tied", "Pct", "Points For", "Points Against",
         "Difference", "Home Won", "Home Lost", "Home Tied", "Away Won", "Away Lost", "Away Tied"},
        {}};
    for (const StandingsLine& line : standings.lines) {
        table.rows.push_back({line.team, Whole(line.overall.games()), Whole(line.overall.won),
                              Whole(line.overall.lost), Whole(line.overall.tied),
                              Decimal{line.winningPercentage(), 3}, Whole(line.pointsFor),
                              Whole(line.pointsAgainst), Whole(line.pointDifference()),
                              Whole(line.home.won), Whole(line.home.lost), Whole(line.home.tied),
                              Whole(line.away.won), Whole(line.away.lost), Whole(line.away.tied)});
    }
    return table;
}

ReportTable UnfinishedGamesTable(const Standings& standings) {
    ReportTable table{
        "Unfinished Games", {"Date", "Home", "Visitor", "Home Score", "Visitor Score"}, {}};
    for (const GameLabel& game : standings.unfinished) {
        table.rows.push_back({IsoDate(game.date), game.home, game.visitor, Whole(game.homeScore),
                              Whole(game.visitorScore)});
    }
    return table;
}

ReportTable LeadersTable(const SeasonStats& season, std::int32_t category, std::int32_t key,
                         std::optional<std::size_t> top) {
    ReportTable table{std::string(StatCategoryName(category)), {"Team"}, {}};
    const std::vector<std::string> columns = CategoryColumns(category);
    table.columns.insert(table.columns.end(), columns.begin(), columns.end());

    struct Leader {
        const TeamSeason* team;
        RankedRow row;
    };
    std::vector<Leader> leaders;
    for (const TeamSeason& entry : season.teams) {
        for (RankedRow& row : RankedRows(entry.stat, category, key)) {
            leaders.push_back({&entry, std::move(row)});
        }
    }
    std::stable_sort(leaders.begin(), leaders.end(), [](const Leader& a, const Leader& b) {
        return a.row.sortValue > b.row.sortValue;
    });
    if (top && leaders.size() > *top) {
        leaders.resize(*top);
    }
    for (Leader& leader : leaders) {
        std::vector<ReportValue>& cells = table.rows.emplace_back();
        cells.reserve(leader.row.cells.size() + 1);
        cells.emplace_back(leader.team->stat.teamName.str());
        std::move(leader.row.cells.begin(), leader.row.cells.end(), std::back_inserter(cells));
    }
    return table;
}

}  // namespace tally
