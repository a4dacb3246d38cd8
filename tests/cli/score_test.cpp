// tallyfold-cli score: the sample game replayed into its game file, the
// --explain listing, logs refused at their faulty line with no game file, and
// --recover taking a journal exactly as the program's recovery does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/log/journal.h"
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
using testing::SourcePath;

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ScoreCommand, ReplaysTheSampleGameIntoItsGameFile) {
    testing::TempDir dir;
    const std::string out = dir.File("sample.gam");
    const testing::CliRun run =
        RunCli({"score", SourcePath("examples/sample-game.log"), "-o", out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(ReadText(out) == ReadText(SourcePath("examples/sample-game.gam")))
        << "the replay differs from examples/sample-game.gam";
    // The game file reads back: its last play is the Otters' second kneel.
    const testing::CliRun lines = RunCli({"playbyplay", out});
    ASSERT_EQ(lines.status, 0) << lines.err;
    EXPECT_TRUE(lines.out.ends_with("4th Q, V, 2nd D, Cale Dunmore kneels for 1 yard loss\n"))
        << lines.out;
}

TEST(ScoreCommand, ExplainPrintsEveryLineWithItsPlayAndTheSituation) {
    const testing::CliRun run =
        RunCli({"score", "--explain", SourcePath("examples/sample-game.log")});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectGolden(GoldenPath("score-explain.txt"), run.out);
}

TEST(ScoreCommand, RefusesABadLogAtItsLineAndWritesNoGameFile) {
    const std::string top = "game date=10/3/2026\nhome " +
                            SourcePath("examples/brenmoor-ravens.tem") + "\nvisitor " +
                            SourcePath("examples/kestrel-bay-otters.tem") +
                            "\nstart kicking=visitor\n"
                            "kick-off returner=6 kicked-to=H3 to=H27 clock=15:00\n";
    struct Case {
        const char* lines;  // from line 6 on
        const char* error;
    };
    const Case cases[] = {
        {"rush rusher=6 yards=10\n",
         "line 6: unanswered question \"Did Play Result in First Down\" (First Down?)"},
        {"rush rusher=6 yard=4\n", "line 6: unknown key \"yard\" for rush"},
        {"rush rusher=6 yards=4\nrush rusher=50\n",
         "line 7: no player numbered 50 on the Brenmoor Ravens roster"},
        {"rush rusher=\"Nobody Known\"\n",
         "line 6: no player named \"Nobody Known\" on the Brenmoor Ravens roster"},
        {"pass receiver=83 to=V4O\n",
         "line 6: to=V4O is not a spot (write H or V and a yard line, such as V45, H20 or VG)"},
        {"pass receiver=83 to=VG\nkick-off\n",
         "line 7: \"Point After Touchdown incomplete!\" (Can't Kick Off)"},
        {"extra-point\n", "line 6: no try for point is due: the kick is a field-goal"},
        {"punt\n", "line 6: unanswered question \"Record Time\""},
        {"rush rusher=6 yards=4 clock=1:00\n",
         "line 6: clock=1:00 answers a question that was not asked"},
        {"edit 9 quarter=2\n", "line 6: \"Select Play to Edit\" (No Play Selected)"},
        {"quarter up\nquarter up\n",
         "line 7: unanswered question \"Who Kicks Off in Second Half?\""},
    };
    testing::TempDir dir;
    const std::string log = dir.File("bad.log");
    const std::string out = dir.File("bad.gam");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        WriteText(log, top + c.lines);
        const testing::CliRun run = RunCli({"score", log, "-o", out});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string(c.error) + "\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(ScoreCommand, AFailedReplayLeavesAnEarlierGameFileAlone) {
    testing::TempDir dir;
    const std::string out = dir.File("game.gam");
    WriteText(out, "an earlier game");
    const std::string log = dir.File("short.log");
    WriteText(log, "home a.tem\nvisitor b.tem\nstart kicking=home\n");
    const testing::CliRun run = RunCli({"score", log, "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("line 1: the game line names no date=M/D/YYYY")) << run.err;
    EXPECT_EQ(ReadText(out), "an earlier game");
}

// A journal cut off by a kill, or damaged further on: --recover writes the
// game the program's recovery gives and says where it stopped; without it the
// journal is refused whole, and one of another file is refused either way.
TEST(ScoreCommand, RecoverTakesAJournalAsTheProgramDoes) {
    struct Case {
        const char* name;
        const char* tail;  // after start and a home time-out
        int plainStatus;
        int recoverStatus;
        const char* recoverErr;
    };
    const Case cases[] = {
        {"cut off by a kill", "time-out vis", 1, 0, ""},
        {"damaged further on", "time-out visitor\nbogus\ntime-out home\n", 1, 0,
         "Recovered 3 actions; the journal stopped at line 6: unknown verb \"bogus\"\n"},
        {"whole", "time-out visitor\n", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::string game = dir.File("g.gam");
        std::filesystem::copy_file(SourcePath("examples/sample-game.gam"), game);
        JournalWriter journal;
        ASSERT_TRUE(journal.Start(game, LeagueOptions{}));
        ASSERT_TRUE(journal.Append("start"));
        ASSERT_TRUE(journal.Append("time-out home"));
        std::ofstream(JournalPath(game), std::ios::app) << c.tail;
        const std::string out = dir.File("out.gam");
        const std::string log = JournalPath(game).string();
        const testing::CliRun plain = RunCli({"score", log, "-o", out});
        EXPECT_EQ(plain.status, c.plainStatus) << plain.err;
        const testing::CliRun recovered = RunCli({"score", log, "-o", out, "--recover"});
        EXPECT_EQ(recovered.status, c.recoverStatus);
        EXPECT_EQ(recovered.err, c.recoverErr);
        Recovery recovery = RecoverJournal(game);
        ASSERT_TRUE(Save(recovery.replayed.game, dir.File("program.gam")));
        EXPECT_TRUE(ReadText(out) == ReadText(dir.File("program.gam")))
            << "the command's game differs from the program's recovery";
    }
    testing::TempDir dir;
    const std::string other = dir.File("other.gam");
    std::filesystem::copy_file(SourcePath("examples/sample-game.gam"), dir.File("g.gam"));
    JournalWriter journal;
    ASSERT_TRUE(journal.Start(dir.File("g.gam"), LeagueOptions{}));
    std::filesystem::rename(JournalPath(dir.File("g.gam")), JournalPath(other));
    std::filesystem::copy_file(dir.File("g.gam"), other);
    const testing::CliRun run =
        RunCli({"score", JournalPath(other).string(), "-o", dir.File("out.gam"), "--recover"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "line 1: the journal continues g.gam, not other.gam\n");
}

TEST(ScoreCommand, UsageAndUnreadableLog) {
    EXPECT_EQ(RunCli({"score"}).status, 2);
    EXPECT_EQ(RunCli({"score", "game.log"}).status, 2);  // neither -o nor --explain
    EXPECT_EQ(RunCli({"score", "a.log", "b.log", "--explain"}).status, 2);
    EXPECT_EQ(RunCli({"score", "g.gam.journal", "--recover", "--explain"}).status, 2);
    EXPECT_EQ(RunCli({"score", "game.log", "--recover", "-o", "g.gam"}).status, 2);
}

TEST(ScoreCommand, RefusesALogItCannotOrShouldNotRead) {
    testing::TempDir dir;
    const std::string huge = dir.File("huge.log");
    {
        std::ofstream out(huge, std::ios::binary);
        const std::string blankLines(1024 * 1024, '\n');
        for (int mib = 0; mib <= 64; ++mib) {
            out << blankLines;
        }
    }
    const struct {
        std::string log, err;
    } cases[] = {
        {"/nonexistent/game.log",
         "Can't read scorer's log /nonexistent/game.log: No such file or directory\n"},
        {huge, "Can't read scorer's log " + huge + ": the scorer's log is too large\n"},
        // An endless line is refused at its bound, not read until memory runs out.
        {"/dev/zero", "line 1: the line is longer than 65536 bytes\n"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCli({"score", c.log, "--explain"});
        EXPECT_EQ(run.status, 1) << c.log;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace tally
