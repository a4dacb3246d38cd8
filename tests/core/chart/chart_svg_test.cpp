// The chart of a quarter of the sample game written as SVG, against a golden file.
#include "core/chart/chart_svg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/model/game_file.h"

namespace tally {
namespace {

const std::filesystem::path kSource(TALLYFOLD_SOURCE_DIR);

TEST(ChartSvg, SecondQuarterOfTheSampleGameMatchesTheGoldenFile) {
    Game game = Game::New();
    ASSERT_TRUE(Load(game, (kSource / "examples" / "sample-game.gam").string()));
    GameState state;
    state.quarter = 1;
    const std::string svg = WriteChartSvg(DrawFieldChart(game, state, LeagueOptions{}));

    const std::filesystem::path golden =
        kSource / "tests" / "core" / "chart" / "golden" / "sample-game-q2.svg";
    if (std::getenv("TALLYFOLD_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << svg;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(svg, expected.str());
}

}  // namespace
}  // namespace tally
