// Replaying logs through the entry forms and the engine, on two small teams
// written to a temporary folder: what the plays record, and every fault that
// stops a replay at its line.
#include "core/log/log_replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log/log_error.h"
#include "core/log/log_explain.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/model/codes.h"
#include "core/model/team_file.h"
#include "engine_printers.h"
#include "temp_dir.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

Player Named(const char* name, std::int32_t number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    return p;
}

// What holds under every rule set: a row's situation after its lines.
struct EveryRuleSetCase {
    const char* lines;
    const char* situation;  // how the situation starts
};

class LogReplayTest : public ::testing::Test {
  protected:
    LogReplayTest() {
        Team home;
        home.name.Set("Ravens");
        home.starterQuarterback.Set("Lucan Brannock");
        home.starterKicker.Set("Yannick Lockhart");
        for (const Player& p :
             {Named("Lucan Brannock", 24), Named("Marek Eastwick", 6), Named("Aldo Redfern", 83),
              Named("Yannick Lockhart", 8), Named("Bram Northcott", Player::kDoubleZero)}) {
            home.Add(p);
        }
        home.path = dir.File("ravens.tem");
        Team visitor;
        visitor.name.Set("Otters");
        visitor.starterKicker.Set("Oskar Fitch");
        for (const Player& p :
             {Named("Cale Dunmore", 91), Named("Kellan Oakes", 2), Named("Oskar Fitch", 46),
              Named("Ivo Vexley", 68), Named("Fenn Vexley", 64), Named("Pax Merriman", 64)}) {
            visitor.Add(p);
        }
        visitor.path = dir.File("otters.tem");
        EXPECT_TRUE(SaveTeamFile(home));
        EXPECT_TRUE(SaveTeamFile(visitor));
    }

    ReplayedGame Replay(const std::string& actions, ReplayObserver* observer = nullptr) {
        const ScorersLog log = ParseScorersLog(
            "game date=10/3/2026 time=13:30\nhome ravens.tem\nvisitor otters.tem\n" + actions);
        return ReplayScorersLog(log, dir.path(), observer);
    }

    // The situation after the last line of `actions`, replayed under the rule set `rules`.
    std::string SituationUnder(RuleSet rules, const std::string& actions) {
        struct Last : ReplayObserver {
            void LineDone(const LogLine&, const Scorebook& book,
                          std::optional<std::size_t>) override {
                situation = DescribeSituation(book);
            }
            std::string situation;
        } last;
        const std::string league = "league rules=" + std::string(RuleSetWord(rules)) + "\n";
        Replay(league + actions, &last);
        return last.situation;
    }

    // Each row replayed under each rule set.
    void ExpectUnderEveryRuleSet(std::span<const EveryRuleSetCase> cases) {
        for (const EveryRuleSetCase& c : cases) {
            for (const RuleSet rules : kRuleSets) {
                EXPECT_THAT(SituationUnder(rules, c.lines), ::testing::StartsWith(c.situation))
                    << c.lines << "under " << RuleSetWord(rules);
            }
        }
    }

    // The opening: the visitor kicks off to the Ravens' 25 (lines 4 and 5).
    static constexpr const char* kOpening =
        "start kicking=visitor\n"
        "kick-off returner=6 kicked-to=H5 to=H25 clock=15:00\n";

    testing::TempDir dir;
};

