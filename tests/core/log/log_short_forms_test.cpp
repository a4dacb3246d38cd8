// The short forms of the log and the quick-entry line: each short line reads
// as the long line it stands for; a log written short replays to the same
// game; one line replayed onto a game records its play, or, refused, nothing,
// and a question it leaves open goes to whoever stands behind it.
#include "core/log/log_short_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/engine/game_flow.h"
#include "core/engine/scoring_view.h"
#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/log/log_setup.h"
#include "core/model/game_file.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"

namespace tally {
namespace {

struct State {
    int down;
    int toGo;
    friend bool operator==(const State&, const State&) = default;
};

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

std::string SampleText() {
    std::ifstream in(kExamples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line as the replay reads it: the verb, the words, the fields in key order.
std::string Canonical(const LogLine& line) {
    std::vector<LogField> fields = line.fields;
    std::sort(fields.begin(), fields.end(),
              [](const LogField& a, const LogField& b) { return a.key < b.key; });
    std::string out = line.verb;
    for (const std::string& w : line.words)
        out += " " + w;
    for (const LogField& f : fields)
        out += " " + f.key + "=" + f.value;
    return out;
}

TEST(LogShortForms, EachShortLineIsTheLongLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"r 6 +4 type=middle-rush t68", "rush rusher=6 yards=4 type=middle-rush tackler=68"},
        {"pa 83 +9 t64", "pass receiver=83 yards=9 tackler=64"},
        {"pa 12 +13 t9 fd", "pass receiver=12 yards=13 tackler=9 first-down=yes"},
        {"pa 12 +10 nfd", "pass receiver=12 yards=10 first-down=no"},
        {"r 85 -3 t6 a57", "rush rusher=85 yards=-3 tackler=6 assist=57"},
        {"pu 47 punted-to=V22 to=V30 t72 clock=11:48",
         "punt returner=47 punted-to=V22 to=V30 tackler=72 clock=11:48"},
        {"ko 6 to=H27 t68 clock=15:00", "kick-off returner=6 to=H27 tackler=68 clock=15:00"},
        {"fg 3 result=good", "field-goal kicker=3 result=good"},
        {"xp", "extra-point"},
        {"op penalty=false-start 17", "offensive-penalty penalty=false-start on=17"},
        {"dp penalty=offside 4", "defensive-penalty penalty=offside on=4"},
        {"r 87!", "rush rusher=87!"},
        {"r cancel", "rush cancel"},
        {"po home", "possession home"},
        {"ti visitor", "time-out visitor"},
        {"pa 34 inc", "pass receiver=34 result=incomplete"},
        {"pa sack t4 -6", "pass result=sack tackler=4 yards=-6"},
        {"pa 5 int interceptor=26 at=H12 to=H31",
         "pass receiver=5 result=interception interceptor=26 at=H12 to=H31"},
    };
    for (const auto& [shortLine, longLine] : cases) {
        SCOPED_TRACE(shortLine);
        EXPECT_EQ(Canonical(ParseActionLine(shortLine)), Canonical(ParseActionLine(longLine)));
    }
}

TEST(LogShortForms, AmbiguousOrMisplacedShortFormsAreRefused) {
    for (const char* line : {"p 22", "t visitor", "r 6 6", "r 6 rusher=7", "time-out home 5",
                             "start", "r 6 yards=4 +5", "r 6 inc", "pa 12 inc result=sack"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ParseActionLine(line), LogError);
    }
}

TEST(LogShortForms, ALogWrittenShortReplaysToTheSameGame) {
    const std::string text = SampleText();
    // The first quarter's rushes and passes by number, written short.
    std::string shortText;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string rewritten =
            line == "rush rusher=6 yards=4 type=middle-rush tackler=68"
                ? "r 6 +4 type=middle-rush t68"
            : line == "pass receiver=83 yards=9 tackler=64"                ? "pa 83 +9 t64"
            : line == "pass receiver=12 yards=13 tackler=9 first-down=yes" ? "pa 12 +13 t9 fd"
                                                                           : line;
        shortText += rewritten + "\n";
    }
    ASSERT_NE(shortText, text);
    EXPECT_EQ(EncodeGame(ReplayScorersLog(ParseScorersLog(shortText), kExamples).game),
              EncodeGame(ReplayScorersLog(ParseScorersLog(text), kExamples).game));
}

// The sample game after its opening kick off, resumed as the form resumes it.
struct QuickFixture {
    ScorersLog log = ParseScorersLog(SampleText());
    Game game = Opening(log);
    Scorebook book{game, LoggedLeagueOptions(log)};
    testing::ScriptedPrompter prompter;
    NoSound sound;
    NoScoringView view;
    struct NoEntries final : EntryRunner {
        EntryResult RunEntry(PlayKind, Scorebook&) override { return EntryResult::kCancel; }
    } entries;
    NoClockRecorder clock;
    ReplayFallback fallback{prompter, entries, clock};

