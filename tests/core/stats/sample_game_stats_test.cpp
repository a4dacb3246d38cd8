// The statistics of the sample game in examples/, against figures counted by
// hand from examples/sample-game.log (a scorer's log, one action a line).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game_file.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"

namespace tally {
namespace {

const std::filesystem::path kSampleGame =
    std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam";

class SampleGameStats : public ::testing::Test {
  protected:
    void SetUp() override {
        game_ = Game::New(GameDate{2026, 1, 1});
        ASSERT_TRUE(Load(game_, kSampleGame.string()));
    }

    Stat StatsOf(std::string_view team) const {
        Stat stat;
        stat.teamName.Set(team);
        stat.Compute(game_, options_);
        return stat;
    }

    template <class Row>
    static const Row& RowOf(const StatTable<Row>& table, std::string_view name) {
        const auto rows = table.rows();
        const auto it =
            std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
        EXPECT_NE(it, rows.end()) << name << " has no row";
        return it == rows.end() ? rows.front() : *it;
    }

    Game game_;
    LeagueOptions options_;
};

TEST_F(SampleGameStats, OttersOffense) {
    const Stat otters = StatsOf("Kestrel Bay Otters");
    // Twelve runs by #2 outside the two-point try, one of them the 20-yard touchdown.
    const RusherRow& oakes = RowOf(otters.rushers(), "Kellan Oakes");
    EXPECT_EQ(oakes.attempts, 12);
    EXPECT_EQ(oakes.touchdowns, 1);
    // The starting quarterback threw every pass: 13 attempts, 10 caught, 1 intercepted.
    const PasserRow& dunmore = RowOf(otters.passers(), "Cale Dunmore");
    EXPECT_EQ(dunmore.attempts, 13);
    EXPECT_EQ(dunmore.completions, 10);
    EXPECT_EQ(dunmore.interceptions, 1);
    // Three punts by the starting punter; one field goal, good; one extra point, blocked.
    EXPECT_EQ(RowOf(otters.punters(), "Soren Drummond").punts, 3);
    int fieldGoals = 0, fieldGoalsGood = 0, extraPoints = 0, extraPointsBlocked = 0;
    for (const KickerRow& k : otters.kickers().playerRows()) {
        fieldGoals += k.fieldGoalAttempts;
        fieldGoalsGood += k.fieldGoalsGood;
        extraPoints += k.extraPointAttempts;
        extraPointsBlocked += k.extraPointsBlocked;
    }
    EXPECT_EQ(fieldGoals, 1);
    EXPECT_EQ(fieldGoalsGood, 1);
    EXPECT_EQ(extraPoints, 1);
    EXPECT_EQ(extraPointsBlocked, 1);
}

TEST_F(SampleGameStats, RavensKickingAndDefence) {
    const Stat ravens = StatsOf("Brenmoor Ravens");
    EXPECT_EQ(RowOf(ravens.punters(), "Tobin Oakes").punts, 1);
    int fieldGoals = 0, fieldGoalsGood = 0, extraPoints = 0, extraPointsGood = 0;
    for (const KickerRow& k : ravens.kickers().playerRows()) {
        fieldGoals += k.fieldGoalAttempts;
        fieldGoalsGood += k.fieldGoalsGood;
        extraPoints += k.extraPointAttempts;
        extraPointsGood += k.extraPointsGood;
    }
    EXPECT_EQ(fieldGoals, 2);  // wide right before the half, good at the end
    EXPECT_EQ(fieldGoalsGood, 1);
    EXPECT_EQ(extraPoints, 1);
    EXPECT_EQ(extraPointsGood, 1);
    // The first-quarter interception, by #26.
    EXPECT_EQ(RowOf(ravens.defenders(), "Abel Prescott").interceptions, 1);
    const Stat otters = StatsOf("Kestrel Bay Otters");
    EXPECT_EQ(RowOf(otters.defenders(), "Fenn Vexley").interceptions, 1);
}

// A report keeps the figures, not the season's paths beside them: every table
// must come across whole.
TEST_F(SampleGameStats, FiguresKeepEveryTableAndDropTheGameFiles) {
    Stat ravens = StatsOf("Brenmoor Ravens");
    ravens.gameFiles = {"week-01.gam", "week-02.gam"};
    const Stat figures = ravens.Figures();
    EXPECT_TRUE(figures.gameFiles.empty());
    EXPECT_EQ(figures.teamName.str(), "Brenmoor Ravens");
    for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
        const auto namesOf = [](const auto& table) {
            std::vector<std::string> names;
            for (const auto& row : table.rows()) {
                names.push_back(row.name.str());
            }
            return names;
        };
        const std::vector<std::string> names =
            VisitCategory(ravens, c, namesOf, std::vector<std::string>());
        EXPECT_FALSE(names.empty()) << "category " << c;
        EXPECT_EQ(VisitCategory(figures, c, namesOf, std::vector<std::string>()), names)
            << "category " << c;
    }
}

}  // namespace
}  // namespace tally
