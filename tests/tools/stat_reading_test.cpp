// The multi-game statistics read saved games in two ways: the fields they use
// straight from each play record, and every record decoded whole. Over
// generated seasons, with damaged, missing and foreign files among them, both
// give the same tables, the same team figures and the same skipped files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/file_io.h"
#include "core/stats/stat.h"
#include "core/stats/team_versus_opponents.h"
#include "temp_dir.h"
#include "tools/generate/bench_work.h"
#include "tools/generate/season_generator.h"

namespace tally {
namespace {

using Skips = std::vector<std::tuple<std::string, FileStatus, std::string>>;

Skips SkipsOf(const GameReadReport& report) {
    Skips skips;
    for (const SkippedGame& s : report.skipped) {
        skips.emplace_back(s.path, s.result.status, s.result.reason);
    }
    return skips;
}

// The missing file is skipped by both, but their reasons come from different
// readers; the status is what must agree.
Skips WithoutOpenReasons(Skips skips) {
    for (auto& [path, status, reason] : skips) {
        if (status == FileStatus::kCannotOpen) {
            reason.clear();
        }
    }
    return skips;
}

void ExpectSameStatistics(const std::vector<std::string>& files, const std::string& team,
                          const LeagueOptions& options) {
    SCOPED_TRACE(team);
    Stat fields;
    fields.teamName.Set(team);
    fields.gameFiles = files;
    Stat whole = fields;
    const GameReadReport a = fields.Compute(options, GameReading::kStatFields);
    const GameReadReport b = whole.Compute(options, GameReading::kWholeGames);
    EXPECT_GT(a.analysed, 0u);
    EXPECT_EQ(a.analysed, b.analysed);
    EXPECT_EQ(WithoutOpenReasons(SkipsOf(a)), WithoutOpenReasons(SkipsOf(b)));
    EXPECT_EQ(ChecksumOf(fields), ChecksumOf(whole));
    EXPECT_GT(fields.defenders().count(), 0);

    for (const Period& period : {Period::WholeGame(), Period::FirstHalf(), Period::Quarter(3)}) {
        TeamStat byFields, byWhole;
        ComputeTeamVersusOpponents(byFields, fields, period, options, GameReading::kStatFields);
        ComputeTeamVersusOpponents(byWhole, fields, period, options, GameReading::kWholeGames);
        EXPECT_EQ(byFields.team, byWhole.team) << period.first << "-" << period.last;
        EXPECT_EQ(byFields.opponents, byWhole.opponents) << period.first << "-" << period.last;
    }
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(StatReading, BothReadingsAgreeOverGeneratedSeasons) {
    for (const std::uint64_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE(seed);
        testing::TempDir dir;
        SeasonOptions season;
        season.games = 24;
        season.teams = 6;
        season.seed = seed;
        const GeneratedSeason generated = GenerateSeason(season, dir.path());
        ASSERT_TRUE(generated.ok) << generated.error;
        LeagueOptions indoor;
        indoor.indoorField = true;
        for (const std::string& team : generated.teamNames) {
            ExpectSameStatistics(generated.gameFiles, team, LeagueOptions{});
        }
        ExpectSameStatistics(generated.gameFiles, generated.teamNames.front(), indoor);
    }
}

TEST(StatReading, BothReadingsSkipTheSameDamagedFiles) {
    testing::TempDir dir;
    SeasonOptions season;
    season.games = 12;
    season.teams = 4;
    const GeneratedSeason generated = GenerateSeason(season, dir.path());
    ASSERT_TRUE(generated.ok) << generated.error;

    std::vector<std::string> files = generated.gameFiles;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(files[0], bytes));
    const std::size_t trailerStart = bytes.size() - 21;
    const std::size_t cuts[] = {100, 284 + 300, bytes.size() / 2, trailerStart - 1,
                                trailerStart + 10};
    for (const std::size_t cut : cuts) {
        const std::string path = dir.File("cut-" + std::to_string(cut) + ".gam");
        WriteFile(path, {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)});
        files.push_back(path);
    }
    WriteFile(dir.File("empty.gam"), {});
    files.push_back(dir.File("empty.gam"));
    files.push_back(dir.File("absent.gam"));
    files.push_back(generated.teamFiles[0]);  // a team file given as a game
    std::filesystem::create_directory(dir.File("folder.gam"));
    files.push_back(dir.File("folder.gam"));

    for (const std::string& team : generated.teamNames) {
        ExpectSameStatistics(files, team, LeagueOptions{});
    }
}

}  // namespace
}  // namespace tally
