// Replaying a log file while it is still read tells what reading it whole and
// then replaying it tells: the same game, the same refusal, and a malformed
// line anywhere before any line that could not be replayed, on logs longer
// than one hand-over of lines.
#include "core/log/log_file_replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/model/game_file.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(TALLYFOLD_SOURCE_DIR) / "examples";

constexpr const char* kTop =
    "game date=10/3/2026 time=13:30\n"
    "home brenmoor-ravens.tem\n"
    "visitor kestrel-bay-otters.tem\n"
    "start kicking=visitor\n"
    "kick-off kicker=46 returner=6 kicked-to=H3 to=H27 tackler=68 clock=15:00\n";

std::string TimeOuts(int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) {
        lines += i % 2 ? "time-out visitor\n" : "time-out home\n";
    }
    return lines;
}

// The game's bytes, or what refused the log.
struct Told {
    bool refused = false;
    std::string text;
    friend bool operator==(const Told&, const Told&) = default;
};

Told Outcome(const std::function<ReplayedGame()>& replay) {
    try {
        const std::vector<std::uint8_t> bytes = EncodeGame(replay().game);
        return {false, std::string(bytes.begin(), bytes.end())};
    } catch (const LogError& e) {
        return {true, e.what()};
    } catch (const FileResult& refused) {
        return {true, refused.reason};
    }
}

// Kick-offs opened by a quarter up and filled by the next line, 37 lines
// apart: one of the openings is the last line a hand-over of lines holds,
// whatever power of two up to 512 it holds.
std::string KickOffsOpenedByTheLineBefore() {
    std::string lines;
    for (int i = 0; i < 520; ++i) {
        lines +=
            TimeOuts(34) + "quarter up\nkick-off kicked-to=V3 to=V27 clock=15:00\nquarter down\n";
    }
    return lines;
}

TEST(LogFileReplay, TellsWhatReadingWholeThenReplayingTells) {
    const std::string many = TimeOuts(3000);
    const struct {
        const char* what;
        std::string text;
        std::string told;  // the start of what refuses the log; empty when it replays
    } cases[] = {
        {"a long game", kTop + many + "rush rusher=6 yards=4 tackler=68\n" + many, ""},
        {"a malformed line after a line that cannot be replayed",
         kTop + std::string("pass receiver=3\n") + many + "jump\n", "line 3007: unknown verb"},
        {"a line too long after a line that cannot be replayed",
         kTop + std::string("pass receiver=3\n") + many + "# " + std::string(70000, 'x') + "\n",
         "line 3007: the line is longer"},
        {"a missing team file and a malformed line late",
         std::string(kTop).replace(std::string(kTop).find("kestrel"), 7, "nowhere") + many +
             "home again.tem\n",
         "line 3006: home belongs at the top"},
        {"a line that cannot be replayed deep in the log", kTop + many + "pass receiver=3\n" + many,
         "line 3006: no player numbered 3"},
        {"an entry left open by the last line", kTop + many + "quarter up\n", ""},
        {"entries opened by the line before", kTop + KickOffsOpenedByTheLineBefore(), ""},
        {"no actions",
         "game date=10/3/2026\nhome brenmoor-ravens.tem\nvisitor kestrel-bay-otters.tem\n", ""},
        {"no lines", "", "line 1: the log names no home team file"},
    };
    testing::TempDir dir;
    for (const char* team : {"brenmoor-ravens.tem", "kestrel-bay-otters.tem"}) {
        fs::copy_file(kExamples / team, dir.path() / team);
    }
    const std::string path = dir.File("game.log");
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        const Told whole = Outcome([&] {
            ScorersLog log;
            if (const FileResult read = ReadScorersLogFile(path, log); !read)
                throw read;
            return ReplayScorersLog(log, dir.path());
        });
        const Told alongside = Outcome([&] {
            ReplayedGame replayed;
            if (const FileResult read = ReplayScorersLogFile(path, dir.path(), replayed); !read)
                throw read;
            return replayed;
        });
        EXPECT_TRUE(alongside == whole) << c.what << ": " << alongside.text.substr(0, 80);
        EXPECT_EQ(alongside.refused, !c.told.empty()) << c.what;
        EXPECT_EQ(alongside.text.substr(0, c.told.size()), c.told) << c.what;
    }
    ReplayedGame none;
    const FileResult absent = ReplayScorersLogFile(dir.File("absent.log"), dir.path(), none);
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.reason, dir.File("absent.log") + ": No such file or directory");
}

}  // namespace
}  // namespace tally