    static Game Opening(ScorersLog log) {
        log.actions.resize(2);  // start, kick-off
        return ReplayScorersLog(log, kExamples).game;
    }
    QuickFixture() {
        Surroundings world{prompter, sound, entries, view};
        ResumeGame(book, world);
    }
    void Quick(const char* line) {
        ReplayActionLine(ParseActionLine(line), book, sound, view, fallback);
    }
};

TEST(QuickEntry, ALineRecordsThePlayTheLogWouldAndARefusedLineNothing) {
    QuickFixture f;
    f.Quick("r 6 +4 type=middle-rush t68");
    ScorersLog three = f.log;
    three.actions.resize(3);
    const Game logged = ReplayScorersLog(three, kExamples).game;
    ASSERT_EQ(f.game.plays.size(), 2u);
    EXPECT_TRUE(f.game.plays.back() == logged.plays.back());

    const State before{f.book.state.down, f.book.state.toGo};
    try {
        f.Quick("pa 999 +5");
        FAIL() << "a number nobody can type was taken";
    } catch (const LogError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "line 1: number 999 cannot be typed; name the player instead");
    }
    EXPECT_EQ(f.game.plays.size(), 2u);
    EXPECT_EQ((State{f.book.state.down, f.book.state.toGo}), before);
}

// Lines refused only after their play was recorded or the situation moved
// (an answer to a question that never came, an insert without its choice):
// the game, the situation and the play being built are as they were.
TEST(QuickEntry, ALineRefusedLateChangesNothing) {
    const char* const lines[] = {
        "pa 83 +13 t64 fd",             // a first down by the yards: no question
        "pa 83 +13 t64 first-down=no",  // the same, answered no
        "r 6 +4 t68 clock=14:30",       // no Record Time step
        "r 6 +12 t68 nfd",
        "quarter up kicking=home",  // the second quarter asks nobody to kick
        "insert before 1",          // the Insert Play dialog's choice is missing
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        QuickFixture f;
        const std::vector<std::uint8_t> game = EncodeGame(f.game);
        const GameState state = f.book.state;
        const Play play = f.book.play;
        EXPECT_THROW(f.Quick(line), LogError);
        EXPECT_EQ(EncodeGame(f.game), game);
        EXPECT_EQ(f.book.state, state);
        EXPECT_TRUE(f.book.play == play);
    }
}

TEST(QuickEntry, AQuestionTheLineLeavesOpenIsAsked) {
    QuickFixture f;
    f.book.state.toGo = 10;
    f.prompter.AnswerYesNo(true, "Did Play Result in First Down");
    f.Quick("pa 83 +10 t68");
    EXPECT_EQ(f.book.state.down, 0);
    EXPECT_EQ(f.book.state.toGo, 10);
    f.prompter.VerifyDone();
}

}  // namespace
}  // namespace tally
