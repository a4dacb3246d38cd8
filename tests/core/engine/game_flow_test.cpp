// The game flow: RecordPlay and its guards, time-outs, the
// start-of-half question, ResumeGame, the quarter and down buttons.
#include "core/engine/game_flow.h"

#include <gtest/gtest.h>

#include "core/engine/engine_texts.h"
#include "core/model/codes.h"
#include "engine_fakes.h"

namespace tally {
namespace {

using testing::FakeSurroundings;
using Kind = testing::ScriptedPrompter::Kind;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

Play MakePlay(std::int32_t type, bool homeBall, std::int32_t quarter) {
    Play p;
    p.playType = type;
    p.homeHasBall = homeBall ? 1 : 0;
    p.quarter = quarter;
    return p;
}

// An entry that records a rush ending on `to`, second and 5 next.
testing::ScriptedEntryRunner::Entry SimpleRush(YardLine to) {
    return [to](Scorebook& b) {
        b.play.playType = play_type::kRush;
        b.state.spot = to;
        b.play.spotAfter = to;
        b.state.down = 1;
        b.state.toGo = 5;
        b.play.downAfter = 1;
        b.play.toGoAfter = 5;
        return EntryResult::kOk;
    };
}

class GameFlowTest : public ::testing::Test {
  protected:
    Game game = Game::New();
    Scorebook book{game};
    FakeSurroundings fakes;
    Surroundings& world = fakes.world;
};

// ---------------------------------------------------------------- NewPlayTemplate

TEST_F(GameFlowTest, NewPlayTemplateCopiesTheSituation) {
    book.state = GameState{2, 3, 4, {17, V}, false};
    book.play.scoreType = 5;
    book.play.players[0].name.Set("Old");
    NewPlayTemplate(book);
    Play expected;
    expected.homeHasBall = 0;
    expected.quarter = 2;
    expected.downBefore = 3;
    expected.toGoBefore = 4;
    expected.spotBefore = {17, V};
    expected.spotAfter = {0, H};
    expected.kickSpot = {0, H};
    EXPECT_EQ(book.play, expected);
    EXPECT_EQ(book.play.spareFlag, 1);
    EXPECT_EQ(book.play.players[5].number, -1);
}

TEST(GameState, ProgramStart) {
    const GameState s = GameState::ProgramStart();
    EXPECT_EQ(s.quarter, 0);
    EXPECT_EQ(s.down, 0);
    EXPECT_EQ(s.toGo, 10);
    EXPECT_EQ(s.spot, (YardLine{35, H}));
    EXPECT_TRUE(s.homeHasBall);
    Game game = Game::New();
    Scorebook book(game);
    EXPECT_EQ(book.state, s);
    EXPECT_EQ(book.play, Play{});
    EXPECT_EQ(book.fieldGoalCaption(), "&Field Goal");
    EXPECT_EQ(book.quarterLabel(), "Quarter");
}

// ---------------------------------------------------------------- RecordPlay

TEST_F(GameFlowTest, RecordPlayAppendsAdjustsAndRefreshes) {
    book.state = GameState{0, 0, 10, {30, H}, true};
    fakes.entries.Expect(PlayKind::kRush, SimpleRush({35, H}));
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kRush), RecordResult::kRecorded);
    ASSERT_EQ(game.playCount(), 1);
    EXPECT_EQ(game.plays[0], book.play);
    EXPECT_EQ(game.plays[0].spotBefore, (YardLine{30, H}));
    EXPECT_EQ(game.savedSpot, (YardLine{35, H}));
    EXPECT_EQ(fakes.view.refreshes, 1);
    EXPECT_TRUE(fakes.sound.cues.empty());
}

TEST_F(GameFlowTest, RecordPlayRecomputesTheScore) {
    fakes.entries.Expect(PlayKind::kPass, [](Scorebook& b) {
        b.play.playType = play_type::kPass;
        b.play.scoreType = score_type::kTouchdown;
        b.state.spot = {0, V};
        b.play.spotAfter = b.state.spot;
        return EntryResult::kOk;
    });
    RecordPlay(book, world, PlayKind::kPass);
    EXPECT_EQ(game.homeScore, 6);
    EXPECT_TRUE(book.conversionPending());
    EXPECT_EQ(book.state.spot, (YardLine{2, V}));
    EXPECT_EQ(game.savedSpot, (YardLine{2, V}));  // stored after PostPlayAdjust
}

