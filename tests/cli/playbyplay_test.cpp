// tallyfold-cli playbyplay: the title and one line a play, the indoor field's
// measures, an empty game, and the one-line failures and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/codes.h"
#include "core/model/game.h"
#include "core/model/game_file.h"
#include "golden_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::ExpectGolden;
using testing::GoldenPath;
using testing::ReadText;
using testing::RunCli;

YardLine H(int yard) {
    return {yard, YardLine::kHomeHalf};
}
YardLine V(int yard) {
    return {yard, YardLine::kVisitorHalf};
}

struct PlaySketch {
    bool home;
    std::int32_t playType;
    std::int32_t quarter;
    std::int32_t down;
    YardLine before;
    YardLine after;
    YardLine kickSpot;
    std::int32_t detail;  // rush type, pass result, kick result or penalty, by play type
    std::int32_t scoreType;
    std::int32_t firstDownType;
    std::vector<std::string_view> players;  // slots from 0; "" leaves one empty
};

Play Build(const PlaySketch& s) {
    Play p;
    p.homeHasBall = s.home ? 1 : 0;
    p.playType = s.playType;
    p.quarter = s.quarter;
    p.downBefore = s.down;
    p.spotBefore = s.before;
    p.spotAfter = s.after;
    p.kickSpot = s.kickSpot;
    switch (s.playType) {
        case play_type::kRush:
            p.rushType = s.detail;
            break;
        case play_type::kPass:
            p.passResult = s.detail;
            break;
        case play_type::kOffensivePenalty:
            p.offPenalty = s.detail;
            break;
        case play_type::kDefensivePenalty:
            p.defPenalty = s.detail;
            break;
        default:
            p.kickResult = s.detail;
    }
    p.scoreType = s.scoreType;
    p.firstDownType = s.firstDownType;
    for (std::size_t slot = 0; slot < s.players.size(); ++slot) {
        p.players[slot].name = s.players[slot];
    }
    return p;
}

// The opening drives of a game between the Brenmoor Badgers (home) and the
// Harlow Hawks, dated 14 September 2026.
Game SampleGame() {
    Game game = Game::New(GameDate{2026, 14, 9});
    game.header.homeName.Set("Brenmoor Badgers");
    game.header.visitorName.Set("Harlow Hawks");
    game.home.name.Set("Brenmoor Badgers");
    game.visitor.name.Set("Harlow Hawks");
    using namespace play_type;
    namespace kr = kick_result;
    const PlaySketch plays[] = {
        {true, kKickOff, 0, 0, H(35), V(30), V(5), kr::kRunback, 0, 0, {"Jones", "Brown"}},
        {false, kRush, 0, 0, V(30), V(37), {}, rush_type::kRight, 0, 0, {"", "Smith"}},
        {false, kPass, 0, 1, V(37), H(48), {}, pass_result::kCompletion, 0, 1, {"Ray", "Cole"}},
        {false, kPass, 0, 0, H(48), V(45), {}, pass_result::kSack, 0, 0, {"Ray", "", "Mack"}},
        {true, kHomeTimeOut, 0, 0, {}, {}, {}, 0, 0, 0, {}},
        {false, kPass, 0, 1, V(45), V(45), {}, pass_result::kIncompletion, 0, 0, {"Ray"}},
        {false, kOffensivePenalty, 0, 2, V(45), V(40), {}, 5, 0, 0, {}},
        {false, kPunt, 0, 3, V(40), H(22), H(10), kr::kRunback, 0, 0, {"Lee", "Dunn"}},
        {true,
         kPass,
         1,
         0,
         H(22),
         V(0),
         {},
         pass_result::kCompletion,
         score_type::kTouchdown,
         1,
         {"Quinn", "Ames"}},
        {true, kExtraPoint, 1, 0, V(2), V(2), {}, kr::kGood, score_type::kExtraPoint, 0, {"Jones"}},
        {true, kKickOff, 1, 0, H(35), V(25), V(0), kr::kTouchback, 0, 0, {"Jones"}},
        {false, kFieldGoal, 3, 3, H(20), H(20), {}, kr::kGood, score_type::kFieldGoal, 0, {"Kim"}},
        {true, kDefensivePenalty, 3, 0, H(30), H(45), {}, 7, 0, 2, {}},
    };
    for (const PlaySketch& s : plays) {
        game.AddPlay(Build(s));
    }
    return game;
}

class PlayByPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game game = SampleGame();
        ASSERT_TRUE(Save(game, path_).ok());
    }
    testing::TempDir dir_;
    std::string path_ = dir_.File("opener.gam");
};

TEST_F(PlayByPlayTest, PrintsTheTitleAndOneLinePerPlay) {
    const auto run = RunCli({"playbyplay", path_, "--title"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ExpectGolden(GoldenPath("playbyplay.txt"), run.out);

    // Without the title the lines are the same, one per play.
    const auto plain = RunCli({"playbyplay", path_});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ("Play By Play, Brenmoor Badgers vs Harlow Hawks, 9/14/2026\n" + plain.out, run.out);
    EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), SampleGame().playCount());
}

TEST_F(PlayByPlayTest, IndoorFieldMeasuresWithTheShorterEndZone) {
    const auto outdoor = RunCli({"playbyplay", path_});
    const auto indoor = RunCli({"playbyplay", "--indoor", path_});
    EXPECT_EQ(indoor.status, 0);
    EXPECT_NE(outdoor.out.find("4th Q, V, 4th D, Kim makes 37 yard field goal\n"),
              std::string::npos);
    EXPECT_NE(indoor.out.find("4th Q, V, 4th D, Kim makes 35 yard field goal\n"), std::string::npos)
        << indoor.out;
}

TEST_F(PlayByPlayTest, GameWithoutPlaysPrintsOnlyTheTitle) {
    Game empty = Game::New(GameDate{2025, 3, 11});
    empty.header.homeName.Set("Brenmoor Badgers");
    const std::string path = dir_.File("empty.gam");
    ASSERT_TRUE(Save(empty, path).ok());
    const auto run = RunCli({"playbyplay", "--title", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Play By Play, Brenmoor Badgers vs , 11/3/2025\n");
}

TEST_F(PlayByPlayTest, UnreadableOrDamagedFileFailsWithOneLine) {
    const std::string damaged = dir_.File("damaged.gam");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "not a game file at all";
    }
    const std::string truncated = dir_.File("truncated.gam");
    {
        const std::string whole = ReadText(path_);
        std::ofstream out(truncated, std::ios::binary);
        out << whole.substr(0, whole.size() - 400);
    }
    for (const std::string& path :
         {damaged, truncated, dir_.File("missing.gam"), dir_.path().string()}) {
        SCOPED_TRACE(path);
        const auto run = RunCli({"playbyplay", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    }
}

TEST_F(PlayByPlayTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"playbyplay"},
        {"playbyplay", "--title"},
        {"playbyplay", path_, path_},
        {"playbyplay", path_, "--verbose"},
        {"playbyplay", "-t", path_},
    };
    for (const auto& args : cases) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("usage: tallyfold-cli playbyplay ", 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace tally
