// The texts the report windows show, and names in HTML pages: escaped there,
// kept as they are in the text files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/model/codes.h"
#include "core/reports/drive_summary_writer.h"
#include "core/reports/figures_panel.h"
#include "core/reports/html_page.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "core/reports/table_writer.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "report_fixture.h"
#include "report_game.h"

namespace tally {
namespace {

using testing::Fixture;

TEST(FiguresPanel, GameSummaryAndTeamStatisticsWording) {
    const auto& f = Fixture();
    const TeamFigures home = ComputeTeamFigures(f.game, true, Period::FirstHalf(), f.options);
    const TeamFigures visitor = ComputeTeamFigures(f.game, false, Period::FirstHalf(), f.options);
    const FiguresPanel game =
        GameSummaryPanel("Brenmoor Badgers", home, "Harlow & Hythe Hawks", visitor);
    EXPECT_EQ(game.caption, "Game Summary");
    EXPECT_EQ(game.leftHeading, "Brenmoor Badgers");
    EXPECT_EQ(game.rightHeading, "Harlow & Hythe Hawks");
    ASSERT_EQ(game.labels.size(), 23u);
    ASSERT_EQ(game.left.size(), 23u);
    ASSERT_EQ(game.right.size(), 23u);
    EXPECT_EQ(game.labels.front(), "Total Points");
    EXPECT_EQ(game.labels[3], "3rd Downs Made/Att/Eff");
    EXPECT_EQ(game.labels.back(), "Time Of Possession");
    // 18 points to 6 at the half.
    EXPECT_EQ(game.left.front(), "18");
    EXPECT_EQ(game.right.front(), "6");

    const FiguresPanel team =
        TeamStatsPanel("Brenmoor Badgers", f.badgersVersus.team, f.badgersVersus.opponents);
    EXPECT_EQ(team.caption, "Brenmoor Badgers Versus Opponents");
    EXPECT_EQ(team.leftHeading, "Brenmoor Badgers");
    EXPECT_EQ(team.rightHeading, "Opponents");
    EXPECT_EQ(team.labels.front(), "Points Scored");
    EXPECT_EQ(std::vector(team.labels.begin() + 1, team.labels.end()),
              std::vector(game.labels.begin() + 1, game.labels.end()));
    EXPECT_EQ(team.left.front(), "34");  // 28 at home, 6 in the half at the Otters
    EXPECT_EQ(team.right.front(), "33");
}

TEST(SummaryWindows, ScoreBoxAndListLines) {
    const auto& f = Fixture();
    const ScoreBoxText box = ScoreBoxFor(f.game, f.options);
    EXPECT_EQ(box.homeName, "Brenmoor Badgers");
    EXPECT_EQ(box.visitorName, "Harlow & Hythe Hawks");
    EXPECT_EQ(box.cells.home, (std::array<std::string, 6>{"15", "3", "0", "10", "-", "28"}));
    EXPECT_EQ(box.cells.visitor, (std::array<std::string, 6>{"0", "6", "3", "6", "-", "15"}));

    const std::vector<std::string> scoring = ScoringSummaryLines(f.game, f.options);
    ASSERT_EQ(scoring.size(), 13u);
    EXPECT_EQ(scoring[0],
              "Brenmoor Badgers: 5 Plays, 65 Yards, at 5:40 1st Q, H, 1st D, Tom Quinn passes to "
              "Lee Dunn for 24, TD");
    EXPECT_EQ(scoring[1], "Brenmoor Badgers: 1st Q, H, Sam Ortiz makes extra point");
    EXPECT_EQ(scoring[6],
              "Brenmoor Badgers: 2 Plays, 45 Yards, at 0:58 2nd Q, H, 1st D, Sam Ortiz makes 37 "
              "yard field goal");

    const std::vector<std::string> drives = DriveSummaryLines(f.game, f.options);
    ASSERT_EQ(drives.size(), 22u);
    EXPECT_EQ(drives[0],
              "Brenmoor Badgers: 6 Plays, 57 Yards, Duration: 2:42, Result: Punted at 12:10 of 1st "
              "Quarter");
    EXPECT_EQ(drives.back(),
              "Brenmoor Badgers: 2 Plays, -2 Yards, Duration: 1:23, Result: End of Game");
}

// A short game of a team whose name and players' names hold markup.
Game MarkupGame() {
    using namespace testing::report_game;
    Game game = Game::New(GameDate{2026, 12, 9});
    game.header.homeName.Set("Smith & Sons <FC>");
    game.header.visitorName.Set("\"Quoted\" Rovers");
    game.home.name.Set("Smith & Sons <FC>");
    game.visitor.name.Set("\"Quoted\" Rovers");
    const Step steps[] = {
        {.offense = Side::kHome,
         .type = play_type::kPass,
         .before = Own(30),
         .after = Own(42),
         .detail = pass_result::kCompletion,
         .minutes = 14,
         .seconds = 30,
         .players = {{"<b>Lee</b>", 9}, {"O'Neil & Co", 80}}},
        {.offense = Side::kHome,
         .type = play_type::kPass,
         .before = Own(42),
         .after = Opp(0),
         .detail = pass_result::kCompletion,
         .score = score_type::kTouchdown,
         .minutes = 14,
         .seconds = 2,
         .players = {{"<b>Lee</b>", 9}, {"O'Neil & Co", 80}}},
    };
    for (const Step& step : steps) {
        game.AddPlay(ToPlay(step));
    }
    return game;
}

Stat StatOf(const Game& game) {
    Stat stat;
    stat.teamName = game.home.name;
    stat.Compute(game, LeagueOptions{});
    return stat;
}

TEST(IndividualStatsLines, OnePlayerHasNoTotalsAndAnEmptyTableOnlyItsHeadings) {
    const Stat stat = StatOf(MarkupGame());
    const std::string underline(65, '_');
    EXPECT_EQ(
        IndividualStatsLines(stat, stat_category::kPasser),
        (std::vector<std::string>{
            "****************", "* Passer Stats *", "****************", "",
            "No      Name                 Att Com Com% Int Yards Long TDs Avg ", underline, "",
            // "%2s %-25s %3d %3d %3.0f  %2d  %4d   %2d  %3d %2.1f"
            " 9 <b>Lee</b>" + std::string(15, ' ') + "   2   2 100   0    70   58    1 35.0",
            underline}));
    EXPECT_EQ(
        IndividualStatsLines(stat, stat_category::kPunter),
        (std::vector<std::string>{"****************", "* Punter Stats *", "****************", "",
                                  "No      Name                 Punts Yards Long  Avg TBs 20 Blkd",
                                  std::string(63, '_'), ""}));
    EXPECT_TRUE(IndividualStatsLines(stat, stat_category::kCount).empty());
}

TEST(HtmlNames, EscapedInEveryPageAndKeptInTheTextFiles) {
    const Game game = MarkupGame();
    const LeagueOptions options;
    const Stat stat = StatOf(game);
    const TeamFigures home = ComputeTeamFigures(game, true, Period::WholeGame(), options);
    const TeamFigures visitor = ComputeTeamFigures(game, false, Period::WholeGame(), options);
    const std::string homeName = game.header.homeName.str();
    const std::string visitorName = game.header.visitorName.str();

    using Write = std::function<void(std::string&, const ExportMode&)>;
    struct Writer {
        const char* name;
        bool namesTeam;
        bool namesPlayer;
        Write write;
    };
    const Writer writers[] = {
        {"game summary", true, false,
         [&](std::string& out, const ExportMode& mode) {
             WriteGameSummary(out, mode, homeName, home, visitorName, visitor);
         }},
        {"team statistics", true, false,
         [&](std::string& out, const ExportMode& mode) {
             WriteTeamStatistics(out, mode, homeName, home, visitor);
         }},
        {"drive summary", true, false,
         [&](std::string& out, const ExportMode& mode) {
             WriteDriveSummary(out, mode, ComputeDriveLines(game, options));
         }},
        {"scoring summary", true, true,
         [&](std::string& out, const ExportMode& mode) {
             WriteScoringSummary(out, mode, ComputeScoringLines(game, options));
         }},
        {"play by play", true, true,
         [&](std::string& out, const ExportMode& mode) {
             WritePlayByPlay(out, mode, PlayByPlayTitle(game.header),
                             PlayByPlayLines(game, options));
         }},
        {"individual statistics", false, true,
         [&](std::string& out, const ExportMode& mode) {
             WriteIndividualStatistics(out, mode, stat);
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        std::string html;
        w.write(html, ExportMode{true, false, {}});
        EXPECT_EQ(html.find("<b>"), std::string::npos);
        EXPECT_EQ(html.find("<FC>"), std::string::npos);
        EXPECT_EQ(html.find("& "), std::string::npos);
        std::string text;
        w.write(text, ExportMode{false, false, {}});
        EXPECT_EQ(text.find("&amp;"), std::string::npos);
        if (w.namesTeam) {
            EXPECT_NE(html.find("Smith &amp; Sons &lt;FC&gt;"), std::string::npos);
            EXPECT_NE(text.find("Smith & Sons <FC>"), std::string::npos);
        }
        if (w.namesPlayer) {
            EXPECT_NE(html.find("&lt;b&gt;Lee&lt;/b&gt;"), std::string::npos);
            EXPECT_NE(html.find("O'Neil &amp; Co"), std::string::npos);
            EXPECT_NE(text.find("<b>Lee</b>"), std::string::npos);
        }
    }
    // The visitor's quotes cannot end an attribute either.
    std::string page;
    WriteGameSummary(page, ExportMode{true, false, {}}, homeName, home, visitorName, visitor);
    EXPECT_NE(page.find("&quot;Quoted&quot; Rovers"), std::string::npos);
}

TEST(HtmlPage, PublisherAddressComesFromTheSettings) {
    std::string foot;
    AppendHtmlPageFoot(
        foot, ExportMode{true, false, ExportSettings{"https://example.invalid/a b?x=1&y=2"}});
    EXPECT_EQ(foot,
              "\n<p><font size=-1>This file was created with <a "
              "href=https://example.invalid/a%20b?x=1&amp;y=2><em>Brenmoor Football "
              "Tallyfold\t</em></a></font>\n</BODY></HTML>");
    EXPECT_EQ(ExportSettings{}.publisherAddress, kDefaultPublisherAddress);
}

}  // namespace
}  // namespace tally

namespace tally {
namespace {

// A web page over several games opens with its table; the games it counts
// follow the table, where a reader of the standings looks for them last.
TEST(HtmlPage, AWebPageOverSeveralGamesPutsItsTableBeforeTheGames) {
    ReportData data{"Standings", {}, false, {}, {}};
    data.games.push_back(GameLabel{{}, "", "Otters", "Ravens", 7, 3});
    data.games.push_back(GameLabel{{}, "", "Ravens", "Otters", 10, 14});
    data.tables.push_back(ReportTable{"Standings", {"Team", "Won"}, {{"Otters", Whole(2)}}});
    ExportMode mode{true, false, {}};
    mode.page = &data;
    std::string page;
    WriteDataTables(page, mode, data);

    const std::size_t table = page.find("<TABLE");
    const std::size_t games = page.find("2 games");
    ASSERT_NE(table, std::string::npos);
    ASSERT_NE(games, std::string::npos);
    EXPECT_LT(table, games);
    EXPECT_LT(page.find("Ravens 3 at Otters 7"), page.find("This file was created"));
}

}  // namespace
}  // namespace tally