TEST_F(GameFlowTest, CancelledEntryChangesNothing) {
    book.state = GameState{1, 2, 3, {40, V}, false};
    fakes.entries.ExpectCancel(PlayKind::kPunt);
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kPunt), RecordResult::kCancelled);
    EXPECT_EQ(game.playCount(), 0);
    EXPECT_EQ(book.state, (GameState{1, 2, 3, {40, V}, false}));
    EXPECT_EQ(fakes.view.refreshes, 0);
}

TEST_F(GameFlowTest, RushAndPassRefusedWhileKickOffPending) {
    book.SetKickOffPending(true);
    for (PlayKind kind : {PlayKind::kRush, PlayKind::kPass}) {
        EXPECT_EQ(RecordPlay(book, world, kind), RecordResult::kRefused);
    }
    ASSERT_EQ(fakes.prompter.asked().size(), 2u);
    for (const auto& asked : fakes.prompter.asked()) {
        EXPECT_EQ(asked.kind, Kind::kMessage);
        EXPECT_EQ(asked.text, "Kick Off Incomplete!");
        EXPECT_EQ(asked.title, "Must Kick Off");
    }
    EXPECT_TRUE(fakes.entries.ran.empty());
    EXPECT_EQ(book.play, Play{});  // not even the template was made
    EXPECT_EQ(game.playCount(), 0);
    EXPECT_EQ(fakes.view.refreshes, 0);
}

TEST_F(GameFlowTest, KicksAndPenaltiesAcceptedWhileKickOffPending) {
    book.SetKickOffPending(true);
    fakes.entries.ExpectCancel(PlayKind::kPunt)
        .ExpectCancel(PlayKind::kKickOff)
        .ExpectCancel(PlayKind::kOffensivePenalty)
        .ExpectCancel(PlayKind::kDefensivePenalty);
    for (PlayKind kind : {PlayKind::kPunt, PlayKind::kKickOff, PlayKind::kOffensivePenalty,
                          PlayKind::kDefensivePenalty}) {
        EXPECT_EQ(RecordPlay(book, world, kind), RecordResult::kCancelled);
    }
    EXPECT_TRUE(fakes.prompter.asked().empty());
    EXPECT_EQ(fakes.entries.ran.size(), 4u);
}

