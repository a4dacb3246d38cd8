// The figures of the report game and of a second game file, computed once for
// the report tests, and the golden files those tests compare with.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/stats/stat.h"
#include "core/stats/team_versus_opponents.h"
#include "temp_dir.h"

namespace tally::testing {

inline constexpr std::string_view kSecondHome = "Kestrel Bay Otters";
// The plays of the report game's first half.
inline constexpr std::size_t kFirstHalfPlays = 48;

struct ReportFixture {
    ReportFixture();

    LeagueOptions options;
    Game game;  // the report game
    TempDir dir;
    // The report game, and a second game in which the Badgers visit the Otters.
    std::vector<std::string> gameFiles;
    Stat badgers;  // over both files
    TeamStat badgersVersus;
};

const ReportFixture& Fixture();

// tests/core/reports/golden/NAME, for ExpectGolden.
std::filesystem::path ReportGolden(const std::string& name);
std::string ReadFileText(const std::string& path);

}  // namespace tally::testing
