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
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"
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

// Every figure of the standings and of each team's season, in order, as text.
std::string LeagueText(const std::vector<std::string>& files, unsigned jobs) {
    std::string text;
    const auto record = [&text](const WonLostTied& r) {
        text += " " + std::to_string(r.won) + "-" + std::to_string(r.lost) + "-" +
                std::to_string(r.tied);
    };
    const Standings standings = ComputeStandings(files, {}, jobs);
    for (const StandingsLine& line : standings.lines) {
        text += line.team;
        for (const WonLostTied* r : {&line.overall, &line.home, &line.away}) {
            record(*r);
        }
        text +=
            " " + std::to_string(line.pointsFor) + ":" + std::to_string(line.pointsAgainst) + "\n";
    }
    const SeasonStats season = ComputeSeasonStats(files, {}, jobs);
    for (const TeamSeason& team : season.teams) {
        text += team.stat.teamName.str() + " " + std::to_string(team.games) + " " +
                std::to_string(ChecksumOf(team.stat)) + "\n";
    }
    for (const std::vector<GameLabel>* games : {&standings.games, &season.games}) {
        for (const GameLabel& g : *games) {
            text += g.home + " " + std::to_string(g.homeScore) + " " + g.visitor + " " +
                    std::to_string(g.visitorScore) + "\n";
        }
    }
    text += std::to_string(standings.report.skipped.size()) + " " +
            std::to_string(season.report.skipped.size()) + " skipped\n";
    return text;
}

TEST(StatReading, EveryNumberOfJobsGivesTheFiguresOfOne) {
    testing::TempDir dir;
    SeasonOptions season;
    season.games = 40;
    season.teams = 6;
    const GeneratedSeason generated = GenerateSeason(season, dir.path());
    ASSERT_TRUE(generated.ok) << generated.error;
    // Damaged and missing files among them, which each reading must skip in its place.
    std::vector<std::string> season40 = generated.gameFiles;
    WriteFile(dir.File("empty.gam"), {});
    season40.insert(season40.begin() + 3, dir.File("empty.gam"));
    season40.insert(season40.begin() + 17, dir.File("absent.gam"));
    season40.push_back(generated.teamFiles[0]);
    // The season named eight times over: many times the statistics' ring of
    // files read ahead for two and three jobs, so that each slot is used
    // again, by games of the team and by others in turn.
    std::vector<std::string> files;
    for (int round = 0; round < 8; ++round) {
        files.insert(files.end(), season40.begin(), season40.end());
    }

    for (const GameReading reading : {GameReading::kStatFields, GameReading::kWholeGames}) {
        Stat one;
        one.teamName.Set(generated.teamNames[1]);
        one.gameFiles = files;
        const GameReadReport oneReport = one.Compute({}, reading);
        TeamStat oneTeam;
        ComputeTeamVersusOpponents(oneTeam, one, Period::WholeGame(), {}, reading);
        for (const unsigned jobs : {2u, 3u, 8u, 64u}) {
            SCOPED_TRACE(jobs);
            Stat many = one;
            many.readJobs = jobs;
            const GameReadReport report = many.Compute({}, reading);
            EXPECT_EQ(report.analysed, oneReport.analysed);
            EXPECT_EQ(SkipsOf(report), SkipsOf(oneReport));
            EXPECT_EQ(ChecksumOf(many), ChecksumOf(one));
            TeamStat team;
            ComputeTeamVersusOpponents(team, many, Period::WholeGame(), {}, reading);
            EXPECT_EQ(team.team, oneTeam.team);
            EXPECT_EQ(team.opponents, oneTeam.opponents);
        }
    }
    const std::string league = LeagueText(files, 1);
    EXPECT_NE(league.find(generated.teamNames[1]), std::string::npos);
    for (const unsigned jobs : {2u, 5u, 64u}) {
        EXPECT_EQ(LeagueText(files, jobs), league) << jobs;
    }
}

}  // namespace
}  // namespace tally