// Every entry command against each thing that may be due: what football
// cannot do there is refused with the command's message, the rest opens its
// entry.
TEST(RecordPlayGuards, EveryCommandAgainstWhatIsDue) {
    enum class Due { kKickOff, kTry, kNothing };
    constexpr const char* kMustKickOff = "Kick Off Incomplete!";
    constexpr const char* kTryFirst = "Point After Touchdown incomplete!";
    struct Case {
        PlayKind kind;
        Due due;
        const char* refusal;  // the message shown, or none: the entry opens
    };
    const Case cases[] = {
        {PlayKind::kKickOff, Due::kKickOff, nullptr},
        {PlayKind::kPunt, Due::kKickOff, nullptr},  // a free kick after a safety
        {PlayKind::kFieldGoal, Due::kKickOff, kMustKickOff},
        {PlayKind::kRush, Due::kKickOff, kMustKickOff},
        {PlayKind::kPass, Due::kKickOff, kMustKickOff},
        {PlayKind::kOffensivePenalty, Due::kKickOff, nullptr},
        {PlayKind::kDefensivePenalty, Due::kKickOff, nullptr},
        {PlayKind::kKickOff, Due::kTry, kTryFirst},
        {PlayKind::kPunt, Due::kTry, kTryFirst},
        {PlayKind::kFieldGoal, Due::kTry, nullptr},  // the extra point
        {PlayKind::kRush, Due::kTry, nullptr},       // two-point tries
        {PlayKind::kPass, Due::kTry, nullptr},
        {PlayKind::kOffensivePenalty, Due::kTry, nullptr},
        {PlayKind::kDefensivePenalty, Due::kTry, nullptr},
        {PlayKind::kKickOff, Due::kNothing, nullptr},  // the start of an overtime period
        {PlayKind::kPunt, Due::kNothing, nullptr},
        {PlayKind::kFieldGoal, Due::kNothing, nullptr},
        {PlayKind::kRush, Due::kNothing, nullptr},
        {PlayKind::kPass, Due::kNothing, nullptr},
        {PlayKind::kOffensivePenalty, Due::kNothing, nullptr},
        {PlayKind::kDefensivePenalty, Due::kNothing, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " due " << static_cast<int>(c.due));
        Game game = Game::New();
        Scorebook book{game};
        FakeSurroundings fakes;
        book.SetKickOffPending(c.due == Due::kKickOff);
        book.SetConversionPending(c.due == Due::kTry);
        if (c.refusal == nullptr) {
            fakes.entries.ExpectCancel(c.kind);
            EXPECT_EQ(RecordPlay(book, fakes.world, c.kind), RecordResult::kCancelled);
            EXPECT_EQ(fakes.entries.ran.size(), 1u);
            EXPECT_TRUE(fakes.prompter.messages().empty());
        } else {
            EXPECT_EQ(RecordPlay(book, fakes.world, c.kind), RecordResult::kRefused);
            EXPECT_TRUE(fakes.entries.ran.empty());
            EXPECT_EQ(fakes.prompter.messages(), std::vector<std::string>{c.refusal});
        }
    }
    // Time-outs are never refused, whatever is due.
    for (Due due : {Due::kKickOff, Due::kTry, Due::kNothing}) {
        Game game = Game::New();
        Scorebook book{game};
        FakeSurroundings fakes;
        book.SetKickOffPending(due == Due::kKickOff);
        book.SetConversionPending(due == Due::kTry);
        RecordTimeOut(book, fakes.world, Side::kHome);
        RecordTimeOut(book, fakes.world, Side::kVisitor);
        EXPECT_EQ(game.playCount(), 2);
        EXPECT_TRUE(fakes.prompter.asked().empty());
    }
}

TEST_F(GameFlowTest, KickOffRefusedWhileConversionPending) {
    book.SetConversionPending(true);
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kKickOff), RecordResult::kRefused);
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].text, "Point After Touchdown incomplete!");
    EXPECT_EQ(fakes.prompter.asked()[0].title, "Can't Kick Off");
    EXPECT_TRUE(fakes.entries.ran.empty());
    // The try itself may be a kick, a rush or a pass.
    fakes.entries.ExpectCancel(PlayKind::kFieldGoal)
        .ExpectCancel(PlayKind::kRush)
        .ExpectCancel(PlayKind::kPass);
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kFieldGoal), RecordResult::kCancelled);
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kRush), RecordResult::kCancelled);
    EXPECT_EQ(RecordPlay(book, world, PlayKind::kPass), RecordResult::kCancelled);
    EXPECT_EQ(fakes.prompter.asked().size(), 1u);
}

TEST_F(GameFlowTest, PenaltiesPlayTheirCueFirst) {
    int cuesAtEntry = -1;
    fakes.entries.Expect(PlayKind::kOffensivePenalty, [&](Scorebook&) {
        cuesAtEntry = static_cast<int>(fakes.sound.cues.size());
        return EntryResult::kCancel;
    });
    fakes.entries.ExpectCancel(PlayKind::kDefensivePenalty);
    RecordPlay(book, world, PlayKind::kOffensivePenalty);
    RecordPlay(book, world, PlayKind::kDefensivePenalty);
    EXPECT_EQ(fakes.sound.cues, (std::vector<int>{604, 604}));
    EXPECT_EQ(cuesAtEntry, 1);
}

TEST_F(GameFlowTest, EntrySeesTheTemplate) {
    book.state = GameState{3, 1, 6, {22, V}, false};
    fakes.entries.Expect(PlayKind::kRush, [](Scorebook& b) {
        EXPECT_EQ(b.play.quarter, 3);
        EXPECT_EQ(b.play.downBefore, 1);
        EXPECT_EQ(b.play.toGoBefore, 6);
        EXPECT_EQ(b.play.spotBefore, (YardLine{22, V}));
        EXPECT_EQ(b.play.homeHasBall, 0);
        return EntryResult::kCancel;
    });
    RecordPlay(book, world, PlayKind::kRush);
}

