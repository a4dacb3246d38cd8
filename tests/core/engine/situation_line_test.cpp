// The situation line across the halves, midfield on either field, overtime and
// both possessives.
#include "core/engine/situation_line.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(SituationLine, NamesTheBallTheDownTheSpotAndThePeriod) {
    Game game = Game::New();
    game.header.homeName.Set("Ravens");
    game.header.visitorName.Set("Kestrel Bay");
    LeagueOptions indoor;
    indoor.indoorField = true;
    const LeagueOptions outdoor;
    const struct {
        GameState state;
        const LeagueOptions& options;
        const char* line;
    } cases[] = {
        {{2, 1, 7, {34, YardLine::kHomeHalf}, false},
         outdoor,
         "Kestrel Bay ball, 2nd and 7 on the Ravens' 34, 3rd Q"},
        {{0, 0, 10, {20, YardLine::kVisitorHalf}, true},
         outdoor,
         "Ravens ball, 1st and 10 on the Kestrel Bay's 20, 1st Q"},
        {{3, 3, 1, {50, YardLine::kHomeHalf}, true},
         outdoor,
         "Ravens ball, 4th and 1 on the 50, 4th Q"},
        {{4, 2, 12, {5, YardLine::kVisitorHalf}, false},
         outdoor,
         "Kestrel Bay ball, 3rd and 12 on the Kestrel Bay's 5, OT1"},
        // The indoor field's midfield is its 25, which belongs to neither half.
        {{1, 0, 10, {25, YardLine::kHomeHalf}, true},
         indoor,
         "Ravens ball, 1st and 10 on the 25, 2nd Q"},
        {{1, 0, 10, {24, YardLine::kHomeHalf}, true},
         indoor,
         "Ravens ball, 1st and 10 on the Ravens' 24, 2nd Q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SituationLine(game, c.state, c.options), c.line);
    }
}

// A try and a kick off have no down and distance, and a line to gain in the
// end zone is "goal", but only at the goal the offence attacks.
TEST(SituationLine, SaysTryKickOffAndGoal) {
    Game game = Game::New();
    game.header.homeName.Set("Ravens");
    game.header.visitorName.Set("Otters");
    const LeagueOptions options;
    const struct {
        std::uint8_t conversion;
        std::uint8_t kickOff;
        GameState state;
        const char* line;
    } cases[] = {
        {1,
         0,
         {1, 0, 3, {3, YardLine::kVisitorHalf}, true},
         "Ravens ball, try on the Otters' 3, 2nd Q"},
        {0,
         1,
         {0, 0, 10, {35, YardLine::kHomeHalf}, true},
         "Ravens to kick off from the Ravens' 35, 1st Q"},
        {0,
         0,
         {2, 0, 2, {2, YardLine::kHomeHalf}, false},
         "Otters ball, 1st and goal on the Ravens' 2, 3rd Q"},
        {0,
         0,
         {2, 2, 12, {8, YardLine::kHomeHalf}, false},
         "Otters ball, 3rd and goal on the Ravens' 8, 3rd Q"},
        {0,
         0,
         {2, 1, 4, {8, YardLine::kHomeHalf}, false},
         "Otters ball, 2nd and 4 on the Ravens' 8, 3rd Q"},
        // Backed up in its own end: the line to gain is upfield, not a goal.
        {0,
         0,
         {2, 0, 10, {5, YardLine::kVisitorHalf}, false},
         "Otters ball, 1st and 10 on the Otters' 5, 3rd Q"},
    };
    for (const auto& c : cases) {
        game.conversionPending = c.conversion;
        game.kickOffPending = c.kickOff;
        EXPECT_EQ(SituationLine(game, c.state, options), c.line);
    }
}

}  // namespace
}  // namespace tally
