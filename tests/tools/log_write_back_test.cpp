// Over generated games, the log written back from the forms and answers the
// replay saw is the same game: every written line replays to the same play,
// and the game file comes out byte for byte.
#include "core/log/log_write_back.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/log/log_parser.h"
#include "core/model/game_file.h"
#include "temp_dir.h"
#include "tools/generate/season_generator.h"

namespace tally {
namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GeneratedLogWriteBack, EveryGameReplaysToTheSameFile) {
    testing::TempDir dir;
    SeasonOptions options;
    options.games = 12;
    options.teams = 4;
    options.seed = 5;
    options.keepLogs = true;
    const GeneratedSeason season = GenerateSeason(options, dir.path());
    ASSERT_TRUE(season.ok) << season.error;
    for (const std::string& gameFile : season.gameFiles) {
        SCOPED_TRACE(gameFile);
        std::filesystem::path log = gameFile;
        log.replace_extension(".log");
        const std::string written = WriteBackLog(ParseScorersLog(Bytes(log)), dir.path());
        const ReplayedGame again = ReplayScorersLog(ParseScorersLog(written), dir.path());
        const std::vector<std::uint8_t> bytes = EncodeGame(again.game);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Bytes(gameFile));
    }
}

}  // namespace
}  // namespace tally