// ---------------------------------------------------------------- RecordTimeOut

TEST_F(GameFlowTest, TimeOutWithoutPlays) {
    book.state = GameState{1, 2, 8, {44, V}, false};
    RecordTimeOut(book, world, Side::kHome);
    ASSERT_EQ(game.playCount(), 1);
    const Play& t = game.plays[0];
    EXPECT_EQ(t.playType, play_type::kHomeTimeOut);
    EXPECT_EQ(t.homeHasBall, 0);
    EXPECT_EQ(t.quarter, 1);
    EXPECT_EQ(t.downBefore, 2);
    EXPECT_EQ(t.toGoBefore, 8);
    EXPECT_EQ(t.spotBefore, (YardLine{44, V}));
    EXPECT_EQ(t.downAfter, 0);
    EXPECT_EQ(t.toGoAfter, 0);
    EXPECT_EQ(t.spotAfter, (YardLine{0, H}));
    EXPECT_EQ(fakes.sound.cues, (std::vector<int>{603}));
    EXPECT_EQ(fakes.view.refreshes, 1);
}

TEST_F(GameFlowTest, TimeOutCopiesTheLastPlaysOutcomeWithoutAdjusting) {
    Play td = MakePlay(play_type::kRush, true, 0);
    td.scoreType = score_type::kTouchdown;
    td.downAfter = 0;
    td.toGoAfter = 10;
    td.spotAfter = {0, V};
    game.AddPlay(td);
    book.state = GameState{0, 1, 2, {2, V}, true};
    RecordTimeOut(book, world, Side::kVisitor);
    ASSERT_EQ(game.playCount(), 2);
    const Play& t = game.plays[1];
    EXPECT_EQ(t.playType, play_type::kVisitorTimeOut);
    EXPECT_EQ(t.downAfter, 0);
    EXPECT_EQ(t.toGoAfter, 10);
    EXPECT_EQ(t.spotAfter, (YardLine{0, V}));
    EXPECT_EQ(t.scoreType, 0);
    EXPECT_EQ(book.state, (GameState{0, 1, 2, {2, V}, true}));
    EXPECT_FALSE(book.conversionPending());  // no PostPlayAdjust
    EXPECT_EQ(game.homeScore, 6);            // refreshed
}

TEST_F(GameFlowTest, TimeOutRecordedWithNoneLeft) {
    for (int i = 0; i < 5; ++i)
        RecordTimeOut(book, world, Side::kVisitor);
    EXPECT_EQ(game.playCount(), 5);
    EXPECT_EQ(TimeOutsLeft(book, Side::kVisitor), -2);
    EXPECT_EQ(TimeOutsLeft(book, Side::kHome), 3);
}

// ---------------------------------------------------------------- TimeOutsLeft

TEST_F(GameFlowTest, TimeOutsLeftPerHalfAndPerOvertimePeriod) {
    // Home: 2 in the first half, 1 in the second, 1 in each of two overtime periods.
    // Visitor: 1 in the first quarter, 3 in the fourth, 2 in the second overtime period.
    for (std::int32_t q : {0, 1, 3, 4, 5})
        game.AddPlay(MakePlay(play_type::kHomeTimeOut, true, q));
    game.AddPlay(MakePlay(play_type::kHomeTimeOut, false, 0));
    for (std::int32_t q : {0, 3, 3, 3, 5, 5}) {
        game.AddPlay(MakePlay(play_type::kVisitorTimeOut, true, q));
    }
    game.AddPlay(MakePlay(play_type::kRush, true, 0));
    struct Row {
        std::int32_t quarter;
        int home;
        int visitor;
    };
    const Row rows[] = {{0, 0, 2}, {1, 0, 2}, {2, 2, 0}, {3, 2, 0},
                        {4, 2, 3}, {5, 2, 1}, {6, 3, 3}};
    for (const Row& r : rows) {
        book.state.quarter = r.quarter;
        EXPECT_EQ(TimeOutsLeft(book, Side::kHome), r.home) << "quarter " << r.quarter;
        EXPECT_EQ(TimeOutsLeft(book, Side::kVisitor), r.visitor) << "quarter " << r.quarter;
    }
}

