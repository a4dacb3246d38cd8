// A whole game played through the engine: kick offs, drives, touchdowns and
// tries, a field goal, a safety, punts, turnovers, time-outs, quarters, the
// second half and overtime. The entries are fakes that fill the play being
// built and GameState the way the play entry dialogs do on OK.
// After every step the situation is compared with a one-line description.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/engine/field_arithmetic.h"
#include "core/engine/game_flow.h"
#include "core/model/codes.h"
#include "engine_fakes.h"

namespace tally {
namespace {

using testing::FakeSurroundings;
using Entry = testing::ScriptedEntryRunner::Entry;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

std::uint8_t HalfOf(Side side) {
    return static_cast<std::uint8_t>(side);
}

// ------------------------------------------------------------ fake entries

// Kick off, onside kick (play type 5) or punt.
Entry Kick(std::int32_t playType, YardLine kickedTo, YardLine finalSpot, std::int32_t kickResult) {
    return [=](Scorebook& b) {
        Play& p = b.play;
        GameState& s = b.state;
        p.playType = playType;
        p.homeHasBall = s.homeHasBall ? 1 : 0;
        p.quarter = s.quarter;
        p.kickSpot = kickedTo;
        s.spot = finalSpot;
        p.spotAfter = s.spot;
        if (s.spot.yard == 0) {
            p.scoreType = s.spot.side == HalfOf(s.offense()) ? score_type::kTouchdownOnRunback
                                                             : score_type::kSafetyOnRunback;
        }
        p.kickResult = kickResult;
        p.downAfter = s.down;
        p.toGoAfter = s.toGo;
        b.SetKickOffPending(false);
        return EntryResult::kOk;
    };
}

// Rush or pass.
struct Snap {
    int yards = 0;                // "Yards Made"
    std::optional<YardLine> to;   // a typed "Final Spot", which wins over the yards
    std::int32_t passResult = 0;  // pass only
    bool lostFumble = false;      // the defense's recovery box
};

Snap Gain(int yards) {
    Snap s;
    s.yards = yards;
    return s;
}
Snap Completion(int yards) {
    Snap s = Gain(yards);
    s.passResult = pass_result::kCompletion;
    return s;
}
Snap Incomplete(int yards = 0) {
    Snap s = Gain(yards);
    s.passResult = pass_result::kIncompletion;
    return s;
}
Snap Intercepted(YardLine returnedTo) {
    Snap s;
    s.to = returnedTo;
    s.passResult = pass_result::kInterception;
    return s;
}
Snap FumbleLost(int yards) {
    Snap s = Gain(yards);
    s.lostFumble = true;
    return s;
}

Entry Scrimmage(bool pass, Snap snap, Prompter& prompter) {
    return [=, &prompter](Scorebook& b) {
        Play& p = b.play;
        GameState& s = b.state;
        const bool conversion = b.conversionPending();
        p.toGoBefore = s.toGo;
        p.playType = pass ? (conversion ? play_type::kTwoPointPass : play_type::kPass)
                          : (conversion ? play_type::kTwoPointRush : play_type::kRush);
        if (!pass)
            p.rushType = rush_type::kRush;
        const bool incomplete = pass && snap.passResult == pass_result::kIncompletion;
        if (!incomplete) {
            s.spot = snap.to ? *snap.to : Advance(s.homeHasBall, s.spot, snap.yards, b.options());
        }
        p.spotAfter = s.spot;
        p.passResult = pass ? snap.passResult : 0;
        const bool intercepted = pass && snap.passResult == pass_result::kInterception;
        if (intercepted)
            p.turnoverType = turnover_type::kInterception;
        if (snap.lostFumble) {
            p.turnoverType = turnover_type::kFumble;
            p.fumbleType = fumble_type::kLost;
        }
        if (s.spot.yard == 0) {
            if (s.spot.side != HalfOf(s.offense())) {
                p.scoreType = conversion ? score_type::kTwoPointConversion : score_type::kTouchdown;
            } else if (snap.lostFumble || intercepted) {
                p.scoreType = conversion ? score_type::kDefensiveTwoPointConversion
                                         : score_type::kDefensiveTouchdown;
            } else {
                p.scoreType = score_type::kSafety;
            }
        }
        if (p.turnoverType == turnover_type::kNone) {
            const int gain = NetGain(p, b.options());
            bool first = gain > p.toGoBefore;
            if (!first && gain == p.toGoBefore) {
                first = prompter.AskYesNo("Did Play Result in First Down", "First Down?");
            }
            if (first) {
                s.down = 0;
                s.toGo = 10;
                p.firstDownType = first_down_type::kFirstDown;
            } else if (s.down >= 3) {
                p.turnoverType = turnover_type::kOnDowns;
            } else {
                s.down += 1;
                s.toGo = p.toGoBefore - gain;
            }
        }
        p.downAfter = s.down;
        p.toGoAfter = s.toGo;
        return EntryResult::kOk;
    };
}

// Field goal or extra point; a miss with an empty Final Spot.
Entry PlaceKick(bool good, std::int32_t missResult = kick_result::kWideLeft) {
    return [=](Scorebook& b) {
        Play& p = b.play;
        GameState& s = b.state;
        const bool conversion = b.conversionPending();
        p.playType = conversion ? play_type::kExtraPoint : play_type::kFieldGoal;
        if (good) {
            p.kickResult = kick_result::kGood;
            p.scoreType = conversion ? score_type::kExtraPoint : score_type::kFieldGoal;
            p.spotAfter = YardLine{0, HalfOf(Other(s.offense()))};
        } else {
            p.kickResult = missResult;
            p.spotAfter = s.spot;
        }
        p.downAfter = s.down;
        p.toGoAfter = s.toGo;
        b.SetKickOffPending(false);
        const int least = b.options().indoorField ? 15 : 20;
        if (p.playType == play_type::kFieldGoal && !good && p.spotAfter.yard < least) {
            p.spotAfter.yard = least;
            s.spot.yard = least;
        }
        return EntryResult::kOk;
    };
}

// Offensive or defensive penalty moved by its yards, with the
// resulting down (1 to 4) and to go as the dialog's edits show them.
Entry Penalty(bool offensive, std::int32_t code, int yards, int resultingDown, int resultingToGo) {
    return [=](Scorebook& b) {
        Play& p = b.play;
        GameState& s = b.state;
        p.toGoBefore = s.toGo;
        p.playType = offensive ? play_type::kOffensivePenalty : play_type::kDefensivePenalty;
        (offensive ? p.offPenalty : p.defPenalty) = code;
        s.spot = Advance(s.homeHasBall, s.spot, offensive ? -yards : yards, b.options());
        p.spotAfter = s.spot;
        s.down = resultingDown - 1;
        s.toGo = resultingToGo;
        p.toGoAfter = s.toGo;
        p.downAfter = s.down;
        if (!offensive && p.downAfter == 0)
            p.firstDownType = first_down_type::kByPenalty;
        return EntryResult::kOk;
    };
}

// ------------------------------------------------------------ steps

using Action = std::function<void(Scorebook&, FakeSurroundings&)>;

Action Record(PlayKind kind, Entry entry) {
    return [=](Scorebook& b, FakeSurroundings& f) {
        f.entries.Expect(kind, entry);
        EXPECT_EQ(RecordPlay(b, f.world, kind), RecordResult::kRecorded);
    };
}

Action Rush(Snap snap) {
    return [=](Scorebook& b, FakeSurroundings& f) {
        f.entries.Expect(PlayKind::kRush, Scrimmage(false, snap, f.prompter));
        EXPECT_EQ(RecordPlay(b, f.world, PlayKind::kRush), RecordResult::kRecorded);
    };
}

Action Pass(Snap snap) {
    return [=](Scorebook& b, FakeSurroundings& f) {
        f.entries.Expect(PlayKind::kPass, Scrimmage(true, snap, f.prompter));
        EXPECT_EQ(RecordPlay(b, f.world, PlayKind::kPass), RecordResult::kRecorded);
    };
}

// The scorer answers the first-down question before the action's entry asks it.
Action FirstDownAnswered(bool yes, Action then) {
    return [=](Scorebook& b, FakeSurroundings& f) {
        f.prompter.AnswerYesNo(yes, "Did Play Result in First Down");
        then(b, f);
    };
}

Action Refused(PlayKind kind, std::string text, std::string title) {
    return [=](Scorebook& b, FakeSurroundings& f) {
        f.prompter.ClearRecord();
        EXPECT_EQ(RecordPlay(b, f.world, kind), RecordResult::kRefused);
        ASSERT_EQ(f.prompter.asked().size(), 1u);
        EXPECT_EQ(f.prompter.asked()[0].text, text);
        EXPECT_EQ(f.prompter.asked()[0].title, title);
    };
}

Action TimeOut(Side side) {
    return [=](Scorebook& b, FakeSurroundings& f) { RecordTimeOut(b, f.world, side); };
}

Action Do(void (*operation)(Scorebook&, Surroundings&)) {
    return [=](Scorebook& b, FakeSurroundings& f) { operation(b, f.world); };
}

// "Q2 H 3&8 V42 | 7-3 | TO 3/2 | try | kick | #12": quarter label and number
// (Q or OT, shown from 1), the side with the ball, down (from 1) & to go,
// spot (half and yard), home-visitor score, time-outs left, the pending
// flags and the number of plays.
std::string Describe(const Scorebook& b) {
    const GameState& s = b.state;
    const Game& g = b.game();
    char line[160];
    std::snprintf(line, sizeof line, "%s%d %s %d&%d %s%d | %d-%d | TO %d/%d%s%s | #%d",
                  b.quarterLabel() == "Overtime" ? "OT" : "Q", s.quarter + 1,
                  s.homeHasBall ? "H" : "V", s.down + 1, s.toGo, s.spot.side == H ? "H" : "V",
                  s.spot.yard, g.homeScore, g.visitorScore, TimeOutsLeft(b, Side::kHome),
                  TimeOutsLeft(b, Side::kVisitor), b.conversionPending() ? " | try" : "",
                  b.kickOffPending() ? " | kick" : "", g.playCount());
    return line;
}

struct Step {
    const char* what;
    Action action;
    const char* expected;
};

TEST(WholeGame, PlayedThroughTheEngine) {
    using enum PlayKind;
    namespace kr = kick_result;

    const Step
        steps[] =
            {
                {"start: home kicks off, returned to the visitor 25",
                 [](Scorebook& b, FakeSurroundings& f) {
                     f.prompter.AnswerChooseTeam(TeamChoice::kHome, "Who Kicks Off in First Half?");
                     f.entries.Expect(kKickOff,
                                      Kick(play_type::kKickOff, {5, V}, {25, V}, kr::kRunback));
                     ResumeGame(b, f.world);
                     EXPECT_EQ(f.prompter.asked().back().preselected, Side::kHome);
                     EXPECT_EQ(KickDistance(b.game().plays.back(), b.options()), 60);
                     EXPECT_EQ(ReturnYards(b.game().plays.back(), b.options()), 20);
                 },
                 "Q1 V 1&10 V25 | 0-0 | TO 3/3 | #1"},
                {"visitor rush for 7", Rush(Gain(7)), "Q1 V 2&3 V32 | 0-0 | TO 3/3 | #2"},
                {"visitor pass for 20 crosses midfield", Pass(Completion(20)),
                 "Q1 V 1&10 H48 | 0-0 | TO 3/3 | #3"},
                {"visitor rush for 48: touchdown", Rush(Gain(48)),
                 "Q1 V 1&2 H2 | 0-6 | TO 3/3 | try | #4"},
                {"kick off refused during the try",
                 Refused(kKickOff, "Point After Touchdown incomplete!", "Can't Kick Off"),
                 "Q1 V 1&2 H2 | 0-6 | TO 3/3 | try | #4"},
                {"extra point good", Record(kFieldGoal, PlaceKick(true)),
                 "Q1 V 1&10 V35 | 0-7 | TO 3/3 | kick | #5"},
                {"rush refused before the kick off",
                 Refused(kRush, "Kick Off Incomplete!", "Must Kick Off"),
                 "Q1 V 1&10 V35 | 0-7 | TO 3/3 | kick | #5"},
                {"visitor kicks off: touchback",
                 Record(kKickOff, Kick(play_type::kKickOff, {0, H}, {20, H}, kr::kTouchback)),
                 "Q1 H 1&10 H20 | 0-7 | TO 3/3 | #6"},
                {"visitor time-out", TimeOut(Side::kVisitor), "Q1 H 1&10 H20 | 0-7 | TO 3/2 | #7"},
                {"home rush loses 3", Rush(Gain(-3)), "Q1 H 2&13 H17 | 0-7 | TO 3/2 | #8"},
                {"home pass incomplete", Pass(Incomplete(9)), "Q1 H 3&13 H17 | 0-7 | TO 3/2 | #9"},
                {"home punts to the visitor 30, returned to the 38",
                 Record(kPunt, Kick(play_type::kPunt, {30, V}, {38, V}, kr::kRunback)),
                 "Q1 V 1&10 V38 | 0-7 | TO 3/2 | #10"},
                {"second quarter", Do(QuarterUp), "Q2 V 1&10 V38 | 0-7 | TO 3/2 | #10"},
                {"visitor pass intercepted, returned to the home 48",
                 Pass(Intercepted(YardLine{48, H})), "Q2 H 1&10 H48 | 0-7 | TO 3/2 | #11"},
                {"home rush for exactly 10: first down? Yes",
                 FirstDownAnswered(true, Rush(Gain(10))), "Q2 H 1&10 V42 | 0-7 | TO 3/2 | #12"},
                {"defensive penalty, 5 yards",
                 Record(kDefensivePenalty, Penalty(false, 1, 5, 1, 5)),
                 "Q2 H 1&5 V37 | 0-7 | TO 3/2 | #13"},
                {"home time-out", TimeOut(Side::kHome), "Q2 H 1&5 V37 | 0-7 | TO 2/2 | #14"},
                {"home pass for 12", Pass(Completion(12)), "Q2 H 1&10 V25 | 0-7 | TO 2/2 | #15"},
                {"home rush for 2", Rush(Gain(2)), "Q2 H 2&8 V23 | 0-7 | TO 2/2 | #16"},
                {"offensive holding, 10 yards",
                 Record(kOffensivePenalty, Penalty(true, offensive_penalty::kHolding, 10, 2, 18)),
                 "Q2 H 2&18 V33 | 0-7 | TO 2/2 | #17"},
                {"down up", Do(DownUp), "Q2 H 3&18 V33 | 0-7 | TO 2/2 | #17"},
                {"down down", Do(DownDown), "Q2 H 2&18 V33 | 0-7 | TO 2/2 | #17"},
                {"home field goal from the visitor 33 is good",
                 [](Scorebook& b, FakeSurroundings& f) {
                     Record(kFieldGoal, PlaceKick(true))(b, f);
                     EXPECT_EQ(FieldGoalDistance(b.game().plays.back(), b.options()), 50);
                 },
                 "Q2 H 1&10 H35 | 3-7 | TO 2/2 | kick | #18"},
                {"the visitor recovers the home onside kick",
                 Record(kKickOff,
                        Kick(play_type::kOnsideKick, {45, H}, {45, H}, kr::kOnsideUnsuccessful)),
                 "Q2 V 1&10 H45 | 3-7 | TO 2/2 | #19"},
                {"the scorer gives the ball to the visitor",
                 [](Scorebook& b, FakeSurroundings& f) {
                     SetPossession(b, f.world, Side::kVisitor);
                 },
                 "Q2 V 1&10 H45 | 3-7 | TO 2/2 | #19"},
                {"visitor rush for 2, fumble lost", Rush(FumbleLost(2)),
                 "Q2 H 1&10 H43 | 3-7 | TO 2/2 | #20"},
                {"third quarter: the visitor kicks off the second half",
                 [](Scorebook& b, FakeSurroundings& f) {
                     f.prompter.AnswerChooseTeam(TeamChoice::kVisitor,
                                                 "Who Kicks Off in Second Half?");
                     f.entries.Expect(kKickOff,
                                      Kick(play_type::kKickOff, {10, H}, {30, H}, kr::kRunback));
                     QuarterUp(b, f.world);
                     EXPECT_EQ(f.prompter.asked().back().preselected, Side::kVisitor);
                 },
                 "Q3 H 1&10 H30 | 3-7 | TO 3/3 | #21"},
                {"home rush loses 30: safety", Rush(Gain(-30)),
                 "Q3 H 1&10 H25 | 3-9 | TO 3/3 | kick | #22"},
                {"home free kick, fair catch at the visitor 20",
                 Record(kKickOff, Kick(play_type::kKickOff, {20, V}, {20, V}, kr::kFairCatch)),
                 "Q3 V 1&10 V20 | 3-9 | TO 3/3 | #23"},
                {"visitor pass for 80: touchdown", Pass(Completion(80)),
                 "Q3 V 1&2 H2 | 3-15 | TO 3/3 | try | #24"},
                {"visitor two-point rush (the dialog asks the first-down question)",
                 FirstDownAnswered(false, Rush(Gain(2))),
                 "Q3 V 1&10 V35 | 3-17 | TO 3/3 | kick | #25"},
                {"fourth quarter", Do(QuarterUp), "Q4 V 1&10 V35 | 3-17 | TO 3/3 | kick | #25"},
                {"visitor kick off returned for a touchdown",
                 Record(kKickOff, Kick(play_type::kKickOff, {5, H}, {0, V}, kr::kRunback)),
                 "Q4 H 1&10 V2 | 9-17 | TO 3/3 | try | #26"},
                {"home two-point pass intercepted and returned: defensive conversion",
                 Pass(Intercepted(YardLine{0, H})), "Q4 H 1&10 H35 | 9-19 | TO 3/3 | kick | #27"},
                {"home kicks off, returned to the visitor 30",
                 Record(kKickOff, Kick(play_type::kKickOff, {10, V}, {30, V}, kr::kRunback)),
                 "Q4 V 1&10 V30 | 9-19 | TO 3/3 | #28"},
                {"visitor time-out", TimeOut(Side::kVisitor),
                 "Q4 V 1&10 V30 | 9-19 | TO 3/2 | #29"},
                {"visitor time-out", TimeOut(Side::kVisitor),
                 "Q4 V 1&10 V30 | 9-19 | TO 3/1 | #30"},
                {"visitor time-out", TimeOut(Side::kVisitor),
                 "Q4 V 1&10 V30 | 9-19 | TO 3/0 | #31"},
                {"visitor time-out with none left", TimeOut(Side::kVisitor),
                 "Q4 V 1&10 V30 | 9-19 | TO 3/-1 | #32"},
                {"visitor rush for 1", Rush(Gain(1)), "Q4 V 2&9 V31 | 9-19 | TO 3/-1 | #33"},
                {"visitor pass incomplete", Pass(Incomplete()),
                 "Q4 V 3&9 V31 | 9-19 | TO 3/-1 | #34"},
                {"visitor rush for 2", Rush(Gain(2)), "Q4 V 4&7 V33 | 9-19 | TO 3/-1 | #35"},
                {"visitor rush for 3 on fourth down: turnover on downs", Rush(Gain(3)),
                 "Q4 H 1&10 V36 | 9-19 | TO 3/-1 | #36"},
                {"overtime", Do(QuarterUp), "OT5 H 1&10 V36 | 9-19 | TO 3/3 | #36"},
                {"home field goal from the visitor 36 misses",
                 [](Scorebook& b, FakeSurroundings& f) {
                     Record(kFieldGoal, PlaceKick(false))(b, f);
                     EXPECT_EQ(FieldGoalDistance(b.game().plays.back(), b.options()), 53);
                 },
                 "OT5 V 1&10 V36 | 9-19 | TO 3/3 | #37"},
                {"home time-out in overtime", TimeOut(Side::kHome),
                 "OT5 V 1&10 V36 | 9-19 | TO 2/3 | #38"},
                {"visitor rush for 14 ends at midfield", Rush(Gain(14)),
                 "OT5 V 1&10 V50 | 9-19 | TO 2/3 | #39"},
            };

    Game game = Game::New();
    Scorebook book(game);
    FakeSurroundings fakes;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action(book, fakes);
        EXPECT_EQ(Describe(book), step.expected);
        EXPECT_EQ(book.conversionCaptions(), book.conversionPending());
        EXPECT_EQ(fakes.prompter.pendingAnswers(), 0u);
        EXPECT_EQ(fakes.entries.pending(), 0u);
        if (::testing::Test::HasFailure())
            break;  // later steps build on this one
    }

    // The cues: one click for each quarter and down button, 604 for each
    // penalty, 603 for each time-out.
    int clicks = 0, penalties = 0, timeOuts = 0;
    for (int cue : fakes.sound.cues) {
        clicks += cue == 601;
        penalties += cue == 604;
        timeOuts += cue == 603;
    }
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(penalties, 2);
    EXPECT_EQ(timeOuts, 7);
    EXPECT_EQ(game.savedSpot, book.state.spot);

    // Saved and resumed, the game comes back in the same situation.
    PrepareSave(book);
    EXPECT_EQ(game.quarter, 4);
    Game reopened = game;
    Scorebook resumed(reopened);
    FakeSurroundings quiet;
    ResumeGame(resumed, quiet.world);
    EXPECT_EQ(resumed.state, book.state);
    EXPECT_EQ(Describe(resumed), Describe(book));
    EXPECT_TRUE(quiet.prompter.asked().empty());
}

}  // namespace
}  // namespace tally
