// Delete Play, Insert Play and the two re-derivation orders, on small games
// whose plays are written out by hand.
#include "core/entry/play_list_editing.h"

#include <gtest/gtest.h>

#include "core/entry/insert_play.h"
#include "core/entry/rederive_state.h"
#include "core/model/codes.h"
#include "engine_fakes.h"

namespace tally {
namespace {

using testing::FakeSurroundings;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

Play MakePlay(std::int32_t type, bool home, YardLine before, YardLine after, std::int32_t downAfter,
              std::int32_t toGoAfter, std::int32_t quarter = 0) {
    Play p;
    p.playType = type;
    p.homeHasBall = home ? 1 : 0;
    p.spotBefore = before;
    p.spotAfter = after;
    p.downAfter = downAfter;
    p.toGoAfter = toGoAfter;
    p.quarter = quarter;
    return p;
}

Play Rush(YardLine before, YardLine after, std::int32_t downAfter, std::int32_t toGoAfter,
          bool home = true) {
    Play p = MakePlay(play_type::kRush, home, before, after, downAfter, toGoAfter);
    p.rushType = rush_type::kRush;
    return p;
}

class PlayListTest : public ::testing::Test {
  protected:
    Game game = Game::New(GameDate{2026, 3, 10});
    Scorebook book{game};
    FakeSurroundings fakes;

    // Home kicks off, then runs twice and scores; the extra point is good.
    void TouchdownDrive() {
        Play kick = MakePlay(play_type::kKickOff, false, {35, V}, {25, H}, 0, 10);
        kick.kickResult = kick_result::kRunback;
        game.plays = {kick, Rush({25, H}, {40, V}, 0, 10), Rush({40, V}, {0, V}, 0, 10)};
        game.plays[2].scoreType = score_type::kTouchdown;
        Play extra = MakePlay(play_type::kExtraPoint, true, {2, V}, {0, V}, 0, 2);
        extra.kickResult = kick_result::kGood;
        extra.scoreType = score_type::kExtraPoint;
        game.plays.push_back(extra);
        book.SetKickOffPending(true);  // as after the extra point
        book.state = GameState{0, 0, 10, {35, H}, true};
    }

