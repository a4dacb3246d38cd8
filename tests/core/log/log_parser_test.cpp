// Reading scorer's logs: what a well-formed log holds, and the line number and
// fault of every kind of malformed line.
#include "core/log/log_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/log/log_error.h"
#include "temp_dir.h"

namespace tally {
namespace {

constexpr const char* kTop =
    "game date=10/3/2026 time=13:30 field=\"Harrow Common\"\n"
    "home ravens.tem\n"
    "visitor otters.tem\n";

TEST(LogParser, ReadsTheTopLinesAndTheActions) {
    const ScorersLog log = ParseScorersLog(
        "# a comment line\n"
        "game date=10/3/2026 time=13:30 field=\"Harrow Common\" season=2026\n"
        "officials referee=\"Tamsin Hale\" umpire=Ode\n"
        "home \"brenmoor ravens.tem\"\n"
        "visitor otters.tem\n"
        "\n"
        "start kicking=home\n"
        "kick-off kicker=8 returner=\"Corin Fitch\" kicked-to=V5 to=V28 clock=15:00  # opening\n"
        "rush qb=- rusher=\"Say \\\"Hi\\\"\" yards=-3 type=right-rush\n"
        "insert after 3 play=rush\n");
    ASSERT_TRUE(log.game);
    EXPECT_EQ(log.game->Value("field"), "Harrow Common");
    EXPECT_EQ(log.officials->Value("referee"), "Tamsin Hale");
    EXPECT_EQ(log.home.words, std::vector<std::string>{"brenmoor ravens.tem"});
    EXPECT_EQ(log.visitor.number, 5);
    ASSERT_EQ(log.actions.size(), 4u);
    const LogLine& kick = log.actions[1];
    EXPECT_EQ(kick.number, 8);
    EXPECT_EQ(kick.verb, "kick-off");
    EXPECT_EQ(kick.Value("returner"), "Corin Fitch");
    EXPECT_EQ(kick.Value("clock"), "15:00");
    EXPECT_EQ(kick.fields.size(), 5u);  // the comment is not a field
    EXPECT_EQ(log.actions[2].Value("rusher"), "Say \"Hi\"");
    EXPECT_EQ(log.actions[2].Value("yards"), "-3");
    EXPECT_EQ(log.actions[3].words, (std::vector<std::string>{"after", "3"}));
}

TEST(LogParser, ActionTextsLeftOutKeepEverythingElse) {
    ScorersLogReader reader;
    reader.LeaveActionTextsOut();
    for (const char* line : {"game date=10/3/2026  ", "home ravens.tem", "visitor otters.tem",
                             "start kicking=home", "time-out visitor  # late"}) {
        reader.Add(line);
    }
    const ScorersLog log = std::move(reader).Finish();
    EXPECT_EQ(log.game->text, "game date=10/3/2026");
    EXPECT_EQ(log.home.text, "home ravens.tem");
    ASSERT_EQ(log.actions.size(), 2u);
    const LogLine& timeOut = log.actions[1];
    EXPECT_EQ(timeOut.text, "");
    EXPECT_EQ(timeOut.number, 5);
    EXPECT_EQ(timeOut.verb, "time-out");
    EXPECT_EQ(timeOut.words, std::vector<std::string>{"visitor"});
}

TEST(LogParser, RefusesMalformedLinesWithTheirNumber) {
    struct Case {
        const char* lines;  // after the top lines (lines 1 to 3) and "start" (line 4)
        const char* error;
    };
    const Case cases[] = {
        {"scramble qb=7", "line 5: unknown verb \"scramble\""},
        {"rush quarterback=7", "line 5: unknown key \"quarterback\" for rush"},
        {"rush qb=7 qb=8", "line 5: key \"qb\" given twice"},
        {"rush rusher=\"Marek", "line 5: a quote is not closed"},
        {"rush to=X45",
         "line 5: to=X45 is not a spot (write H or V and a yard line, such as V45, H20 or VG)"},
        {"rush yards=seven", "line 5: yards=seven is not a number"},
        {"rush rusher=", "line 5: rusher names no player (write - to clear the picker)"},
        {"pass result=caught",
         "line 5: result=caught is not one of: complete incomplete sack interception"},
        {"kick-off clock=15", "line 5: clock=15 is not a clock time (write MM:SS)"},
        {"rush first-down=maybe", "line 5: first-down takes yes or no"},
        {"rush now", "line 5: rush now: expected cancel"},
        {"time-out", "line 5: time-out takes 1 word before its keys"},
        {"time-out both", "line 5: time-out both: expected home|visitor"},
        {"quarter sideways", "line 5: quarter sideways: expected up|down"},
        {"ball-on midfield",
         "line 5: ball-on=midfield is not a spot (write H or V and a yard line, such as V45, H20 "
         "or VG)"},
        {"delete 0", "line 5: delete: \"0\" is not a play number"},
        {"insert 3 after", "line 5: insert 3: expected before|after"},
        {"edit 2 quarter=12345", "line 5: quarter=12345 is longer than the edit's 4 characters"},
        {"\nhome other.tem", "line 6: home belongs at the top, before the first action"},
        {"start", "line 5: start given twice"},
        {"=7", "line 5: a value without its key"},
        {"qb=7 rush", "line 5: a line must begin with its verb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        try {
            ParseScorersLog(std::string(kTop) + "start kicking=home\n" + c.lines + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const LogError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(LogParser, RefusesAMissingOrMisplacedTopLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"game date=1/2/2026\nhome a.tem\nstart\n",
         "line 3: the home and visitor team files must be named before start"},
        {"home a.tem\nvisitor b.tem\nrush qb=7\n",
         "line 3: the first action must be start (the scoring form opens)"},
        {"home a.tem\nhome b.tem\n", "line 2: home given twice"},
        {"home a.tem\n", "line 2: the log names no visitor team file"},
        {"game date=13-1-2026\n", "line 1: date=13-1-2026 is not a date (write M/D/YYYY)"},
        {"officials referee=\"A Name Much Longer Than Allowed\"\n",
         "line 1: referee is longer than 24 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseScorersLog(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const LogError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace tally

namespace tally {
namespace {

// The file reader goes line by line through blocks; what it reads must be
// what the text parser reads, whatever the blocks cut.
TEST(LogFile, ReadsWhatTheTextParserReads) {
    testing::TempDir dir;
    const std::string longComment = "# " + std::string(100 * 1024 - 3, 'c');  // spans two blocks
    const std::string text = std::string(kTop) + "start kicking=home\n" +
                             longComment.substr(0, 60000) +
                             "\r\ntime-out home\ntime-out visitor";  // no last newline
    std::ofstream(dir.File("game.log"), std::ios::binary) << text;
    ScorersLog read;
    ASSERT_TRUE(ReadScorersLogFile(dir.File("game.log"), read));
    const ScorersLog parsed = ParseScorersLog(text);
    ASSERT_EQ(read.actions.size(), parsed.actions.size());
    for (std::size_t i = 0; i < read.actions.size(); ++i) {
        EXPECT_EQ(read.actions[i].number, parsed.actions[i].number);
        EXPECT_EQ(read.actions[i].verb, parsed.actions[i].verb);
        EXPECT_EQ(read.actions[i].fields.size(), parsed.actions[i].fields.size());
    }
    EXPECT_EQ(read.visitor.words, parsed.visitor.words);
}

TEST(LogFile, RefusesWhatNoScorerWrites) {
    testing::TempDir dir;
    const std::string sparse = dir.File("sparse.log");
    std::ofstream(sparse) << kTop;
    std::filesystem::resize_file(sparse, kMaxFileBytes + 1);  // NULs past the top lines
    const std::string huge = dir.File("huge.log");
    {
        std::ofstream out(huge, std::ios::binary);
        out << kTop;
        const std::string comments(1024 * 1024, '\n');
        for (std::uintmax_t written = 0; written <= kMaxFileBytes; written += comments.size()) {
            out << comments;
        }
    }
    const std::string longLine = dir.File("long.log");
    std::ofstream(longLine) << kTop << "# " << std::string(kMaxLogLineBytes, 'x') << "\n";

    const struct {
        std::string path;
        std::string refusal;  // the file's reason, or the line's fault
    } cases[] = {
        {dir.File("absent.log"), dir.File("absent.log") + ": No such file or directory"},
        {huge, huge + ": the scorer's log is too large"},
        {sparse, "line 4: the line is longer than 65536 bytes"},
        {longLine, "line 4: the line is longer than 65536 bytes"},
        {"/dev/zero", "line 1: the line is longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        ScorersLog log;
        std::string refusal;
        try {
            const FileResult r = ReadScorersLogFile(c.path, log);
            EXPECT_FALSE(r) << c.path;
            refusal = r.reason;
        } catch (const LogError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal);
    }
}

}  // namespace
}  // namespace tally
