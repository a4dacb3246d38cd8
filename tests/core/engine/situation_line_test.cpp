// The situation line across the halves, midfield, overtime and both possessives.
#include "core/engine/situation_line.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(SituationLine, NamesTheBallTheDownTheSpotAndThePeriod) {
    Game game = Game::New();
    game.header.homeName.Set("Ravens");
    game.header.visitorName.Set("Kestrel Bay");
    const struct {
        GameState state;
        const char* line;
    } cases[] = {
        {{2, 1, 7, {34, YardLine::kHomeHalf}, false},
         "Kestrel Bay ball, 2nd and 7 on the Ravens' 34, 3rd Q"},
        {{0, 0, 10, {20, YardLine::kVisitorHalf}, true},
         "Ravens ball, 1st and 10 on the Kestrel Bay's 20, 1st Q"},
        {{3, 3, 1, {50, YardLine::kHomeHalf}, true}, "Ravens ball, 4th and 1 on the 50, 4th Q"},
        {{4, 2, 12, {5, YardLine::kVisitorHalf}, false},
         "Kestrel Bay ball, 3rd and 12 on the Kestrel Bay's 5, OT1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SituationLine(game, c.state), c.line);
    }
}

}  // namespace
}  // namespace tally