TEST_F(GameFlowTest, TimeOutsLeftFollowsTheSetting) {
    LeagueOptions options;
    options.timeOutsPerHalf = 2;
    book.SetOptions(options);
    for (int i = 0; i < 3; ++i)
        game.AddPlay(MakePlay(play_type::kHomeTimeOut, true, 1));
    EXPECT_EQ(TimeOutsLeft(book, Side::kHome), -1);
    EXPECT_EQ(TimeOutsLeft(book, Side::kVisitor), 2);
}

// ---------------------------------------------------------------- AskKickingTeam

TEST_F(GameFlowTest, AskKickingTeamHomeStartsTheKickOff) {
    book.state = GameState{0, 3, 4, {12, V}, false};
    book.SetConversionPending(true);
    fakes.prompter.AnswerChooseTeam(TeamChoice::kHome, "Who Kicks Off in First Half?");
    fakes.entries.Expect(PlayKind::kKickOff, [](Scorebook& b) {
        EXPECT_EQ(b.play.spotBefore, (YardLine{35, H}));
        EXPECT_EQ(b.play.homeHasBall, 1);
        EXPECT_TRUE(b.kickOffPending());
        return EntryResult::kCancel;
    });
    EXPECT_EQ(AskKickingTeam(book, world, "Who Kicks Off in First Half?", Side::kVisitor),
              TeamChoice::kHome);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {35, H}, true}));
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_FALSE(book.conversionPending());
    EXPECT_FALSE(book.conversionCaptions());
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].preselected, Side::kVisitor);
}

TEST_F(GameFlowTest, AskKickingTeamVisitor) {
    LeagueOptions options;
    options.kickOffFrom = 40;
    book.SetOptions(options);
    fakes.prompter.AnswerChooseTeam(TeamChoice::kVisitor);
    fakes.entries.ExpectCancel(PlayKind::kKickOff);
    AskKickingTeam(book, world, "Who Kicks Off in Second Half?", Side::kHome);
    EXPECT_EQ(book.state.spot, (YardLine{40, V}));
    EXPECT_FALSE(book.state.homeHasBall);
    EXPECT_TRUE(book.kickOffPending());
}

TEST_F(GameFlowTest, AskKickingTeamCancelled) {
    book.state = GameState{2, 3, 4, {12, V}, false};
    book.SetConversionPending(true);
    book.SetKickOffPending(true);
    fakes.prompter.AnswerChooseTeam(TeamChoice::kCancel);
    AskKickingTeam(book, world, "Who Kicks Off in Second Half?", Side::kHome);
    // Down, to go and yard were set before the question; side and possession stay.
    EXPECT_EQ(book.state, (GameState{2, 0, 10, {35, V}, false}));
    EXPECT_FALSE(book.kickOffPending());
    EXPECT_FALSE(book.conversionPending());
    EXPECT_FALSE(book.conversionCaptions());
    EXPECT_TRUE(fakes.entries.ran.empty());
}

// ---------------------------------------------------------------- ResumeGame

TEST_F(GameFlowTest, ResumeNewGameHomeKicks) {
    book.state = GameState{3, 2, 1, {9, V}, false};
    fakes.prompter.AnswerChooseTeam(TeamChoice::kHome, "Who Kicks Off in First Half?");
    fakes.entries.ExpectCancel(PlayKind::kKickOff);
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {35, H}, true}));
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_EQ(fakes.entries.ran, (std::vector<PlayKind>{PlayKind::kKickOff}));
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].preselected, Side::kHome);
    EXPECT_EQ(fakes.view.refreshes, 1);
}

TEST_F(GameFlowTest, ResumeNewGameVisitorKicksAndRecords) {
    fakes.prompter.AnswerChooseTeam(TeamChoice::kVisitor);
    fakes.entries.Expect(PlayKind::kKickOff, [](Scorebook& b) {
        b.play.playType = play_type::kKickOff;
        b.play.kickSpot = {5, H};
        b.state.spot = {28, H};
        b.play.spotAfter = b.state.spot;
        b.play.downAfter = b.state.down;
        b.play.toGoAfter = b.state.toGo;
        b.SetKickOffPending(false);
        return EntryResult::kOk;
    });
    ResumeGame(book, world);
    EXPECT_EQ(game.playCount(), 1);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {28, H}, true}));
    EXPECT_FALSE(book.kickOffPending());
}

