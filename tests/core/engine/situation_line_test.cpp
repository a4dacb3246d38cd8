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

}  // namespace
}  // namespace tally