    // Five plays, each telling itself apart by its spots.
    void FiveRushes() {
        for (int i = 0; i < 5; ++i) {
            game.plays.push_back(Rush({20 + i, H}, {21 + i, H}, i % 3, 9 - i));
        }
        book.state = GameState{0, 2, 5, {25, H}, true};
    }
};

// ------------------------------------------------------------ refusals

TEST_F(PlayListTest, RefusalsShowTheirMessageAndChangeNothing) {
    FiveRushes();
    struct Case {
        const char* what;
        std::function<ListEdit(Scorebook&, Surroundings&)> run;
        const char* text;
        const char* title;
    };
    struct NeverChooses : InsertPlayChooser {
        std::optional<InsertChoice> Choose() override {
            ADD_FAILURE() << "the chooser opened";
            return std::nullopt;
        }
    } chooser;
    const Case cases[] = {
        {"delete without a selection",
         [](Scorebook& b, Surroundings& w) { return DeletePlay(b, w, std::nullopt); },
         "Select Play to Delete", "No Play Selected"},
        {"delete past the last play",
         [](Scorebook& b, Surroundings& w) { return DeletePlay(b, w, 5); }, "Select Play to Delete",
         "No Play Selected"},
        {"insert without a selection",
         [&](Scorebook& b, Surroundings& w) { return InsertPlay(b, w, chooser, std::nullopt); },
         "Select play that new play will be inserted after", "No Play Selected"},
        {"insert at the last play",
         [&](Scorebook& b, Surroundings& w) { return InsertPlay(b, w, chooser, 4); },
         "No need to insert after last play", "Last Play Selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Game before = game;
        const GameState state = book.state;
        fakes.prompter.ClearRecord();
        const ListEdit edit = c.run(book, fakes.world);
        EXPECT_EQ(edit.result, ListEditResult::kRefused);
        ASSERT_EQ(fakes.prompter.asked().size(), 1u);
        EXPECT_EQ(fakes.prompter.asked()[0].text, c.text);
        EXPECT_EQ(fakes.prompter.asked()[0].title, c.title);
        EXPECT_EQ(game, before);
        EXPECT_EQ(book.state, state);
        EXPECT_EQ(fakes.view.refreshes, 0);
    }
}

// ------------------------------------------------------------ delete

TEST_F(PlayListTest, DeletingTheExtraPointReEntersConversionMode) {
    TouchdownDrive();
    fakes.prompter.AnswerYesNo(true, "Are you sure you want to delete play?");
    const ListEdit edit = DeletePlay(book, fakes.world, 3);
    EXPECT_EQ(edit.result, ListEditResult::kChanged);
    ASSERT_EQ(game.plays.size(), 3u);
    EXPECT_EQ(game.plays.back().scoreType, score_type::kTouchdown);
    EXPECT_FALSE(book.kickOffPending());
    EXPECT_TRUE(book.conversionPending());
    EXPECT_EQ(book.rushCaption(), "2-Pt &Rush");
    // The try from the visitor 2, home trying, the quarter untouched.
    EXPECT_EQ(book.state, (GameState{0, 0, 2, {2, V}, true}));
    EXPECT_EQ(game.homeScore, 6);
    EXPECT_EQ(fakes.view.refreshes, 1);
}

TEST_F(PlayListTest, DeletingAScoringPlayThatIsNotLastKeepsTheFlags) {
    TouchdownDrive();
    fakes.prompter.AnswerYesNo(true);
    DeletePlay(book, fakes.world, 2);  // the touchdown; the extra point stays last
    ASSERT_EQ(game.plays.size(), 3u);
    EXPECT_EQ(game.plays.back().playType, play_type::kExtraPoint);
    EXPECT_TRUE(book.kickOffPending());  // set again by the extra point's adjustment
    EXPECT_FALSE(book.conversionPending());
}

TEST_F(PlayListTest, DeleteAnsweredNoChangesNothing) {
    TouchdownDrive();
    const Game before = game;
    const GameState state = book.state;
    fakes.prompter.AnswerYesNo(false);
    EXPECT_EQ(DeletePlay(book, fakes.world, 1).result, ListEditResult::kCancelled);
    EXPECT_EQ(game, before);
    EXPECT_EQ(book.state, state);
}

TEST_F(PlayListTest, DeletingTheOnlyPlayLeavesAnEmptyGameAndTheState) {
    game.plays = {Rush({20, H}, {30, H}, 0, 10)};
    book.state = GameState{1, 0, 10, {30, H}, true};
    fakes.prompter.AnswerYesNo(true);
    DeletePlay(book, fakes.world, 0);
    EXPECT_TRUE(game.plays.empty());
    EXPECT_EQ(book.state, (GameState{1, 0, 10, {30, H}, true}));
}

TEST_F(PlayListTest, DeletePurgesEarlierNoPlaysToo) {
    FiveRushes();
    game.plays[1].playType = play_type::kNoPlay;  // an inserted "No Play"
    fakes.prompter.AnswerYesNo(true);
    DeletePlay(book, fakes.world, 3);
    ASSERT_EQ(game.plays.size(), 3u);
    EXPECT_EQ(game.plays[0].spotBefore.yard, 20);
    EXPECT_EQ(game.plays[1].spotBefore.yard, 22);
    EXPECT_EQ(game.plays[2].spotBefore.yard, 24);
}

// ------------------------------------------------------------ insert

struct ScriptedChooser : InsertPlayChooser {
    explicit ScriptedChooser(std::optional<InsertChoice> c) : choice(c) {}
    std::optional<InsertChoice> Choose() override {
        ++opened;
        return choice;
    }
    std::optional<InsertChoice> choice;
    int opened = 0;
};

TEST_F(PlayListTest, InsertAfterPlayThreeOfFive) {
    FiveRushes();
    const std::vector<Play> before = game.plays;
    const GameState end = book.state;
    GameState seen;
    fakes.prompter.AnswerYesNo(false,
                               "Insert before the play selected?\n\n Yes for Before, No for After");
    fakes.entries.Expect(PlayKind::kRush, [&](Scorebook& b) {
        seen = b.state;
        EXPECT_EQ(b.play.spotBefore, (YardLine{23, H}));  // the template of play 3's end
        b.play.playType = play_type::kRush;
        b.play.spotAfter = YardLine{40, H};
        b.state.spot = b.play.spotAfter;
        return EntryResult::kOk;
    });
    ScriptedChooser chooser{InsertChoice::kRush};
    const ListEdit edit = InsertPlay(book, fakes.world, chooser, 2);

    EXPECT_EQ(edit.result, ListEditResult::kChanged);
    EXPECT_EQ(edit.select, 3u);
    EXPECT_EQ(seen, (GameState{0, 2, 7, {23, H}, true}));
    ASSERT_EQ(game.plays.size(), 6u);
    for (int i : {0, 1, 2})
        EXPECT_EQ(game.plays[i], before[i]) << i;
    EXPECT_EQ(game.plays[3].spotAfter, (YardLine{40, H}));
    EXPECT_EQ(game.plays[4], before[3]);
    EXPECT_EQ(game.plays[5], before[4]);
    // The insert moved no play after it: the end of the game is as it was.
    EXPECT_EQ(book.state, end);
    EXPECT_EQ(fakes.sound.cues, std::vector<int>{sound_cue::kClick});
}

TEST_F(PlayListTest, InsertBeforeStartsFromThePlayBeforeTheSelected) {
    FiveRushes();
    fakes.prompter.AnswerYesNo(true);
    GameState seen;
    fakes.entries.Expect(PlayKind::kPunt, [&](Scorebook& b) {
        seen = b.state;
        b.play.playType = play_type::kPunt;
        return EntryResult::kOk;
    });
    ScriptedChooser chooser{InsertChoice::kPunt};
    const ListEdit edit = InsertPlay(book, fakes.world, chooser, 2);
    EXPECT_EQ(edit.select, 2u);
    EXPECT_EQ(seen.spot, (YardLine{22, H}));  // play 2's end
    EXPECT_EQ(game.plays[2].playType, play_type::kPunt);
    EXPECT_EQ(game.plays[3].spotBefore.yard, 22);
}

TEST_F(PlayListTest, InsertBeforeTheFirstPlayStartsFromTheOpeningKickOff) {
    TouchdownDrive();  // the visitor kicked off
    book.state.quarter = 1;
    fakes.prompter.AnswerYesNo(true);
    GameState seen;
    bool kickOffDue = false;
    fakes.entries.Expect(PlayKind::kKickOff, [&](Scorebook& b) {
        seen = b.state;
        kickOffDue = b.kickOffPending();
        b.play.playType = play_type::kOffensivePenalty;  // a re-kick after out of bounds
        b.play.offPenalty = offensive_penalty::kKickOffOutOfBounds;
        return EntryResult::kOk;
    });
    ScriptedChooser chooser{InsertChoice::kKickOff};
    const ListEdit edit = InsertPlay(book, fakes.world, chooser, 0);
    EXPECT_EQ(edit.select, 0u);
    EXPECT_EQ(seen, (GameState{0, 0, 10, {35, V}, false}));
    EXPECT_TRUE(kickOffDue);
    ASSERT_EQ(game.plays.size(), 5u);
    EXPECT_EQ(game.plays[0].offPenalty, offensive_penalty::kKickOffOutOfBounds);
    EXPECT_EQ(game.plays[1].playType, play_type::kKickOff);
    // After the extra point, still last: the home side kicks off from its 35 in
    // the second quarter the scorer had reached, and only that is due.
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_FALSE(book.conversionPending());
    EXPECT_EQ(book.state, (GameState{1, 0, 10, {35, H}, true}));
}

TEST_F(PlayListTest, InsertAfterATouchdownLeavesNoTryPendingAfterwards) {
    // Inserting a rush after the touchdown of a drive that has gone on since:
    // the touchdown's adjustment sets conversion mode for the entry, and the
    // insert must not leave it set when the last play is an ordinary rush.
    TouchdownDrive();
    game.plays.pop_back();  // the extra point
    game.plays.push_back(MakePlay(play_type::kExtraPoint, true, {2, V}, {0, V}, 0, 2));
    game.plays.push_back(Rush({30, V}, {25, V}, 1, 5, false));
    book.SetKickOffPending(false);
    book.SetConversionPending(false);
    book.state = GameState{0, 1, 5, {25, V}, false};
    fakes.prompter.AnswerYesNo(false);
    bool conversionDuringEntry = false;
    fakes.entries.Expect(PlayKind::kRush, [&](Scorebook& b) {
        conversionDuringEntry = b.conversionPending();
        b.play.playType = play_type::kTwoPointRush;
        return EntryResult::kOk;
    });
    ScriptedChooser chooser{InsertChoice::kRush};
    InsertPlay(book, fakes.world, chooser, 2);
    EXPECT_TRUE(conversionDuringEntry);
    EXPECT_FALSE(book.conversionPending());
    EXPECT_FALSE(book.kickOffPending());
    EXPECT_EQ(book.rushCaption(), "&Rush");
    EXPECT_EQ(book.state, (GameState{0, 1, 5, {25, V}, false}));
}

TEST_F(PlayListTest, InsertExtraPointSetsTheTryOnlyForTheEntry) {
    FiveRushes();
    fakes.prompter.AnswerYesNo(false);
    bool conversionDuringEntry = false;
    fakes.entries.Expect(PlayKind::kFieldGoal, [&](Scorebook& b) {
        conversionDuringEntry = b.conversionPending();
        b.play.playType = play_type::kExtraPoint;
        return EntryResult::kOk;
    });
    ScriptedChooser chooser{InsertChoice::kExtraPoint};
    InsertPlay(book, fakes.world, chooser, 1);
    EXPECT_TRUE(conversionDuringEntry);
    EXPECT_FALSE(book.conversionPending());
    EXPECT_EQ(book.fieldGoalCaption(), "&Field Goal");
    EXPECT_EQ(game.plays[2].playType, play_type::kExtraPoint);
}

TEST_F(PlayListTest, InsertWithoutAnEntry) {
    struct Case {
        std::optional<InsertChoice> choice;
        bool inserted;
        std::int32_t playType;
    };
    const Case cases[] = {
        {std::nullopt, false, 0},
        {InsertChoice::kNothing, true, play_type::kNoPlay},
        {InsertChoice::kHomeTimeOut, true, play_type::kHomeTimeOut},
        {InsertChoice::kVisitorTimeOut, true, play_type::kVisitorTimeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playType);
        game.plays.clear();
        FiveRushes();
        const std::vector<Play> before = game.plays;
        const GameState end = book.state;
        fakes.prompter.AnswerYesNo(false);
        ScriptedChooser chooser{c.choice};
        const ListEdit edit = InsertPlay(book, fakes.world, chooser, 0);
        EXPECT_EQ(edit.result, c.inserted ? ListEditResult::kChanged : ListEditResult::kCancelled);
        EXPECT_EQ(edit.select, 1u);
        ASSERT_EQ(game.plays.size(), before.size() + (c.inserted ? 1 : 0));
        if (c.inserted) {
            const Play& p = game.plays[1];
            EXPECT_EQ(p.playType, c.playType);
            EXPECT_EQ(p.spotBefore, before[0].spotAfter);
            if (c.playType != play_type::kNoPlay) {
                // A time-out carries the end of the play before it.
                EXPECT_EQ(p.spotAfter, before[0].spotAfter);
                EXPECT_EQ(p.downAfter, before[0].downAfter);
                EXPECT_EQ(p.toGoAfter, before[0].toGoAfter);
            }
        }
        // Cancelled or not, the end of the game is as it was.
        EXPECT_EQ(book.state, end);
    }
}

TEST_F(PlayListTest, CancelledEntryInsertsNothing) {
    FiveRushes();
    const std::vector<Play> before = game.plays;
    const GameState end = book.state;
    fakes.prompter.AnswerYesNo(false);
    fakes.entries.ExpectCancel(PlayKind::kPass);
    ScriptedChooser chooser{InsertChoice::kPass};
    const ListEdit edit = InsertPlay(book, fakes.world, chooser, 1);
    EXPECT_EQ(edit.result, ListEditResult::kCancelled);
    EXPECT_EQ(game.plays, before);
    EXPECT_EQ(book.state, end);
}

// ------------------------------------------------------------ re-derivation

TEST(RederiveState, EditOrderTakesTheLastPlaysEndAndSide) {
    // The stored end of the last play and its side with the ball, then its
    // adjustment; the quarter stays the scorer's.
    struct Case {
        const char* name;
        Play last;
        GameState edit;  // after RederiveStateForEdit
    };
    Play punt = MakePlay(play_type::kPunt, true, {30, H}, {20, V}, 3, 7, 2);
    punt.kickResult = kick_result::kFairCatch;
    Play touchdown = MakePlay(play_type::kRush, false, {10, H}, {0, H}, 0, 10, 1);
    touchdown.scoreType = score_type::kTouchdown;
    Play penalty = MakePlay(play_type::kOffensivePenalty, true, {40, H}, {35, H}, 1, 15, 3);
    const Case cases[] = {
        // A punt hands the ball over with first and 10.
        {"punt", punt, {0, 0, 10, {20, V}, false}},
        // A touchdown puts the try on the 2.
        {"touchdown", touchdown, {0, 0, 2, {2, H}, false}},
        // A penalty leaves the ball with the side it was called against.
        {"penalty", penalty, {0, 1, 15, {35, H}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = Game::New(GameDate{2026, 1, 1});
        game.plays = {c.last};
        Scorebook book{game};
        book.state = GameState{0, 2, 4, {11, V}, !c.last.HomeHasBall()};
        RederiveStateForEdit(book);
        EXPECT_EQ(book.state, c.edit);
    }
}

TEST(RederiveState, WithoutPlaysNothingChanges) {
    Game game = Game::New(GameDate{2026, 1, 1});
    Scorebook book{game};
    const GameState state{2, 3, 4, {11, V}, false};
    book.state = state;
    RederiveStateForEdit(book);
    EXPECT_EQ(book.state, state);
}

}  // namespace
}  // namespace tally