TEST_F(GameFlowTest, ResumeNewGameCancelled) {
    book.SetConversionPending(true);
    book.SetKickOffPending(true);
    book.state = GameState{3, 2, 1, {9, V}, false};
    fakes.prompter.AnswerChooseTeam(TeamChoice::kCancel);
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {35, H}, true}));
    EXPECT_FALSE(book.kickOffPending());
    EXPECT_FALSE(book.conversionPending());
    EXPECT_TRUE(fakes.entries.ran.empty());
}

TEST_F(GameFlowTest, ResumeWithPlays) {
    Play td = MakePlay(play_type::kPass, false, 0);
    td.scoreType = score_type::kTouchdown;
    game.AddPlay(td);
    Play xp = MakePlay(play_type::kExtraPoint, false, 0);
    xp.scoreType = score_type::kExtraPoint;
    game.AddPlay(xp);
    Play rush = MakePlay(play_type::kRush, true, 1);
    rush.downAfter = 2;
    rush.toGoAfter = 4;
    rush.spotAfter = {41, H};  // the saved spot wins over the last play's
    game.AddPlay(rush);
    game.quarter = 1;
    game.savedSpot = {40, H};
    game.kickOffPending = 1;  // as saved: stays, a rush does not clear it
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{1, 2, 4, {40, H}, true}));
    EXPECT_TRUE(fakes.prompter.asked().empty());
    EXPECT_EQ(game.visitorScore, 7);
    EXPECT_EQ(game.homeScore, 0);
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_EQ(fakes.view.refreshes, 1);
}

TEST_F(GameFlowTest, ResumeAfterATouchdownIsInConversionMode) {
    Play td = MakePlay(play_type::kRush, true, 3);
    td.scoreType = score_type::kTouchdown;
    td.downAfter = 0;
    td.toGoAfter = 10;
    game.AddPlay(td);
    game.quarter = 3;
    game.savedSpot = {2, V};
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{3, 0, 2, {2, V}, true}));
    EXPECT_TRUE(book.conversionPending());
    EXPECT_EQ(book.rushCaption(), "2-Pt &Rush");
}

TEST_F(GameFlowTest, ResumeAfterAKickOffGivesTheBallToTheReceiver) {
    Play kick = MakePlay(play_type::kKickOff, true, 0);
    kick.downAfter = 0;
    kick.toGoAfter = 10;
    game.AddPlay(kick);
    game.savedSpot = {30, V};
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {30, V}, false}));
}

TEST_F(GameFlowTest, ResumeAfterATimeOutTakesThePlayBeforeIt) {
    // A time-out carries the stored end of the play before it; after a punt
    // that is the punting side's fourth and 7, not the receivers' first down.
    Play punt = MakePlay(play_type::kPunt, true, 0);
    punt.kickResult = kick_result::kFairCatch;
    punt.downAfter = 3;
    punt.toGoAfter = 7;
    punt.spotAfter = {30, V};
    game.AddPlay(punt);
    Play timeOut = MakePlay(play_type::kHomeTimeOut, false, 0);
    timeOut.downAfter = punt.downAfter;
    timeOut.toGoAfter = punt.toGoAfter;
    timeOut.spotAfter = punt.spotAfter;
    game.AddPlay(timeOut);
    game.savedSpot = {30, V};
    ResumeGame(book, world);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {30, V}, false}));
}

TEST_F(GameFlowTest, ResumeInTheThirdQuarterBeforeItsKickOffAsksWhoKicks) {
    game.AddPlay(MakePlay(play_type::kKickOff, true, 0));
    Play last = MakePlay(play_type::kRush, true, 1);
    last.downAfter = 1;
    last.toGoAfter = 3;
    game.AddPlay(last);
    game.quarter = 2;
    game.savedSpot = {20, V};
    fakes.prompter.AnswerChooseTeam(TeamChoice::kVisitor, "Who Kicks Off in Second Half?");
    fakes.entries.ExpectCancel(PlayKind::kKickOff);
    ResumeGame(book, world);
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].preselected, Side::kHome);  // current possession
    EXPECT_EQ(book.state, (GameState{2, 0, 10, {35, V}, false}));
    EXPECT_TRUE(book.kickOffPending());
}

