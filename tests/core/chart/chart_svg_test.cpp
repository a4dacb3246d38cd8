// The chart of a quarter of the sample game written as SVG, against a golden file.
#include "core/chart/chart_svg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/game_file.h"
#include "golden_file.h"

namespace tally {
namespace {

const std::filesystem::path kSource(TALLYFOLD_SOURCE_DIR);

TEST(ChartSvg, SecondQuarterOfTheSampleGameMatchesTheGoldenFile) {
    Game game = Game::New();
    ASSERT_TRUE(Load(game, (kSource / "examples" / "sample-game.gam").string()));
    GameState state;
    state.quarter = 1;
    const std::string svg = WriteChartSvg(DrawFieldChart(game, state, LeagueOptions{}));

    testing::ExpectGolden(kSource / "tests" / "core" / "chart" / "golden" / "sample-game-q2.svg",
                          svg);
}

}  // namespace
}  // namespace tally
