// The league leaders over the report games: the players of every team in one
// table, by the sort key's figure.
#include "core/reports/league_tables.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "report_game.h"

namespace tally {
namespace {

using testing::Fixture;

std::string Text(const ReportValue& v) {
    return ValueText(v);
}

TEST(LeadersTable, EveryTeamsPlayersByTheKeyOneNumberOnTwoTeamsIsTwoPlayers) {
    const SeasonStats season = ComputeSeasonStats(Fixture().gameFiles, Fixture().options);
    ASSERT_TRUE(season.report.allRead());
    const std::int32_t yards = *FindSortKey(stat_category::kPasser, "Passing Yards");
    const ReportTable table = LeadersTable(season, stat_category::kPasser, yards, std::nullopt);
    ASSERT_EQ(table.columns[0], "Team");
    const auto column = [&](std::string_view name) {
        return static_cast<std::size_t>(
            std::find(table.columns.begin(), table.columns.end(), name) - table.columns.begin());
    };
    const std::size_t number = column("Uniform Number"), name = column("Name"),
                      passing = column("Passing Yards");
    ASSERT_LT(passing, table.columns.size());

    std::size_t players = 0;
    for (const TeamSeason& t : season.teams) {
        players += t.stat.passers().playerRows().size();
    }
    ASSERT_EQ(table.rows.size(), players);  // no totals rows
    std::vector<std::string> quinns;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        EXPECT_NE(Text(row[name]), kTeamTotalsName);
        if (r > 0) {
            EXPECT_GE(std::get<std::int64_t>(table.rows[r - 1][passing]),
                      std::get<std::int64_t>(row[passing]));
        }
        if (Text(row[name]) == "Tom Quinn") {
            EXPECT_EQ(Text(row[number]), "12");
            quinns.push_back(Text(row[0]));
        }
    }
    std::sort(quinns.begin(), quinns.end());
    EXPECT_EQ(quinns, (std::vector<std::string>{std::string(testing::kReportHome),
                                                std::string(testing::kSecondHome)}));

    // The top rows are the first rows; the uniform number sorts smallest first.
    const ReportTable top = LeadersTable(season, stat_category::kPasser, yards, 2);
    ASSERT_EQ(top.rows.size(), 2u);
    EXPECT_EQ(top.rows[0], table.rows[0]);
    EXPECT_EQ(top.rows[1], table.rows[1]);
    const ReportTable byNumber = LeadersTable(season, stat_category::kPasser, 0, std::nullopt);
    for (std::size_t r = 1; r < byNumber.rows.size(); ++r) {
        EXPECT_LE(std::get<std::int64_t>(byNumber.rows[r - 1][number]),
                  std::get<std::int64_t>(byNumber.rows[r][number]));
    }
    EXPECT_TRUE(LeadersTable(season, stat_category::kPasser, 99, std::nullopt).rows.empty());
}

}  // namespace
}  // namespace tally
