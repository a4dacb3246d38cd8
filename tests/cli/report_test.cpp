// tallyfold-cli report over saved games: the window texts on standard output,
// the export files, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/reports/report_game.h"
#include "core/model/game_file.h"
#include "golden_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::ExpectGolden;
using testing::GoldenPath;
using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;

const std::string kBadgers(testing::kReportHome);

// The export goldens of the report writers' own tests.
std::string WriterGoldenPath(const std::string& name) {
    return SourcePath("tests/core/reports/golden/" + name);
}
std::string WriterGolden(const std::string& name) {
    return ReadText(WriterGoldenPath(name));
}

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class ReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game first = testing::ReportGame();
        // The Badgers visit the Otters, who play the first half of the report game.
        Game second = testing::ReportGame("Kestrel Bay Otters", kBadgers);
        second.plays.resize(48);
        ASSERT_TRUE(Save(first, game_).ok());
        ASSERT_TRUE(Save(second, second_).ok());
        std::ofstream(damaged_, std::ios::binary) << "not a game file at all";
    }

    testing::TempDir dir_;
    std::string game_ = dir_.File("badgers-hawks.gam");
    std::string second_ = dir_.File("otters-badgers.gam");
    std::string damaged_ = dir_.File("damaged.gam");
};

TEST_F(ReportTest, WindowTextsOfOneGame) {
    const struct {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"summary"}, "report-summary.txt"},
        {{"summary", "--period", "2h"}, "report-summary-2h.txt"},
        {{"scoring"}, "report-scoring.txt"},
        {{"drives"}, "report-drives.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(game_);
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        ExpectGolden(GoldenPath(c.golden), run.out);
    }
    // The play by play is the play list under its title, as playbyplay prints it.
    const auto lines = RunCli({"report", "playbyplay", game_});
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out, RunCli({"playbyplay", "--title", game_}).out);
    EXPECT_EQ(Lines(lines.out), 1 + testing::ReportGame().plays.size());
}

TEST_F(ReportTest, TeamAndIndividualStatisticsOverTwoGames) {
    const auto team = RunCli({"report", "team", "--team", kBadgers, game_, second_});
    EXPECT_EQ(team.status, 0) << team.err;
    ExpectGolden(GoldenPath("report-team.txt"), team.out);
    const auto individual = RunCli({"report", "individual", "--team", kBadgers, game_, second_});
    EXPECT_EQ(individual.status, 0) << individual.err;
    ExpectGolden(GoldenPath("report-individual.txt"), individual.out);

    // The order of the files is the order in which players first appear.
    const auto reversed = RunCli(
        {"report", "individual", "--team", kBadgers, "--category", "passer", second_, game_});
    EXPECT_LT(reversed.out.find("Ian Ward"), reversed.out.find("Tom Quinn"));
    const auto given = RunCli(
        {"report", "individual", "--team", kBadgers, "--category", "passer", game_, second_});
    EXPECT_LT(given.out.find("Tom Quinn"), given.out.find("Ian Ward"));
    EXPECT_EQ(given.out.find("Rusher"), std::string::npos);

    // Sort keys by their list text, folded, or by index; totals stay last.
    for (const char* key : {"Uniform Number", "uniform-number", "0"}) {
        SCOPED_TRACE(key);
        const auto sorted = RunCli({"report", "individual", "--team", kBadgers, "--category",
                                    "passer", "--sort", key, game_, second_});
        EXPECT_EQ(sorted.status, 0) << sorted.err;
        EXPECT_LT(sorted.out.find(" 7 Ian Ward"), sorted.out.find("12 Tom Quinn"));
        EXPECT_LT(sorted.out.find("12 Tom Quinn"), sorted.out.find("   TEAM TOTALS"));
    }
}

