#include "report_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/model/game_file.h"
#include "report_game.h"

namespace tally::testing {

ReportFixture::ReportFixture() : game(ReportGame()) {
    // The Badgers visit the Otters, who play the Badgers' first half of the
    // report game: figures and players differ from the first game.
    Game second = ReportGame(kSecondHome, kReportHome);
    second.plays.resize(kFirstHalfPlays);
    const std::string first = dir.File("badgers-hawks.gam");
    const std::string other = dir.File("otters-badgers.gam");
    if (!Save(game, first) || !Save(second, other)) {
        throw std::runtime_error("cannot save the report games");
    }
    gameFiles = {first, other};
    badgers.teamName.Set(kReportHome);
    badgers.gameFiles = gameFiles;
    if (!badgers.Compute(options).allRead()) {
        throw std::runtime_error("cannot read the report games");
    }
    ComputeTeamVersusOpponents(badgersVersus, badgers, Period::WholeGame(), options);
}

const ReportFixture& Fixture() {
    static const ReportFixture fixture;
    return fixture;
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path ReportGolden(const std::string& name) {
    return std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "tests" / "core" / "reports" / "golden" /
           name;
}

}  // namespace tally::testing