TEST_F(LogReplayTest, ReplaysPlaysThroughTheForms) {
    const ReplayedGame r = Replay(std::string(kOpening) +
                                  "rush rusher=6 yards=10 first-down=yes tackler=68\n"
                                  "pass receiver=\"Aldo Redfern\" at=V40 to=V30 tackler=-\n"
                                  "time-out visitor\n"
                                  "offensive-penalty penalty=holding/illegal-use-of-hands on=83\n");
    const Game& g = r.game;
    EXPECT_EQ(g.header.homeName, "Ravens");
    EXPECT_EQ(g.header.hour, 13);
    ASSERT_EQ(g.plays.size(), 5u);

    const Play& kick = g.plays[0];
    EXPECT_EQ(kick.playType, play_type::kKickOff);
    EXPECT_EQ(kick.homeHasBall, 0);
    EXPECT_EQ(kick.players[kPasserSlot].name, "Oskar Fitch");  // the starting kicker
    EXPECT_EQ(kick.players[kRusherSlot].name, "Marek Eastwick");
    EXPECT_EQ(kick.kickSpot, (YardLine{5, H}));
    EXPECT_EQ(kick.spotAfter, (YardLine{25, H}));
    EXPECT_EQ(kick.clockMinutes, 15);

    // Ten yards on first and 10: the first-down question, answered Yes.
    const Play& rush = g.plays[1];
    EXPECT_EQ(rush.spotAfter, (YardLine{35, H}));
    EXPECT_EQ(rush.firstDownType, first_down_type::kFirstDown);
    EXPECT_EQ(rush.players[kTacklerSlot].name, "Ivo Vexley");
    EXPECT_EQ(rush.players[kPasserSlot].name, "Lucan Brannock");

    const Play& pass = g.plays[2];
    EXPECT_EQ(pass.passResult, pass_result::kCompletion);
    EXPECT_EQ(pass.kickSpot, (YardLine{40, V}));
    EXPECT_EQ(pass.spotAfter, (YardLine{30, V}));
    EXPECT_EQ(pass.players[kRusherSlot].number, 83);
    EXPECT_TRUE(pass.players[kTacklerSlot].IsEmptySlot());

    EXPECT_EQ(g.plays[3].playType, play_type::kVisitorTimeOut);
    const Play& penalty = g.plays[4];
    EXPECT_EQ(penalty.offPenalty, offensive_penalty::kHolding);
    EXPECT_EQ(penalty.spotAfter, (YardLine{40, V}));  // ten yards back
    EXPECT_EQ(penalty.toGoAfter, 20);
    EXPECT_EQ(penalty.players[kRusherSlot].name, "Aldo Redfern");
}

TEST_F(LogReplayTest, EditsDeletesAndInsertsEarlierPlays) {
    const ReplayedGame r = Replay(std::string(kOpening) +
                                  "rush rusher=6 yards=4\n"  // play 2
                                  "rush rusher=6 yards=3\n"  // play 3
                                  "edit 2 rusher=83 code=sweep\n"
                                  "insert after 2 play=pass\n"
                                  "pass receiver=83 result=incomplete\n"
                                  "insert before 1 play=home-time-out\n"
                                  "delete 5\n");
    const Game& g = r.game;
    ASSERT_EQ(g.plays.size(), 4u);
    EXPECT_EQ(g.plays[0].playType, play_type::kHomeTimeOut);
    EXPECT_EQ(g.plays[1].playType, play_type::kKickOff);
    EXPECT_EQ(g.plays[2].players[kRusherSlot].name, "Aldo Redfern");
    EXPECT_EQ(g.plays[2].rushType, rush_type::kSweep);
    EXPECT_EQ(g.plays[3].passResult, pass_result::kIncompletion);
    EXPECT_EQ(g.plays[3].spotBefore, (YardLine{29, H}));  // from the end of play 2
}

// The situation the scoring form shows after the last line replayed.
struct LastSituation : ReplayObserver {
    void LineDone(const LogLine&, const Scorebook& book, std::optional<std::size_t>) override {
        text = DescribeSituation(book);
    }
    std::string text;
};