// A game of two other teams among the files is no game of the Badgers': Jo
// Platt's 14 tackles in the Badgers' two games are 7.0 a game in every output.
TEST_F(ReportTest, PerGameFiguresAreOverTheTeamsOwnGamesInEveryOutput) {
    Game played = testing::ReportGame("Late Comers", "Far Travellers");
    const std::string others = dir_.File("others.gam");
    ASSERT_TRUE(Save(played, others).ok());
    const std::vector<std::string> individual = {"individual", "--team", kBadgers, "--category",
                                                 "defender"};
    const std::vector<std::string> leaders = {"leaders", "--category", "defender"};
    const struct {
        const std::vector<std::string>& report;
        const char* format;
        std::string platt;
    } cases[] = {
        {individual, nullptr, "44 Jo Platt                  14 7.0  4  0 0.0"},
        {individual, "--csv", "44,Jo Platt,14,7.0,4,0,0.0,"},
        {leaders, nullptr, "Brenmoor Badgers                  44  Jo Platt       14           7.0"},
        {leaders, "--csv", "Brenmoor Badgers,44,Jo Platt,14,7.0,4,0,0.0,"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.report.begin(), c.report.end());
        if (c.format != nullptr) {
            args.push_back(c.format);
        }
        args.insert(args.end(), {game_, others, second_});
        SCOPED_TRACE(c.report[0] + " " + (c.format ? c.format : ""));
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.platt), std::string::npos) << run.out;
    }
    // The data file names the team's games, not every file given.
    std::vector<std::string> json = {"report"};
    json.insert(json.end(), individual.begin(), individual.end());
    json.insert(json.end(), {"--json", game_, others, second_});
    const auto data = RunCli(json);
    EXPECT_EQ(data.status, 0) << data.err;
    EXPECT_EQ(data.out.find("Late Comers"), std::string::npos) << data.out;
}

TEST_F(ReportTest, ExportsAreTheWritersFilesWithTheDialogsNameRules) {
    // No full stop: completed by the filter, and written as the writers write it.
    const std::string typed = dir_.File("summary");
    auto run = RunCli({"report", "summary", game_, "--export", typed, "--html"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + typed + ".htm as HTML\n");
    ExpectGolden(WriterGoldenPath("game-summary.htm"), ReadText(typed + ".htm"));

    // "summary.html" with the text filter is HTML all the same.
    run = RunCli(
        {"report", "team", "--team", kBadgers, game_, second_, "--export", dir_.File("team.html")});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectGolden(WriterGoldenPath("team-statistics.htm"), ReadText(dir_.File("team.html")));

    const struct {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"summary", "--period", "2h"}, "game-summary-2nd-half.txt"},
        {{"scoring"}, "scoring-summary.txt"},
        {{"drives"}, "drive-summary.htm"},
        {{"playbyplay"}, "play-by-play.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string path = dir_.File(c.golden);
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {game_, "--export", path});
        run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        ExpectGolden(WriterGoldenPath(c.golden), ReadText(path));
    }
}

TEST_F(ReportTest, ExistingExportIsRefusedAppendedOrOverwrittenByTheFlags) {
    const std::string path = dir_.File("season.txt");
    const std::string old = "earlier notes";
    std::ofstream(path, std::ios::binary) << old;
    const std::vector<std::string> individual = {"report", "individual", "--team",   kBadgers,
                                                 game_,    second_,      "--export", path};
    const std::string fresh = WriterGolden("individual-statistics.txt");

    auto run = RunCli(individual);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find("--append or --overwrite"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(path), old);

    auto args = individual;
    args.push_back("--append");
    run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Appended to " + path + " as text\n");
    EXPECT_EQ(ReadText(path), old + "\n" + fresh);  // a new line before the first heading

    args.back() = "--overwrite";
    run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(path), fresh);

    // The other reports append without the line break.
    run = RunCli({"report", "playbyplay", game_, "--export", path, "--append"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(path), fresh + WriterGolden("play-by-play.txt"));
}

TEST_F(ReportTest, ListTeamsOffersEveryTeamOnceAndNamesFilesItCannotTake) {
    const std::string expected = kBadgers + "\nHarlow & Hythe Hawks\nKestrel Bay Otters\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", "--list-teams", game_, second_, game_},
          std::vector<std::string>{"report", "team", "--list-teams", game_, second_}}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, expected);
    }
    const auto run = RunCli({"report", "--list-teams", damaged_, second_});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Kestrel Bay Otters\n" + kBadgers + "\n");
    EXPECT_EQ(Lines(run.err), 1u);
    EXPECT_NE(run.err.find(damaged_), std::string::npos);
}