TEST_F(GameFlowTest, ResumeInTheThirdQuarterAfterItsKickOffDoesNotAsk) {
    game.AddPlay(MakePlay(play_type::kKickOff, true, 0));
    game.AddPlay(MakePlay(play_type::kKickOff, false, 2));
    game.quarter = 2;
    ResumeGame(book, world);
    EXPECT_TRUE(fakes.prompter.asked().empty());
    EXPECT_EQ(book.state.quarter, 2);
}

TEST_F(GameFlowTest, ResumeInOvertimeShowsTheOvertimeLabel) {
    game.AddPlay(MakePlay(play_type::kRush, true, 5));
    game.quarter = 5;
    ResumeGame(book, world);
    EXPECT_EQ(book.quarterLabel(), "Overtime");
}

// ---------------------------------------------------------------- quarters and downs

TEST_F(GameFlowTest, QuarterUpAsksWhoKicksOffTheSecondHalf) {
    game.AddPlay(MakePlay(play_type::kKickOff, false, 0));  // the visitor kicked off the game
    game.AddPlay(MakePlay(play_type::kRush, true, 1));
    book.state = GameState{0, 2, 5, {10, V}, true};
    QuarterUp(book, world);  // 0 -> 1: no question
    EXPECT_TRUE(fakes.prompter.asked().empty());
    EXPECT_EQ(book.state.quarter, 1);
    fakes.prompter.AnswerChooseTeam(TeamChoice::kHome, "Who Kicks Off in Second Half?");
    fakes.entries.ExpectCancel(PlayKind::kKickOff);
    QuarterUp(book, world);
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].preselected, Side::kHome);  // did not kick off the game
    EXPECT_EQ(book.state, (GameState{2, 0, 10, {35, H}, true}));
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_EQ(fakes.sound.cues, (std::vector<int>{601, 601}));
    EXPECT_EQ(fakes.view.refreshes, 2);
}

TEST_F(GameFlowTest, QuarterUpToTheFourthQuarterDoesNotAsk) {
    game.AddPlay(MakePlay(play_type::kKickOff, true, 0));
    book.state.quarter = 2;
    QuarterUp(book, world);
    EXPECT_EQ(book.state.quarter, 3);
    EXPECT_TRUE(fakes.prompter.asked().empty());
}

TEST_F(GameFlowTest, QuarterUpDoesNotAskOnceAThirdQuarterPlayExists) {
    game.AddPlay(MakePlay(play_type::kKickOff, true, 0));
    game.AddPlay(MakePlay(play_type::kKickOff, false, 2));
    book.state.quarter = 1;
    QuarterUp(book, world);
    EXPECT_EQ(book.state.quarter, 2);
    EXPECT_TRUE(fakes.prompter.asked().empty());
}

TEST_F(GameFlowTest, QuarterUpDoesNotAskWithoutPlays) {
    book.state.quarter = 1;
    QuarterUp(book, world);
    EXPECT_EQ(book.state.quarter, 2);
    EXPECT_TRUE(fakes.prompter.asked().empty());
}

TEST_F(GameFlowTest, QuarterUpHasNoLimitAndShowsOvertime) {
    book.state.quarter = 3;
    EXPECT_EQ(book.quarterLabel(), "Quarter");
    QuarterUp(book, world);
    EXPECT_EQ(book.state.quarter, 4);
    EXPECT_EQ(book.quarterLabel(), "Overtime");
    for (int i = 0; i < 6; ++i)
        QuarterUp(book, world);
    EXPECT_EQ(book.state.quarter, 10);
    QuarterDown(book, world);
    EXPECT_EQ(book.quarterLabel(), "Overtime");
    book.state.quarter = 4;
    QuarterDown(book, world);
    EXPECT_EQ(book.state.quarter, 3);
    EXPECT_EQ(book.quarterLabel(), "Quarter");
}

