// The scoring session without a window: each action's journal line is on disk
// before the view is told and the game-changed listeners hear of it; a refused
// action writes and tells nothing; the quick-entry line's rules; and one
// finish for every save, which never moves the situation scored on from.
#include "core/log/scoring_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/entry/player_picker.h"
#include "core/log/journal.h"
#include "core/log/log_parser.h"
#include "core/log/quick_entry.h"
#include "core/model/game_file.h"
#include "engine_fakes.h"
#include "temp_dir.h"

namespace tally {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample game in a folder of its own, scored by a session over fakes.
struct SampleSession {
    testing::TempDir dir;
    std::string path = dir.File("sample.gam");
    Game game;
    Scorebook book{game};
    testing::ScriptedPrompter prompter;
    NoClockRecorder clock;
    testing::RecordingSound sound;
    testing::RecordingView view;
    testing::ScriptedEntryRunner entries;
    std::optional<ScoringSession> scoring;
    int told = 0;  // game-changed notices

    SampleSession() {
        std::filesystem::copy_file(kExamples / "sample-game.gam", path);
        EXPECT_TRUE(Load(game, path));
        scoring.emplace(book, prompter, clock, sound, view);
        scoring->SetEntries(entries);
        scoring->OnGameChanged([this] { ++told; });
        scoring->Start();
    }
    std::string Journal() const { return FileText(JournalPath(path)); }
};

TEST(ScoringSession, AnActionsLineIsOnDiskBeforeTheViewOrAListenerHearsOfIt) {
    SampleSession s;
    EXPECT_EQ(s.told, 1);  // the start shows the game
    std::string heard;
    int refreshesThen = -1;
    s.scoring->OnGameChanged([&] {
        heard = s.Journal();
        refreshesThen = s.view.refreshes;
    });
    const int refreshes = s.view.refreshes;
    s.scoring->TimeOut(Side::kVisitor);
    EXPECT_TRUE(heard.ends_with("\ntime-out visitor\n")) << heard;
    EXPECT_EQ(refreshesThen, refreshes + 1);  // the view first, then the listeners
    EXPECT_EQ(s.told, 2);

    // An action that changes no play shows the displays, and tells nobody.
    s.scoring->Down(true);
    EXPECT_TRUE(s.Journal().ends_with("\ndown up\n"));
    EXPECT_EQ(s.view.downRepaints, 1);
    EXPECT_EQ(s.told, 2);
}

// Refused by the engine (nothing may be entered before the pending kick off)
// or by the quick line's replay after its play was recorded: the journal, the
// game and the situation stay as they were, and nobody is told.
TEST(ScoringSession, ARefusedActionWritesNothingAndTellsNobody) {
    SampleSession s;
    s.scoring->TimeOut(Side::kHome);
    for (const char* line : {"pa 83 +13 t64 fd", "r 6 +4 t68 clock=14:30",
                             "quarter up kicking=home", "insert before 4", "rush frobnicate"}) {
        const std::string journal = s.Journal();
        const std::vector<std::uint8_t> game = EncodeGame(s.game);
        const GameState state = s.book.state;
        const int told = s.told;
        const int refreshes = s.view.refreshes;
        const QuickLineOutcome outcome = s.scoring->EnterQuickLine(line);
        ASSERT_TRUE(outcome.refused) << line;
        EXPECT_EQ(s.Journal(), journal) << line;
        EXPECT_EQ(EncodeGame(s.game), game) << line;
        EXPECT_EQ(s.book.state, state) << line;
        EXPECT_EQ(s.told, told) << line;
        EXPECT_EQ(s.view.refreshes, refreshes) << line;
    }

    s.book.SetKickOffPending(true);
    const std::string journal = s.Journal();
    const std::size_t plays = s.game.plays.size();
    s.prompter.ClearRecord();
    s.scoring->Record(PlayKind::kRush);
    EXPECT_EQ(s.prompter.messages().size(), 1u);  // the engine's refusal
    EXPECT_EQ(s.Journal(), journal);
    EXPECT_EQ(s.game.plays.size(), plays);
    EXPECT_EQ(s.told, 2);  // the start and the time-out
}

TEST(QuickEntry, OnlyQuarterAndInsertLinesOpenWithALineOfTheirOwn) {
    const struct {
        const char* typed;
        std::optional<std::string> opener;
    } cases[] = {
        {"quarter up kicking=visitor", "quarter up kicking=visitor"},
        {"quarter down", "quarter down"},
        {"insert before 4 play=rush", "insert before 4 play=rush"},
        {"insert after 2", "insert after 2 play=cancel"},
        {"r 6 +4 t68", std::nullopt},
        {"time-out home", std::nullopt},
        {"ko 12 kicked-to=10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickLineOpener(ParseActionLine(c.typed)), c.opener) << c.typed;
}

// The sample game's teams: who is hinted depends on the verb and on whether
// the number is a tackler's or assist's.
TEST(QuickEntry, RosterHintsComeFromTheTeamTheNumberNames) {
    Game game;
    ASSERT_TRUE(Load(game, (kExamples / "sample-game.gam").string()));
    Scorebook book(game);
    book.state.homeHasBall = true;
    const auto onlyFrom = [&](std::string_view typed, const Team& team) {
        const std::vector<std::string> hints = RosterHints(book, typed);
        EXPECT_FALSE(hints.empty()) << typed;
        EXPECT_LE(hints.size(), 6u) << typed;
        for (const std::string& hint : hints) {
            const std::vector<std::string> items = PlayerListItems(team);
            const bool onTeam = std::any_of(items.begin(), items.end(), [&](const std::string& i) {
                return i.find(hint) != std::string::npos;
            });
            EXPECT_TRUE(onTeam) << typed << ": " << hint;
        }
        return hints;
    };
    onlyFrom("r 1", game.home);
    onlyFrom("pa 1", game.home);
    onlyFrom("r 6 t1", game.visitor);
    onlyFrom("r 6 a1", game.visitor);
    onlyFrom("ko 1", game.visitor);  // the returner receives the home side's kick
    onlyFrom("ko 1 t1", game.home);  // the kicking side makes the tackle
    onlyFrom("dp 1", game.visitor);
    for (const std::string& hint : onlyFrom("r 2", game.home))
        EXPECT_TRUE(hint.starts_with('2')) << hint;
    for (const char* nothing : {"r", "r ", "r 2 ", "r x2", "r t", ""})
        EXPECT_TRUE(RosterHints(book, nothing).empty()) << '"' << nothing << '"';
}

// What the scorer reads of a refused line: what was expected, with an
// example, and never the line number a log's lines carry.
TEST(QuickEntry, ARefusedLineSaysWhatWasExpected) {
    SampleSession s;
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {
        {"pa 12 foo",
         "\"foo\"? a pass result is complete, incomplete, sack or interception: pa 12 inc"},
        {"r 6 +4 zz=1",
         "\"zz=\" is not said on this line; a rush is the rusher, the yards and the tackler: "
         "r 22 +5 t54"},
        {"time-out elsewhere",
         "time-out elsewhere: expected home|visitor; a time-out is for home or visitor: "
         "time-out home"},
        {"pa 999 +5", "number 999 cannot be typed; name the player instead"},
        {"start", "start is not an action of the scoring form"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.scoring->EnterQuickLine(c.typed).refused, c.told) << c.typed;
    const std::optional<std::string> verb = s.scoring->EnterQuickLine("xyz 3").refused;
    ASSERT_TRUE(verb);
    EXPECT_TRUE(verb->starts_with("\"xyz\" is not a verb; the verbs are r rush, pa pass")) << *verb;
}

TEST(QuickEntry, TheEmptyLineHintsTheVerbs) {
    Game game;
    Scorebook book(game);
    for (const char* empty : {"", "   "}) {
        const std::string hint = QuickLineHint(book, empty);
        EXPECT_TRUE(hint.starts_with("r rush, pa pass, ko kick off")) << hint;
    }
    EXPECT_EQ(QuickLineHint(book, "r 2"), "");  // no roster: nothing to hint
}

// A number nobody on the roster wears is taken, as the dialogs take it, and
// said; the journal writes it so that it replays.
TEST(ScoringSession, ANumberNobodyWearsIsRecordedAndSaid) {
    SampleSession s;
    const Team& offense = s.game.TeamOf(s.book.state.offense());
    int stranger = 1;
    while (std::any_of(offense.players().begin(), offense.players().end(),
                       [&](const Player& p) { return p.number == stranger; }))
        ++stranger;
    const std::size_t plays = s.game.plays.size();
    const std::string typed = "r " + std::to_string(stranger) + " +3";
    const QuickLineOutcome outcome = s.scoring->EnterQuickLine(typed);
    ASSERT_FALSE(outcome.refused) << *outcome.refused;
    EXPECT_EQ(outcome.note,
              "#" + std::to_string(stranger) + " is not on the " + offense.name.str() + "' roster");
    ASSERT_EQ(s.game.plays.size(), plays + 1);
    const Recovery recovery = RecoverJournal(s.path);
    EXPECT_FALSE(recovery.stopped);
    ASSERT_EQ(recovery.replayed.game.plays.size(), plays + 1);
    EXPECT_TRUE(recovery.replayed.game.plays.back() == s.game.plays.back());
}

TEST(QuickEntry, TheHistoryWalksBackAndOnAgain) {
    QuickLineHistory history;
    EXPECT_EQ(history.Walk(true), std::nullopt);
    history.Add("r 6 +4");
    history.Add("time-out home");
    const struct {
        bool back;
        std::string shown;
    } walk[] = {{true, "time-out home"},  {true, "r 6 +4"}, {true, "r 6 +4"},
                {false, "time-out home"}, {false, ""},      {false, ""}};
    for (const auto& step : walk)
        EXPECT_EQ(history.Walk(step.back), step.shown);
    history.Add("down up");
    EXPECT_EQ(history.Walk(true), "down up");  // a new line walks from the newest again
}

// The scorer gives the ball to the other side after the last play and saves
// (Save, Save As, a player renamed): the session goes on from the ball where
// the scorer put it, and the file holds the game as Quit Game would save it.
TEST(ScoringSession, SavingInMidGameLeavesTheSituationAsTheScorerSetIt) {
    SampleSession s;
    s.scoring->Possession(Other(s.book.state.offense()));
    s.scoring->BallOn([] { return std::optional(BallOnForm{"17", std::nullopt, true}); });
    const GameState set = s.book.state;
    const std::string elsewhere = s.dir.File("elsewhere.gam");
    ASSERT_EQ(s.scoring->SaveTo(elsewhere), std::nullopt);
    EXPECT_EQ(s.book.state, set);
    EXPECT_EQ(s.game.path, elsewhere);
    EXPECT_TRUE(FileText(JournalPath(elsewhere)).starts_with("resume "));
}

// Save As, Save and Quit Game write the same finished game: the last play's
// consequences applied once more (here the try due after a touchdown), which
// the game in memory does not take on.
TEST(ScoringSession, EverySaveWritesTheGameFinishedOnce) {
    SampleSession s;
    Play touchdown = s.book.play;
    touchdown.playType = play_type::kRush;
    touchdown.scoreType = score_type::kTouchdown;
    s.game.AddPlay(touchdown);
    s.book.SetConversionPending(false);

    Game expected = s.game;
    Scorebook finished(s.book, expected);
    FinishForSave(finished);
    ASSERT_TRUE(expected.conversionPending);

    ASSERT_EQ(s.scoring->SaveTo(s.path), std::nullopt);  // Save
    const std::string saved = FileText(s.path);
    const std::string saveAs = s.dir.File("save-as.gam");
    ASSERT_EQ(s.scoring->SaveTo(saveAs), std::nullopt);
    EXPECT_EQ(FileText(saveAs), saved);
    EXPECT_FALSE(s.book.conversionPending());
    std::filesystem::remove(saveAs);
    ASSERT_EQ(s.scoring->Close(true), std::nullopt);  // Quit Game, Yes
    EXPECT_EQ(FileText(saveAs), saved);
    Game read;
    ASSERT_TRUE(Load(read, saveAs));
    EXPECT_TRUE(read.conversionPending);
    EXPECT_EQ(read.plays, expected.plays);
    EXPECT_EQ(read.quarter, expected.quarter);
    EXPECT_FALSE(std::filesystem::exists(JournalPath(saveAs)));  // closed: the journal goes
}

}  // namespace
}  // namespace tally