// The game selection takes 1000 games; the command line takes any number and
// finds a team that only the last of them names.
TEST_F(ReportTest, TeamsOfFilesPastTheThousandthAreFound) {
    std::vector<std::string> args = {"report", "--list-teams"};
    for (int i = 0; i < 1000; ++i) {
        const std::string link = dir_.File("again-" + std::to_string(i) + ".gam");
        fs::create_hard_link(game_, link);
        args.push_back(link);
    }
    Game other = testing::ReportGame("Late Comers", "Far Travellers");
    const std::string last = dir_.File("last.gam");
    ASSERT_TRUE(Save(other, last).ok());
    args.push_back(last);

    const auto listed = RunCli(args);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, kBadgers + "\nHarlow & Hythe Hawks\nLate Comers\nFar Travellers\n");

    args[1] = "individual";
    args.insert(args.begin() + 2, {"--team", "Far Travellers", "--category", "passer"});
    const auto report = RunCli(args);
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("* Passer Stats *"), std::string::npos) << report.out;
}

TEST_F(ReportTest, DamagedFileAmongManyIsNamedAndSkipped) {
    const auto alone = RunCli({"report", "individual", "--team", kBadgers, game_});
    const auto run = RunCli({"report", "individual", "--team", kBadgers, damaged_, game_});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(damaged_), std::string::npos);
    // A game that could not be read is no game of the team's: the per-game
    // figures stay those of the one game, 14 tackles in 1.
    EXPECT_EQ(alone.out, run.out);
    const std::string platt = "44 Jo Platt" + std::string(18, ' ') + "14 14.0";
    EXPECT_NE(run.out.find(platt), std::string::npos) << run.out;

    // With no file left there is no report.
    const std::string missing = dir_.File("missing.gam");
    const auto none = RunCli({"report", "team", "--team", kBadgers, damaged_, missing});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(Lines(none.err), 3u) << none.err;
    // Each is named once, with why: a missing file's reason starts with its path.
    EXPECT_EQ(Occurrences(none.err, damaged_), 1u) << none.err;
    EXPECT_EQ(Occurrences(none.err, missing), 1u) << none.err;
    EXPECT_NE(none.err.find("skipped " + missing + ": No such file"), std::string::npos)
        << none.err;
}

TEST_F(ReportTest, DataFilesAndWebPagesBesideTheProgramsOwnExports) {
    const std::string path = dir_.File("team");
    const std::vector<std::string> team = {"report",           "team", "--team",
                                           "brenmoor BADGERS", game_,  second_};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = team;
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    };
    auto run = with({"--export", path, "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + path + ".csv as CSV\n");
    EXPECT_EQ(ReadText(path + ".csv"), with({"--csv"}).out);
    // A data file is replaced, never appended to.
    EXPECT_EQ(with({"--export", path + ".csv", "--csv"}).status, 1);
    run = with({"--export", path + ".csv", "--csv", "--overwrite"});
    EXPECT_EQ(run.status, 0) << run.err;

    // Named so, without --csv or --json, the file is what its name says.
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const std::string named = dir_.File(std::string("named.") + format);
        run = with({"--export", named});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "Wrote " + named + " as " + (format[0] == 'c' ? "CSV" : "JSON") + "\n");
        EXPECT_EQ(ReadText(named), with({std::string("--") + format}).out);
    }
    const auto help = RunCli({"report", "team", "--help"});
    EXPECT_NE(help.out.find(".csv CSV and .json JSON"), std::string::npos) << help.out;

    run = with({"--export", path, "--page"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string page = ReadText(path + ".htm");
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<h1>Team Statistics, Brenmoor Badgers</h1>\n"), std::string::npos) << page;
    // Below its heading, the table of the program's own page, then the games
    // it counts, then the same foot.
    const std::string own = WriterGolden("team-statistics.htm");
    const std::size_t tableEnd = own.find("</TABLE>") + std::string_view("</TABLE>").size();
    const std::string table = own.substr(own.find("\n<TABLE"), tableEnd - own.find("\n<TABLE"));
    const std::string foot = own.substr(tableEnd);
    EXPECT_NE(page.find(table + "\n<p>2 games</p>"), std::string::npos) << page;
    EXPECT_EQ(page.substr(page.size() - foot.size()), foot);
}

// The sample game a new user opens: every report's export holds one row per
// line the window shows.
TEST_F(ReportTest, SampleGameExportsAgreeWithTheWindowLines) {
    const std::string sample = SourcePath("examples/sample-game.gam");
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + what.size())) {
            ++n;
        }
        return n;
    };
    const struct {
        const char* kind;
        std::size_t headingLines;  // window lines before the report lines
        std::size_t scoreBoxRows;  // the page's score by quarter, a row a team
    } cases[] = {{"scoring", 5, 2}, {"drives", 5, 0}, {"playbyplay", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto window = RunCli({"report", c.kind, sample});
        ASSERT_EQ(window.status, 0) << window.err;
        ASSERT_GT(Lines(window.out), c.headingLines);
        const std::string path = dir_.File(std::string(c.kind) + ".htm");
        const auto exported = RunCli({"report", c.kind, sample, "--export", path});
        ASSERT_EQ(exported.status, 0) << exported.err;
        const std::string html = ReadText(path);
        EXPECT_EQ(html.rfind(
                      "<HTML><HEAD><meta charset=\"utf-8\"><TITLE>Brenmoor Football Tallyfold ", 0),
                  0u);
        EXPECT_TRUE(html.ends_with("</BODY></HTML>"));
        EXPECT_EQ(count(html, "\n\t<tr>"), Lines(window.out) - c.headingLines + c.scoreBoxRows);
    }
    const auto teams = RunCli({"report", "--list-teams", sample});
    ASSERT_EQ(teams.status, 0);
    const std::string home = teams.out.substr(0, teams.out.find('\n'));
    const auto individual = RunCli({"report", "individual", "--team", home, sample});
    EXPECT_EQ(individual.status, 0) << individual.err;
    EXPECT_EQ(count(individual.out, "* Passer Stats *"), 1u);
    const auto summary = RunCli({"report", "summary", "--period", "1h", sample});
    EXPECT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(Lines(summary.out), 25u);
}

