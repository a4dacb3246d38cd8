// The sample game of examples/: its log replayed, checked against values worked
// out by hand from the log, and against the game file shipped beside it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/codes.h"
#include "core/model/game_file.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

ReplayedGame ReplaySample() {
    std::ifstream in(kExamples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    return ReplayScorersLog(ParseScorersLog(text.str()), kExamples);
}

class SampleGameTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { replayed = new ReplayedGame(ReplaySample()); }
    static void TearDownTestSuite() {
        delete replayed;
        replayed = nullptr;
    }
    const Game& game() const { return replayed->game; }
    // Plays are numbered from 1, as the play list and the log count them.
    const Play& play(std::size_t number) const { return game().plays.at(number - 1); }

    static ReplayedGame* replayed;
};

ReplayedGame* SampleGameTest::replayed = nullptr;

TEST_F(SampleGameTest, HeaderAndFinalScore) {
    const GameHeader& h = game().header;
    EXPECT_EQ(h.homeName, "Brenmoor Ravens");
    EXPECT_EQ(h.visitorName, "Kestrel Bay Otters");
    EXPECT_EQ(h.site, "Harrow Common");
    EXPECT_EQ(h.referee, "Tamsin Hale");
    EXPECT_EQ(h.gameDate, (GameDate{2026, 3, 10}));
    EXPECT_EQ(h.hour, 13);
    EXPECT_EQ(h.minute, 30);
    EXPECT_EQ(game().plays.size(), 101u);
    EXPECT_EQ(game().homeScore, 18);
    EXPECT_EQ(game().visitorScore, 19);
    EXPECT_EQ(game().quarter, 4);  // the scorer closed the fourth quarter: the game is finished
    // Ravens: 7 in the 2nd quarter, 8 + 3 in the 4th. Otters: 3 + 6 + 2, then 2 + 6.
    const int ravens[] = {0, 7, 0, 11};
    const int otters[] = {0, 11, 8, 0};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(game().PointsInQuarter(q, Side::kHome, replayed->options), ravens[q]) << q;
        EXPECT_EQ(game().PointsInQuarter(q, Side::kVisitor, replayed->options), otters[q]) << q;
    }
    // The last kneel leaves the Otters on their 18, third and 12.
    EXPECT_EQ(game().savedSpot, (YardLine{18, V}));
    EXPECT_FALSE(game().kickOffPending);
    EXPECT_FALSE(game().conversionPending);
}