// Deleting the last play goes back to the situation the play before it left,
// whatever that play was: the one shown before the deleted play was entered.
TEST_F(LogReplayTest, DeletingTheLastPlayGoesBackToTheSituationBeforeIt) {
    struct Case {
        const char* before;  // after the opening: its last play is the one before the deleted
        const char* last;    // the play deleted
    };
    const char* punt = "punt returner=2 punted-to=V30 to=V35 clock=12:00\n";
    const char* kickOff = "kick-off result=touchback clock=11:00\n";
    const Case cases[] = {
        {"", punt},  // the opening kick off
        {"rush rusher=6 yards=4\n", punt},
        {"pass receiver=83 result=incomplete\n", punt},
        {"rush rusher=6 yards=4\noffensive-penalty penalty=delay-of-game\n", punt},
        {"rush rusher=6 yards=4\ndefensive-penalty penalty=offside on=68\n", punt},
        {"rush rusher=6 yards=4\ntime-out home\n", punt},
        {"rush rusher=6 yards=4\ntime-out visitor\n", punt},
        {punt, "punt returner=6 punted-to=H30 to=H35 clock=11:00\n"},
        {"ball-on V20\nfield-goal result=short clock=12:00\n",
         "punt returner=6 punted-to=H30 to=H35 clock=11:00\n"},
        {"ball-on V20\nfield-goal\n", kickOff},
        {"ball-on V20\nfield-goal\nkick-off onside=successful kicked-to=V45 to=V45 clock=12:00\n",
         punt},
        {"rush rusher=6 to=VG\n", "extra-point\n"},
        {"rush rusher=6 to=VG\nextra-point\n", kickOff},
        {"rush rusher=6 to=VG\nrush rusher=6 yards=1\n", kickOff},
        {"rush rusher=6 to=VG\npass receiver=83 result=incomplete\n", kickOff},
        // What was due goes on past a penalty or a time-out.
        {"rush rusher=6 to=VG\ndefensive-penalty penalty=offside on=68\n", "extra-point\n"},
        {"rush rusher=6 to=VG\ntime-out visitor\n", "extra-point\n"},
        {"ball-on V20\nfield-goal\noffensive-penalty penalty=delay-of-game\n", kickOff},
        {"ball-on V20\nfield-goal\ntime-out home\n", kickOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + c.last);
        try {
            LastSituation before;
            Replay(std::string(kOpening) + c.before, &before);
            const std::string entered = std::string(kOpening) + c.before + c.last;
            const std::size_t plays = Replay(entered).game.plays.size();
            LastSituation after;
            Replay(entered + "delete " + std::to_string(plays) + "\n", &after);
            EXPECT_EQ(after.text, before.text);
        } catch (const LogError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A play inserted into the game is recorded as if it had been entered right
// after the play before it, whatever the situation at the end of the game.
TEST_F(LogReplayTest, InsertedPlayStartsFromTheSituationWhereItStands) {
    struct Case {
        std::string before;  // after the opening: the new play goes after its last play
        std::string tail;    // the plays entered after it, then the insert
        std::string where;   // the insert line's "after" its last play or "before" the next
    };
    const std::string touchdown = "rush rusher=6 to=VG\n";
    const std::string punt = "punt returner=2 punted-to=V30 to=V35 clock=12:00\n";
    const Case cases[] = {
        {"", touchdown, "after"},
        {"rush rusher=6 yards=4\n", touchdown, "after"},
        {"pass receiver=83 result=incomplete\n", "rush rusher=6 yards=2\n" + touchdown, "before"},
        {"rush rusher=6 yards=4\noffensive-penalty penalty=delay-of-game\n", touchdown, "after"},
        {"rush rusher=6 yards=4\ndefensive-penalty penalty=offside on=68\n", touchdown, "after"},
        {"rush rusher=6 yards=4\ntime-out home\n", "rush rusher=6 yards=2\n" + touchdown, "before"},
        {"rush rusher=6 yards=4\ntime-out visitor\n", touchdown, "after"},
        {punt + "punt returner=6 punted-to=H30 to=H35 clock=11:00\n", touchdown, "after"},
        {"rush rusher=6 to=VG\n", "rush rusher=6 yards=1\n", "after"},
        {"rush rusher=6 to=VG\noffensive-penalty penalty=delay-of-game\n",
         "pass receiver=83 result=incomplete\n", "after"},
    };
    const char* inserted = "pass receiver=83 result=incomplete\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.tail + c.where);
        try {
            const std::string start = kOpening + c.before;
            const std::size_t at = Replay(start).game.plays.size();
            const Game entered = Replay(start + inserted).game;
            const std::string select = std::to_string(c.where == "after" ? at : at + 1);
            const Game edited = Replay(start + c.tail + "insert " + c.where + " " + select +
                                       " play=pass\n" + inserted)
                                    .game;
            ASSERT_GT(edited.plays.size(), at);
            EXPECT_EQ(edited.plays[at], entered.plays[at]);
        } catch (const LogError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(LogReplayTest, InsertedExtraPointIsWrittenAsOne) {
    // The insert sets the try for the entry only: the kick is an extra-point
    // there, and a field-goal again afterwards.
    const ReplayedGame r = Replay(std::string(kOpening) +
                                  "rush rusher=6 yards=4\n"
                                  "rush rusher=6 yards=3\n"
                                  "insert after 1 play=extra-point\n"
                                  "extra-point result=wide-left\n"
                                  "field-goal result=good\n");
    ASSERT_EQ(r.game.plays.size(), 5u);
    EXPECT_EQ(r.game.plays[1].playType, play_type::kExtraPoint);
    EXPECT_EQ(r.game.plays[1].kickResult, kick_result::kWideLeft);
    EXPECT_EQ(r.game.plays[4].playType, play_type::kFieldGoal);
    EXPECT_EQ(r.game.plays[4].scoreType, score_type::kFieldGoal);
}

TEST_F(LogReplayTest, SecondHalfQuestionOpensTheKickOffOnTheNextLine) {
    struct Recorder : ReplayObserver {
        void LineDone(const LogLine& line, const Scorebook& book,
                      std::optional<std::size_t> play) override {
            text += ExplainLogLine(line, book, play);
        }
        std::string text;
    } recorder;
    const ReplayedGame r = Replay(std::string(kOpening) +
                                      "quarter up\n"
                                      "quarter up kicking=home\n"
                                      "kick-off result=touchback clock=15:00\n",
                                  &recorder);
    ASSERT_EQ(r.game.plays.size(), 2u);
    EXPECT_EQ(r.game.plays[1].quarter, 2);
    EXPECT_EQ(r.game.plays[1].players[kPasserSlot].name, "Yannick Lockhart");
    EXPECT_NE(recorder.text.find("7: quarter up kicking=home\n"
                                 "    Ravens ball on H35, 1st and 10, 3rd quarter, Ravens 0 "
                                 "Otters 0, kick off due\n"
                                 "8: kick-off result=touchback clock=15:00\n"
                                 "    play 2: 3rd Q, H, Yannick Lockhart kicks off for Ravens\n"
                                 "    Otters ball on V20, 1st and 10, 3rd quarter, Ravens 0 "
                                 "Otters 0\n"),
              std::string::npos)
        << recorder.text;
}

TEST_F(LogReplayTest, ArrowsPossessionBallOnAndToGoChangeOnlyTheSituation) {
    struct Last : ReplayObserver {
        void LineDone(const LogLine&, const Scorebook& book, std::optional<std::size_t>) override {
            situation = DescribeSituation(book);
        }
        std::string situation;
    };
    struct Case {
        const char* lines;
        const char* situation;
    };
    const Case cases[] = {
        {"down up\ndown up\n", "Ravens ball on H25, 3rd and 10, 1st quarter, Ravens 0 Otters 0"},
        {"down down\n", "Ravens ball on H25, 1st and 10, 1st quarter, Ravens 0 Otters 0"},
        {"possession visitor\n", "Otters ball on H25, 1st and 10, 1st quarter, Ravens 0 Otters 0"},
        {"ball-on V45\n", "Ravens ball on V45, 1st and 10, 1st quarter, Ravens 0 Otters 0"},
        {"ball-on G\n", "Ravens ball on HG, 1st and 10, 1st quarter, Ravens 0 Otters 0"},
        {"ball-on V75\n", "Ravens ball on V50, 1st and 10, 1st quarter, Ravens 0 Otters 0"},
        {"to-go 75\n", "Ravens ball on H25, 1st and 50, 1st quarter, Ravens 0 Otters 0"},
        // Cancelling the second-half question still sets first and 10 at the kick-off line.
        {"quarter up\nquarter up kicking=cancel\nquarter up\nquarter up\n",
         "Ravens ball on H35, 1st and 10, OT1, Ravens 0 Otters 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Last last;
        const ReplayedGame r = Replay(std::string(kOpening) + c.lines, &last);
        EXPECT_EQ(r.game.plays.size(), 1u);
        EXPECT_EQ(last.situation, c.situation);
    }
}

// Inside the ten a first down is first and goal, however it was gained; the
// situation after the last line, from the opening's Ravens ball on their 25.
TEST_F(LogReplayTest, FirstDownInsideTheTenIsFirstAndGoal) {
    struct Last : ReplayObserver {
        void LineDone(const LogLine&, const Scorebook& book, std::optional<std::size_t>) override {
            situation = DescribeSituation(book);
            firstDownType = book.game().plays.empty() ? -1 : book.game().plays.back().firstDownType;
        }
        std::string situation;
        std::int32_t firstDownType = -1;
    };
    struct Case {
        const char* lines;
        const char* situation;
        std::int32_t firstDownType;  // of the last play
    };
    const Case cases[] = {
        {"ball-on V20\npass receiver=83 to=V6\n",
         "Ravens ball on V6, 1st and 6, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kFirstDown},
        {"ball-on V22\npass receiver=83 to=V10\n",
         "Ravens ball on V10, 1st and 10, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kFirstDown},
        // Short of the goal inside the ten: no question, the rest of the way to go.
        {"ball-on V20\npass receiver=83 to=V6\nrush rusher=6 to=V4\n",
         "Ravens ball on V4, 2nd and 4, 1st quarter, Ravens 0 Otters 0", first_down_type::kNone},
        {"ball-on V20\npass receiver=83 to=V6\nrush rusher=6 to=V9\n",
         "Ravens ball on V9, 2nd and 9, 1st quarter, Ravens 0 Otters 0", first_down_type::kNone},
        {"ball-on V13\ndefensive-penalty penalty=holding/illegaluseofhands on=68\n",
         "Ravens ball on V8, 1st and 8, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kByPenalty},
        // A distance typed past the goal line on a first down is cut to the goal.
        {"ball-on V13\ndefensive-penalty penalty=offside on=68 to=V8 down=1 to-go=10\n",
         "Ravens ball on V8, 1st and 8, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kByPenalty},
        {"punt returner=2 punted-to=V20 to=H7 clock=12:00\n",
         "Otters ball on H7, 1st and 7, 1st quarter, Ravens 0 Otters 0", first_down_type::kNone},
        {"pass result=interception interceptor=68 at=V30 to=H4 clock=12:00\n",
         "Otters ball on H4, 1st and 4, 1st quarter, Ravens 0 Otters 0", first_down_type::kNone},
        {"ball-on V30\nfield-goal result=blocked blocker=68 to=H5 clock=12:00\n",
         "Otters ball on H5, 1st and 5, 1st quarter, Ravens 0 Otters 0", first_down_type::kNone},
        // The 50-yard field: the opening leaves the Ravens at midfield.
        {"league indoor=yes\nball-on V20\npass receiver=83 to=V6\n",
         "Ravens ball on V6, 1st and 6, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kFirstDown},
        {"league indoor=yes\npass receiver=83 to=V10\n",
         "Ravens ball on V10, 1st and 10, 1st quarter, Ravens 0 Otters 0",
         first_down_type::kFirstDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Last last;
        std::string lines = c.lines;
        std::string league;
        if (lines.starts_with("league")) {
            league = lines.substr(0, lines.find('\n') + 1);
            lines.erase(0, league.size());
        }
        Replay(league + kOpening + lines, &last);
        EXPECT_EQ(last.situation, c.situation);
        EXPECT_EQ(last.firstDownType, c.firstDownType);
    }
}

// The league's touch-back line is where Touch Back puts the ball; the 50-yard
// field keeps its 15. The league line the journal writes gives it back.
TEST_F(LogReplayTest, TouchBackComesOutToTheLeaguesLine) {
    LeagueOptions thirty;
    thirty.kickOffTouchBackTo = 30;
    struct Case {
        std::string league;
        YardLine spot;
    };
    const Case cases[] = {{"", {20, H}},
                          {LeagueLogLine(thirty) + "\n", {30, H}},
                          {"league indoor=yes touch-back=35\n", {15, H}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        const ReplayedGame r =
            Replay(c.league + "start kicking=visitor\nkick-off result=touchback clock=15:00\n");
        ASSERT_EQ(r.game.plays.size(), 1u);
        EXPECT_EQ(r.game.plays[0].spotAfter, c.spot);
    }
}

// The league line the journal writes gives back every option of each rule set,
// one changed on its own included; rules= fills first and the keys after it
// change what it filled.
TEST_F(LogReplayTest, TheLeagueLineRoundTripsTheRuleSet) {
    for (const RuleSet rules : kRuleSets) {
        LeagueOptions options;
        options.ApplyRuleSet(rules);
        options.overtimeFrom = 15;
        options.firstDownFouls = FoulSet{4, 13};
        EXPECT_EQ(Replay(LeagueLogLine(options) + "\n").options, options) << RuleSetWord(rules);
    }
    LeagueOptions college;
    college.ApplyRuleSet(RuleSet::kCollege);
    college.tryFrom = 2;
    college.firstDownFouls = FoulSet{};
    EXPECT_EQ(Replay("league rules=college try=2 first-downs=none\n").options, college);
    try {
        Replay("league first-downs=4,,5\n");
        ADD_FAILURE() << "a damaged list of codes was taken";
    } catch (const LogError& e) {
        EXPECT_EQ(e.line(), 4);
    }
}

// The try after a touchdown is placed at the rule set's yard line.
TEST_F(LogReplayTest, TheTryIsAtTheRuleSetsYardLine) {
    const std::pair<RuleSet, const char*> cases[] = {
        {RuleSet::kClassic, "Ravens ball on V2, 1st and 2"},
        {RuleSet::kHighSchool, "Ravens ball on V3, 1st and 3"},
        {RuleSet::kCollege, "Ravens ball on V3, 1st and 3"},
        {RuleSet::kProfessional, "Ravens ball on V2, 1st and 2"},
    };
    for (const auto& [rules, situation] : cases) {
        EXPECT_THAT(SituationUnder(rules, std::string(kOpening) + "pass receiver=83 to=VG\n"),
                    ::testing::StartsWith(situation))
            << RuleSetWord(rules);
    }
}

// Which defensive fouls bring an automatic first down, by rule set: each foul
// on first and 30 from the Ravens' 25, its yards falling short of the distance.
TEST_F(LogReplayTest, AutomaticFirstDownsFollowTheRuleSet) {
    struct Case {
        const char* penalty;
        const char* spot;       // after the foul's yards
        const char* shortOf;    // the distance left without an automatic first down
        const char* automatic;  // the rule sets that give one: C H K P
    };
    const Case cases[] = {
        {"pass-interference", "H40", "15", "KP"},
        {"holding/illegaluseofhands", "H30", "25", "CKP"},
        {"roughing-the-passer", "H40", "15", "CHKP"},
        {"roughing-the-kicker", "H40", "15", "CHKP"},
        {"unnecessary-roughness", "H40", "15", "KP"},
        {"unsportsmanlike-conduct", "H40", "15", "P"},
        {"tripping", "H35", "20", "KP"},
        {"offside", "H30", "25", ""},
    };
    const std::pair<RuleSet, char> sets[] = {{RuleSet::kClassic, 'C'},
                                             {RuleSet::kHighSchool, 'H'},
                                             {RuleSet::kCollege, 'K'},
                                             {RuleSet::kProfessional, 'P'}};
    for (const Case& c : cases) {
        for (const auto& [rules, letter] : sets) {
            const bool automatic = std::string_view(c.automatic).find(letter) != std::string::npos;
            const std::string expected = std::string("Ravens ball on ") + c.spot + ", 1st and " +
                                         (automatic ? "10" : c.shortOf);
            EXPECT_THAT(SituationUnder(rules, std::string(kOpening) + "to-go 30\n" +
                                                  "defensive-penalty before-series=no penalty=" +
                                                  c.penalty + "\n"),
                        ::testing::StartsWith(expected))
                << c.penalty << " under " << RuleSetWord(rules);
        }
    }
}

// An onside kick the receivers recover gives them first and 10 where they
// recovered it, unless the kicking team took it back on a fumble.
TEST_F(LogReplayTest, AnUnsuccessfulOnsideKickGivesTheReceiversTheBall) {
    const EveryRuleSetCase cases[] = {
        {"start kicking=visitor\n"
         "kick-off onside=unsuccessful kicked-to=V46 returner=6 clock=15:00\n",
         "Ravens ball on V46, 1st and 10"},
        {"start kicking=visitor\n"
         "kick-off onside=unsuccessful kicked-to=V46 recovery=home recoverer=6 clock=15:00\n",
         "Ravens ball on V46, 1st and 10"},
        {"start kicking=visitor\n"
         "kick-off onside=unsuccessful kicked-to=V46 returner=6 recovery=visitor recoverer=91 "
         "clock=15:00\n",
         "Otters ball on V46, 1st and 10"},
        {"start kicking=visitor\nkick-off onside=successful kicked-to=V46 clock=15:00\n",
         "Otters ball on V46, 1st and 10"},
    };
    ExpectUnderEveryRuleSet(cases);
}

// A foul after the play before ended the series (the opening kick off, a first
// down) starts the new series from the enforced spot: proposed for a return
// foul after a kick and a personal foul after a first down, not for a foul of
// the ready-for-play or of the next down, and the scorer's answer stands.
TEST_F(LogReplayTest, AFoulBetweenSeriesStartsTheNewSeriesFromTheEnforcedSpot) {
    const std::string opening = kOpening;
    const std::string cases[][2] = {
        {opening + "offensive-penalty penalty=holding/illegal-use-of-hands\n",
         "Ravens ball on H15, 1st and 10"},
        {opening + "offensive-penalty before-series=no penalty=holding/illegal-use-of-hands\n",
         "Ravens ball on H15, 1st and 20"},
        {opening + "offensive-penalty penalty=false-start\n", "Ravens ball on H20, 1st and 15"},
        {opening + "rush rusher=6 yards=12 tackler=68\n"
                   "offensive-penalty penalty=unnecessary-roughness\n",
         "Ravens ball on H22, 1st and 10"},
        // After a first down a clipping or a defensive holding comes in the next down.
        {opening + "rush rusher=6 yards=12 tackler=68\noffensive-penalty penalty=clipping\n",
         "Ravens ball on H22, 1st and 25"},
        {opening + "rush rusher=6 yards=12 tackler=68\n"
                   "defensive-penalty penalty=holding/illegaluseofhands before-series=yes\n",
         "Ravens ball on H42, 1st and 10"},
        // A time-out since the first down: the series has begun.
        {opening + "rush rusher=6 yards=12 tackler=68\ntime-out home\n"
                   "offensive-penalty penalty=unnecessary-roughness\n",
         "Ravens ball on H22, 1st and 25"},
        {opening + "rush rusher=6 yards=12 tackler=68\ndefensive-penalty penalty=offside\n",
         "Ravens ball on H42, 1st and 5"},
        {opening + "rush rusher=6 yards=2 tackler=68\noffensive-penalty penalty=clipping\n",
         "Ravens ball on H12, 2nd and 23"},
    };
    std::vector<EveryRuleSetCase> table;
    for (const auto& [lines, situation] : cases) {
        table.push_back({lines.c_str(), situation.c_str()});
    }
    ExpectUnderEveryRuleSet(table);
}

// The resulting distance follows the yards enforced, half the distance or a
// typed spot, not the foul's usual yards; a typed distance stands.
TEST_F(LogReplayTest, TheDistanceFollowsTheYardsEnforced) {
    const std::string rush = std::string(kOpening) + "rush rusher=6 yards=2 tackler=68\n";
    const std::string cases[][2] = {
        {rush + "ball-on H8\noffensive-penalty penalty=holding/illegal-use-of-hands yards=4\n",
         "Ravens ball on H4, 2nd and 12"},
        {rush + "offensive-penalty penalty=holding/illegal-use-of-hands to=H22\n",
         "Ravens ball on H22, 2nd and 13"},
        {rush + "offensive-penalty penalty=holding/illegal-use-of-hands to=H22 to-go=20\n",
         "Ravens ball on H22, 2nd and 20"},
        {rush + "defensive-penalty penalty=offside to=H29\n", "Ravens ball on H29, 2nd and 6"},
        {rush + "defensive-penalty penalty=offside yards=3\n", "Ravens ball on H30, 2nd and 5"},
    };
    std::vector<EveryRuleSetCase> table;
    for (const auto& [lines, situation] : cases) {
        table.push_back({lines.c_str(), situation.c_str()});
    }
    ExpectUnderEveryRuleSet(table);
}

// How Quarter Up into overtime starts it, by rule set, and a placed-ball
// period's second series and next period.
TEST_F(LogReplayTest, OvertimeStartsAsTheRuleSetSays) {
    const std::string regulation =
        std::string(kOpening) + "quarter up\nquarter up kicking=cancel\nquarter up\n";
    struct Case {
        RuleSet rules;
        std::string lines;
        const char* situation;
    };
    const Case cases[] = {
        {RuleSet::kClassic, regulation + "quarter up\n", "Ravens ball on H35, 1st and 10, OT1"},
        {RuleSet::kProfessional,
         regulation + "quarter up kicking=visitor\n"
                      "kick-off returner=6 kicked-to=H5 to=H30 clock=15:00\n",
         "Ravens ball on H30, 1st and 10, OT1, Ravens 0 Otters 0"},
        {RuleSet::kCollege, regulation + "quarter up kicking=home\n",
         "Ravens ball on V25, 1st and 10, OT1, Ravens 0 Otters 0"},
        {RuleSet::kHighSchool, regulation + "quarter up kicking=visitor\n",
         "Otters ball on H10, 1st and 10, OT1, Ravens 0 Otters 0"},
        // The first team's field goal: the other team's series, no kick off.
        {RuleSet::kCollege, regulation + "quarter up kicking=home\nfield-goal result=good\n",
         "Otters ball on H25, 1st and 10, OT1, Ravens 3 Otters 0"},
        // A turnover hands the ball over at the overtime line, not where it changed hands.
        {RuleSet::kCollege,
         regulation + "quarter up kicking=home\n"
                      "pass result=interception interceptor=68 at=V10 to=V20 clock=-\n",
         "Otters ball on H25, 1st and 10, OT1"},
        // The next period: the other team first, without a question.
        {RuleSet::kHighSchool,
         regulation + "quarter up kicking=home\nfield-goal result=good\nquarter up\n",
         "Otters ball on H10, 1st and 10, OT2"},
        // A touchdown's try comes first, then the other team's series.
        {RuleSet::kCollege,
         regulation + "quarter up kicking=home\npass receiver=83 to=VG\nextra-point\n",
         "Otters ball on H25, 1st and 10, OT1, Ravens 7 Otters 0"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(SituationUnder(c.rules, c.lines), ::testing::StartsWith(c.situation))
            << c.lines << "under " << RuleSetWord(c.rules);
    }
    // Worked out again from the plays (a correction, a resumed game), a score
    // in a placed-ball period still leaves no kick off due.
    EXPECT_EQ(SituationUnder(RuleSet::kCollege, regulation + "quarter up kicking=home\n"
                                                             "field-goal result=good\n"
                                                             "rush rusher=2 yards=3 tackler=6\n"
                                                             "delete 3\n"),
              "Otters ball on H25, 1st and 10, OT1, Ravens 3 Otters 0");
}

TEST_F(LogReplayTest, StopsAtTheLineThatCannotBeReplayed) {
    struct Case {
        const char* actions;  // after the top lines (1 to 3)
        const char* error;
    };
    const Case cases[] = {
        {"start\n", "line 4: unanswered question \"Who Kicks Off in First Half?\""},
        {"start kicking=home\n", "line 4: the kick-off entry opens here, but the log ends"},
        {"start kicking=home\nrush rusher=6\n",
         "line 5: the kick-off entry is open: expected a kick-off line"},
        {"start kicking=home\nkick-off result=touchback\n",
         "line 5: unanswered question \"Record Time\""},
        {"start kicking=home\nkick-off cancel\nrush rusher=6\n",
         "line 6: \"Kick Off Incomplete!\" (Must Kick Off)"},
        {"start kicking=visitor\nkick-off returner=77 clock=1:00\n",
         "line 5: no player numbered 77 on the Ravens roster"},
        {"start kicking=visitor\nkick-off returner=\"Nobody Here\" clock=1:00\n",
         "line 5: no player named \"Nobody Here\" on the Ravens roster"},
        {"start kicking=visitor\nkick-off returner=00 clock=1:00\n",
         "line 5: number 00 cannot be typed; name the player instead"},
        {"start kicking=home\nkick-off tackler=64 to=V30 clock=1:00\n",
         "line 5: no player numbered 64 on the Ravens roster"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nrush tackler=64\n",
         "line 6: \"Select Tackler from Drop Down List\" (Number 64 is Duplicated in Roster)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00 rekick=no\n",
         "line 5: rekick=no answers a question that was not asked"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nrush yards=3 clock=2:00\n",
         "line 6: clock=2:00 answers a question that was not asked"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nrush yards=10\n",
         "line 6: unanswered question \"Did Play Result in First Down\" (First Down?)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nextra-point\n",
         "line 6: no try for point is due: the kick is a field-goal"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nfield-goal\nfield-goal\n",
         "line 7: \"Kick Off Incomplete!\" (Must Kick Off)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nrush type=dive\n",
         "line 6: \"dive\" names no rush description"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nrush recoverer=68\n",
         "line 6: recoverer needs recovery=home or recovery=visitor"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\ndelete 2\n",
         "line 6: \"Select Play to Delete\" (No Play Selected)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\ninsert after 1 play=rush\n",
         "line 6: \"No need to insert after last play\" (Last Play Selected)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\ntime-out home\n"
         "insert after 1\n",
         "line 7: insert names no play= (the choice of the Insert Play dialog)"},
        {"start kicking=visitor\nkick-off result=touchback clock=1:00\nedit 1 code=7\n"
         "edit 1 penalty-yards=5 code=sweep\n",
         "line 7: \"sweep\" names no Kick Result"},
        {"league touch-back=40\nstart kicking=home\n",
         "line 4: touch-back=40 is not one of 20, 25, 30, 35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        try {
            Replay(c.actions);
            ADD_FAILURE() << "replayed";
        } catch (const LogError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(LogReplayTest, TeamFileThatCannotBeReadStopsAtItsLine) {
    try {
        ReplayScorersLog(ParseScorersLog("game date=1/2/2026\nhome ravens.tem\nvisitor none.tem\n"
                                         "start kicking=home\n"),
                         dir.path());
        ADD_FAILURE() << "replayed";
    } catch (const LogError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(std::string(e.what()).find("cannot read team file"), std::string::npos);
    }
}

}  // namespace
}  // namespace tally