TEST_F(ReportTest, RefusalsGiveOneLineAndAFailingStatus) {
    const std::string missing = dir_.File("missing.gam");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string mentions;
    } cases[] = {
        {{"report", "summary", damaged_}, 1, damaged_},
        {{"report", "drives", missing}, 1, missing},
        {{"report", "team", "--team", "Nobody FC", game_, second_}, 1, "Nobody FC"},
        {{"report", "summary", game_, "--export", dir_.File("no/such/folder/x.txt")},
         1,
         "could not be written"},
        {{"report"}, 2, "report"},
        {{"report", "season", game_}, 2, "season"},
        {{"report", "summary"}, 2, "game file"},
        {{"report", "summary", game_, second_}, 2, "one game file"},
        {{"report", "summary", "--period", "q5", game_}, 2, "q5"},
        {{"report", "scoring", "--period", "1h", game_}, 2, "--period"},
        {{"report", "individual", game_}, 2, "--team"},
        {{"report", "summary", "--team", kBadgers, game_}, 2, "--team"},
        {{"report", "individual", "--team", kBadgers, "--category", "kicker", game_}, 2, "kicker"},
        {{"report", "individual", "--team", kBadgers, "--sort", "1", game_}, 2, "--category"},
        {{"report", "individual", "--team", kBadgers, "--category", "punter", "--sort", "9", game_},
         2,
         "9"},
        {{"report", "individual", "--team", kBadgers, "--category", "rusher", "--sort",
          "Pass Attempts", game_},
         2,
         "Pass Attempts"},
        {{"report", "summary", game_, "--html"}, 2, "--export"},
        {{"report", "summary", game_, "--export", "x.txt", "--append", "--overwrite"}, 2, "both"},
        {{"report", "summary", game_, "--export"}, 2, "--export"},
        {{"report", "summary", game_, "--verbose"}, 2, "--verbose"},
        {{"report", "team", "--team", "badgers", game_, second_}, 1, "Brenmoor Badgers"},
        {{"report", "leaders", "--category", "rusher", "--sort", "Longest Pass", game_},
         2,
         "Uniform Number, Rush Attempts, Yards Gained"},
        {{"report", "leaders", game_}, 2, "--category"},
        {{"report", "summary", game_, "--csv", "--json"}, 2, "one of"},
        {{"report", "summary", game_, "--export", "x.csv", "--csv", "--append"}, 2, "never"},
        {{"report", "summary", game_, "--page"}, 2, "--export"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) {
            joined += a + ' ';
        }
        SCOPED_TRACE(joined);
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir_.File("x.txt")));
}

}  // namespace
}  // namespace tally
