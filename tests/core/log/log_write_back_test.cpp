// Writing the log back: every action of the sample game, written from the
// forms and answers as the scorer left them, replays to the same game file;
// and the values a dialog allows that the log's own words could not say.
#include "core/log/log_write_back.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"
#include "read_text.h"

namespace tally {
namespace {

using testing::ReadText;

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

std::vector<std::uint8_t> Replayed(const std::string& log) {
    return EncodeGame(ReplayScorersLog(ParseScorersLog(log), kExamples).game);
}

TEST(LogWriteBack, SampleGameWrittenBackReplaysToTheSameFile) {
    const std::string original = ReadText(kExamples / "sample-game.log");
    const std::string written = WriteBackLog(ParseScorersLog(original), kExamples);
    EXPECT_EQ(Replayed(written), Replayed(original));
    // Written back again, the log is a fixed point.
    EXPECT_EQ(WriteBackLog(ParseScorersLog(written), kExamples), written);
}

// Lines whose values a scorer can give in a dialog but writes differently in
// a log: the written line must still replay to the same play.
TEST(LogWriteBack, DialogValuesRoundTrip) {
    const std::string head = ReadText(kExamples / "sample-game.log");
    const std::string setup = head.substr(0, head.find("start"));
    const std::vector<std::string> cases = {
        // A number nobody on the roster wears, and the picker cleared.
        "start kicking=visitor\nkick-off kicker=46 returner=6 to=H27 clock=15:00\n"
        "rush qb=- rusher=87! yards=4\n",
        // Typed texts the edits read as numbers; a spot emptied after its radio.
        "start kicking=visitor\nkick-off kicker=46 returner=6 to=H27 clock=15:00\n"
        "rush rusher=6 yards=+04 to=V-\n",
        // Record Time closed without OK.
        "start kicking=visitor\nkick-off kicker=46 returner=6 to=H27 clock=-\n",
        // A fumble box ticked and then the other one, and a penalty typed over.
        "start kicking=visitor\nkick-off kicker=46 returner=6 to=H27 clock=15:00\n"
        "rush rusher=6 yards=3 recovery=visitor recoverer=68 clock=14:10\n"
        "defensive-penalty penalty=offside yards=10 down=2 to-go=3\n",
    };
    for (const std::string& actions : cases) {
        SCOPED_TRACE(actions);
        const std::string original = setup + actions;
        const std::string written = WriteBackLog(ParseScorersLog(original), kExamples);
        EXPECT_EQ(Replayed(written), Replayed(original)) << written;
    }
}

}  // namespace
}  // namespace tally
