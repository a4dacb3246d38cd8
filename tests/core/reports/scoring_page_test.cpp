// The scoring summary as a page: the score by quarter above the scores, and a
// safety named, which its play line never says.
#include <gtest/gtest.h>

#include "core/model/codes.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "report_game.h"

namespace tally {
namespace {

using namespace testing::report_game;

TEST(ScoringPage, ShowsTheScoreByQuarterAndNamesASafety) {
    const LeagueOptions options;
    Game game = Game::New();
    game.plays.push_back(
        ToPlay({.type = play_type::kRush, .before = Own(10), .after = Own(5), .minutes = 10}));
    game.plays.push_back(ToPlay({.type = play_type::kRush,
                                 .before = Own(5),
                                 .after = Own(0),
                                 .score = score_type::kSafety,
                                 .minutes = 9,
                                 .seconds = 20}));
    game.RecomputeScores(options);
    const ScoreBoxText box = ScoreBoxFor(game, options);
    std::string page;
    WriteScoringSummary(page, ExportMode{true, false, {}}, ComputeScoringLines(game, options),
                        &box);

    const std::size_t quarters = page.find("Score By Quarter:");
    ASSERT_NE(quarters, std::string::npos) << page;
    EXPECT_LT(quarters, page.find("Description"));
    EXPECT_NE(page.find("Safety at 9:20"), std::string::npos) << page;
    EXPECT_NE(page.find("<td align=center>" + box.cells.visitor[0] + "</td>"), std::string::npos);
}

}  // namespace
}  // namespace tally
