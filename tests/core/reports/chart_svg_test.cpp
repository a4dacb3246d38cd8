// The chart of a quarter written as SVG: the sample game's second quarter
// against a golden file, and a hostile team name kept as text with no control character.
#include "core/reports/chart_svg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/game_file.h"
#include "golden_file.h"

namespace tally {
namespace {

const std::filesystem::path kSource(TALLYFOLD_SOURCE_DIR);

Game SampleGame() {
    Game game = Game::New();
    EXPECT_TRUE(Load(game, (kSource / "examples" / "sample-game.gam").string()));
    return game;
}

TEST(ChartSvg, SecondQuarterOfTheSampleGameMatchesTheGoldenFile) {
    const Game game = SampleGame();
    GameState state;
    state.quarter = 1;
    const std::string svg = WriteChartSvg(game, state, LeagueOptions{});

    testing::ExpectGolden(kSource / "tests" / "core" / "reports" / "golden" / "sample-game-q2.svg",
                          svg);
}

TEST(ChartSvg, TeamNamesAreTextNotMarkup) {
    Game game = SampleGame();
    game.header.homeName.Set("<script>\"x\"&\x1b");
    game.header.visitorName.Set("</svg><b>");
    const std::string svg = WriteChartSvg(game, GameState{}, LeagueOptions{});

    EXPECT_NE(svg.find("&lt;script&gt;&quot;x&quot;&amp;"), std::string::npos);
    EXPECT_NE(svg.find("&lt;/svg&gt;&lt;b&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("</svg>"), svg.rfind("</svg>"));
    EXPECT_EQ(svg.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace tally