TEST_F(GameFlowTest, QuarterDownStopsAtTheFirstQuarter) {
    book.state.quarter = 1;
    QuarterDown(book, world);
    QuarterDown(book, world);
    EXPECT_EQ(book.state.quarter, 0);
    EXPECT_EQ(fakes.sound.cues, (std::vector<int>{601, 601}));
    EXPECT_EQ(fakes.view.refreshes, 2);
}

TEST_F(GameFlowTest, DownUpAndDownDownStopAtTheirEnds) {
    book.state.down = 2;
    DownUp(book, world);
    EXPECT_EQ(book.state.down, 3);
    DownUp(book, world);
    EXPECT_EQ(book.state.down, 3);
    for (int i = 0; i < 5; ++i)
        DownDown(book, world);
    EXPECT_EQ(book.state.down, 0);
    EXPECT_EQ(fakes.sound.cues.size(), 7u);
    EXPECT_EQ(fakes.view.downRepaints, 7);
    EXPECT_EQ(fakes.view.refreshes, 0);
}

TEST_F(GameFlowTest, SetPossessionChangesOnlyTheSide) {
    book.state = GameState{1, 2, 3, {4, V}, true};
    SetPossession(book, world, Side::kVisitor);
    EXPECT_EQ(book.state, (GameState{1, 2, 3, {4, V}, false}));
    SetPossession(book, world, Side::kHome);
    EXPECT_TRUE(book.state.homeHasBall);
    EXPECT_EQ(fakes.view.possessionRepaints, 2);
    EXPECT_TRUE(fakes.sound.cues.empty());
}

// ---------------------------------------------------------------- PrepareSave

TEST_F(GameFlowTest, PrepareSaveTakesTheHighestQuarter) {
    game.AddPlay(MakePlay(play_type::kRush, true, 0));
    game.AddPlay(MakePlay(play_type::kRush, true, 3));
    game.AddPlay(MakePlay(play_type::kRush, true, 2));
    book.state.quarter = 1;
    PrepareSave(book);
    EXPECT_EQ(game.quarter, 3);
    book.state.quarter = 5;
    PrepareSave(book);
    EXPECT_EQ(game.quarter, 5);
}

TEST_F(GameFlowTest, PrepareSaveWithoutPlays) {
    book.state.quarter = 2;
    PrepareSave(book);
    EXPECT_EQ(game.quarter, 2);
}

// ---------------------------------------------------------------- two games

TEST(Scorebook, TwoGamesScoredInOneProcess) {
    Game first = Game::New();
    Game second = Game::New();
    LeagueOptions indoor;
    indoor.indoorField = true;
    Scorebook a(first);
    Scorebook b(second, indoor);
    FakeSurroundings fa;
    FakeSurroundings fb;

    fa.prompter.AnswerChooseTeam(TeamChoice::kHome);
    fa.entries.ExpectCancel(PlayKind::kKickOff);
    fb.prompter.AnswerChooseTeam(TeamChoice::kVisitor);
    fb.entries.ExpectCancel(PlayKind::kKickOff);
    ResumeGame(a, fa.world);
    ResumeGame(b, fb.world);
    EXPECT_TRUE(a.state.homeHasBall);
    EXPECT_FALSE(b.state.homeHasBall);

    fb.entries.Expect(PlayKind::kRush, [](Scorebook& book) {
        book.play.playType = play_type::kRush;
        book.play.scoreType = score_type::kTouchdown;
        return EntryResult::kOk;
    });
    b.SetKickOffPending(false);
    RecordPlay(b, fb.world, PlayKind::kRush);
    RecordTimeOut(a, fa.world, Side::kHome);

    EXPECT_EQ(first.playCount(), 1);
    EXPECT_EQ(second.playCount(), 1);
    EXPECT_TRUE(b.conversionPending());
    EXPECT_FALSE(a.conversionPending());
    EXPECT_TRUE(a.kickOffPending());
    EXPECT_EQ(second.visitorScore, 6);
    EXPECT_EQ(first.visitorScore, 0);
    EXPECT_EQ(a.halfLength(), 50);
    EXPECT_EQ(b.halfLength(), 25);
    EXPECT_EQ(TimeOutsLeft(a, Side::kHome), 2);
    EXPECT_EQ(TimeOutsLeft(b, Side::kHome), 3);
}

}  // namespace
}  // namespace tally
