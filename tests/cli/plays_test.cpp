// tallyfold-cli plays: every play of the games as one row of decoded fields,
// with a header row, in comma-separated values a spreadsheet or pandas reads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../core/reports/report_game.h"
#include "core/model/game_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::RunCli;

std::vector<std::string> Records(const std::string& csv) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        if (end == std::string::npos) {
            records.push_back(csv.substr(at) + " <no CRLF>");
            break;
        }
        records.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return records;
}

// Splits a record whose fields hold no quotes.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> fields(1);
    for (const char c : record) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST(PlaysCommand, OneDecodedRowPerPlayUnderAHeaderRow) {
    testing::TempDir dir;
    Game game = testing::ReportGame();
    // The scorer recorded no clock for the first play.
    game.plays[0].clockMinutes = 0;
    game.plays[0].clockSeconds = 0;
    const std::string path = dir.File("game.gam");
    ASSERT_TRUE(Save(game, path));

    const auto run = RunCli({"plays", "--csv", path, path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> records = Records(run.out);
    ASSERT_EQ(records.size(), 1 + 2 * game.plays.size());
    const std::vector<std::string> header = Fields(records[0]);
    std::map<std::string, std::string> third;
    const std::vector<std::string> fields = Fields(records[3]);
    ASSERT_EQ(fields.size(), header.size()) << records[3];
    for (std::size_t i = 0; i < header.size(); ++i) {
        third[header[i]] = fields[i];
    }
    // The Badgers' pass from their 34 to the Hawks' 45 on second and 4.
    const std::map<std::string, std::string> expected = {
        {"home", std::string(testing::kReportHome)},
        {"visitor", std::string(testing::kReportVisitor)},
        {"play", "3"},
        {"quarter", "1"},
        {"offense", std::string(testing::kReportHome)},
        {"offense_side", "home"},
        {"play_type", "Pass Attempt"},
        {"down", "2"},
        {"to_go", "4"},
        {"spot_before", "34"},
        {"spot_after", "55"},
        {"net_gain", "21"},
        {"pass_result", "Completion"},
        {"passer_number", "12"},
        {"passer", "Tom Quinn"},
        {"ball_carrier_number", "81"},
        {"ball_carrier", "Lee Dunn"},
        {"tackler", "Ted Voss"},
        {"interceptor_number", ""},
        {"interceptor", ""},
        {"clock", "13:48"},
    };
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(third[column], value) << column;
    }
    // A clock never recorded is empty, not 0:00, so that a spreadsheet counts no time.
    EXPECT_EQ(Fields(records[1]).back(), "");
    EXPECT_EQ(records[1 + game.plays.size()], records[1]) << "the second game starts again";
}

TEST(PlaysCommand, NamesWithCommasAndQuotesAreQuotedAndUnreadableFilesNamed) {
    testing::TempDir dir;
    const std::string path = dir.File("game.gam");
    Game game = testing::ReportGame("Smith, \"Jr\" Bulls");
    ASSERT_TRUE(Save(game, path));
    const std::string missing = dir.File("missing.gam");

    const auto run = RunCli({"plays", "--csv", missing, path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> records = Records(run.out);
    ASSERT_GT(records.size(), 2u);
    EXPECT_NE(records[2].find(",\"Smith, \"\"Jr\"\" Bulls\","), std::string::npos) << records[2];
    EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;

    EXPECT_EQ(RunCli({"plays", "--csv", missing}).status, 1);
}

}  // namespace
}  // namespace tally