// The replay leaves the recount to the score's readers: what an observer
// reads after each line is the score of the plays recorded so far.
TEST(SampleGameScores, EveryLineSeesTheScoreOfThePlaysSoFar) {
    struct Scores final : ReplayObserver {
        void LineDone(const LogLine& line, const Scorebook& book,
                      std::optional<std::size_t>) override {
            Game recount = book.game();
            recount.RecomputeScores(book.options());
            EXPECT_EQ(book.game().homeScore, recount.homeScore) << "line " << line.number;
            EXPECT_EQ(book.game().visitorScore, recount.visitorScore) << "line " << line.number;
            changes += book.game().homeScore + book.game().visitorScore != last;
            last = book.game().homeScore + book.game().visitorScore;
        }
        int last = 0;
        int changes = 0;
    } scores;
    std::ifstream in(kExamples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    ReplayScorersLog(ParseScorersLog(text.str()), kExamples, &scores);
    EXPECT_EQ(scores.last, 18 + 19);
    EXPECT_GE(scores.changes, 8);  // one for each scoring play at least
}

TEST_F(SampleGameTest, OpeningKickOffAndTheEditedRush) {
    const Play& kick = play(1);
    EXPECT_EQ(kick.playType, play_type::kKickOff);
    EXPECT_EQ(kick.homeHasBall, 0);
    EXPECT_EQ(kick.spotBefore, (YardLine{35, V}));
    EXPECT_EQ(kick.kickSpot, (YardLine{3, H}));
    EXPECT_EQ(kick.spotAfter, (YardLine{27, H}));
    EXPECT_EQ(kick.kickResult, kick_result::kRunback);
    EXPECT_EQ(kick.players[kPasserSlot].name, "Oskar Fitch");  // the starting kicker
    EXPECT_EQ(kick.players[kRusherSlot].name, "Marek Eastwick");
    EXPECT_EQ(kick.players[kTacklerSlot].name, "Ivo Vexley");
    EXPECT_EQ(kick.clockMinutes, 15);
    EXPECT_EQ(kick.clockSeconds, 0);

    const Play& rush = play(2);  // edited on line 31: the tackler is Kellan Wexford
    EXPECT_EQ(rush.rushType, rush_type::kMiddle);
    EXPECT_EQ(rush.spotBefore, (YardLine{27, H}));
    EXPECT_EQ(rush.spotAfter, (YardLine{31, H}));
    EXPECT_EQ(rush.downAfter, 1);
    EXPECT_EQ(rush.toGoAfter, 6);
    EXPECT_EQ(rush.players[kTacklerSlot].name, "Kellan Wexford");
    EXPECT_EQ(rush.players[kTacklerSlot].number, 70);
    EXPECT_EQ(rush.players[kPasserSlot].name, "Lucan Brannock");
}

TEST_F(SampleGameTest, TurnoversScoresAndCorrections) {
    const Play& pick = play(14);  // intercepted at the Ravens' 12, returned to the 31
    EXPECT_EQ(pick.playType, play_type::kPass);
    EXPECT_EQ(pick.passResult, pass_result::kInterception);
    EXPECT_EQ(pick.turnoverType, turnover_type::kInterception);
    EXPECT_EQ(pick.players[kInterceptorSlot].name, "Abel Prescott");
    EXPECT_EQ(pick.kickSpot, (YardLine{12, H}));
    EXPECT_EQ(pick.spotAfter, (YardLine{31, H}));
    EXPECT_EQ(pick.clockMinutes, 7);
    EXPECT_EQ(pick.clockSeconds, 55);

    const Play& touchdown = play(20);
    EXPECT_EQ(touchdown.quarter, 1);
    EXPECT_EQ(touchdown.scoreType, score_type::kTouchdown);
    EXPECT_EQ(touchdown.spotAfter, (YardLine{0, V}));
    EXPECT_EQ(play(21).playType, play_type::kExtraPoint);
    EXPECT_EQ(play(21).players[kPasserSlot].name, "Oskar Jessop");

    const Play& two = play(37);  // the Otters' two-point run
    EXPECT_EQ(two.playType, play_type::kTwoPointRush);
    EXPECT_EQ(two.scoreType, score_type::kTwoPointConversion);

    EXPECT_EQ(play(42).playType, play_type::kHomeTimeOut);  // inserted before the pass
    EXPECT_EQ(play(43).passResult, pass_result::kIncompletion);

    const Play& miss = play(45);  // 47 yards, wide right, the ball stays on the Otters' 30
    EXPECT_EQ(miss.playType, play_type::kFieldGoal);
    EXPECT_EQ(miss.kickResult, kick_result::kWideRight);
    EXPECT_EQ(miss.spotAfter, (YardLine{30, V}));
    EXPECT_EQ(miss.clockSeconds, 9);

    const Play& safety = play(52);  // sacked in his own end zone
    EXPECT_EQ(safety.passResult, pass_result::kSack);
    EXPECT_EQ(safety.scoreType, score_type::kSafety);
    EXPECT_EQ(safety.players[kTacklerSlot].name, "Jory Radcliffe");
    EXPECT_EQ(play(53).spotBefore, (YardLine{25, H}));  // the free kick from the 25

    const Play& retained = play(62);  // the Ravens' returner fumbles and they keep it
    EXPECT_EQ(retained.fumbleType, fumble_type::kRetained);
    EXPECT_EQ(retained.turnoverType, turnover_type::kNone);
    EXPECT_EQ(retained.players[kRecoverySlot].name, "Hollis Bellamy");

    const Play& lost = play(68);
    EXPECT_EQ(lost.turnoverType, turnover_type::kFumble);
    EXPECT_EQ(lost.fumbleType, fumble_type::kLost);
    EXPECT_EQ(lost.players[kRecoverySlot].name, "Abel Dunmore");
    EXPECT_EQ(lost.spotAfter, (YardLine{27, V}));

    const Play& downs = play(72);
    EXPECT_EQ(downs.turnoverType, turnover_type::kOnDowns);
    EXPECT_EQ(downs.clockMinutes, 9);
    EXPECT_EQ(downs.clockSeconds, 55);

    // The duplicated rush of line 122 is gone: the pass follows the first copy.
    EXPECT_EQ(play(82).playType, play_type::kPass);
    EXPECT_EQ(play(82).spotBefore, (YardLine{35, V}));

    const Play& holding = play(83);
    EXPECT_EQ(holding.playType, play_type::kDefensivePenalty);
    EXPECT_EQ(holding.firstDownType, first_down_type::kByPenalty);
    EXPECT_EQ(holding.spotAfter, (YardLine{18, V}));

    const Play& onside = play(86);
    EXPECT_EQ(onside.playType, play_type::kOnsideKick);
    EXPECT_EQ(onside.kickResult, kick_result::kOnsideUnsuccessful);
    EXPECT_EQ(play(87).homeHasBall, 0);  // the receivers recovered the onside kick

    EXPECT_EQ(play(98).scoreType, score_type::kFieldGoal);
    EXPECT_EQ(play(101).rushType, rush_type::kKneel);
}

TEST_F(SampleGameTest, ShippedGameFileIsWhatTheLogRecords) {
    std::ifstream in(kExamples / "sample-game.gam", std::ios::binary);
    const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(shipped == EncodeGame(game()))
        << "examples/sample-game.gam is not what examples/sample-game.log records";
}

// A team saved beside its games stores its bare file name; the shipped teams
// must not carry the folders of the machine that made them.
TEST(SampleTeams, StoreTheirBareFileName) {
    for (const char* name : {"brenmoor-ravens.tem", "kestrel-bay-otters.tem"}) {
        std::ifstream in(kExamples / name, std::ios::binary);
        std::string stored(260, '\0');
        in.read(stored.data(), static_cast<std::streamsize>(stored.size()));
        EXPECT_EQ(stored.substr(0, stored.find('\0')), name);
    }
}

// The example of docs/scorers-log.md replays, and ends as its text tells.
TEST(DocumentedExample, Replays) {
    const std::filesystem::path docs = kExamples / ".." / "docs";
    std::ifstream in(docs / "scorers-log.md");
    std::string doc{std::istreambuf_iterator<char>(in), {}};
    const std::size_t begin = doc.find("```text\n");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = doc.find("```", begin + 8);
    const ReplayedGame r =
        ReplayScorersLog(ParseScorersLog(doc.substr(begin + 8, end - begin - 8)), docs);
    const Game& g = r.game;
    ASSERT_EQ(g.plays.size(), 20u);
    EXPECT_EQ(g.homeScore, 7);
    EXPECT_EQ(g.visitorScore, 0);
    EXPECT_EQ(g.plays[14].players[kInterceptorSlot].name, "Flint Stroud");  // edited
    EXPECT_EQ(g.plays[15].playType, play_type::kDefensivePenalty);          // inserted
    EXPECT_EQ(g.plays[16].turnoverType, turnover_type::kFumble);
    EXPECT_EQ(g.plays[18].offPenalty, offensive_penalty::kKickOffOutOfBounds);
    EXPECT_EQ(g.plays[19].spotBefore, (YardLine{30, V}));  // kicked over from five yards back
    EXPECT_EQ(g.home.starterQuarterback, "Jory Marlow");
}

}  // namespace
}  // namespace tally
