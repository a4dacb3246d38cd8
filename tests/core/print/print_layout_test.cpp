// The pagination of every printout, laid out with a fixed-width measure so
// that each position and page break can be worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/print/printouts.h"
#include "fixed_measure.h"

namespace tally {
namespace {

using testing::FixedMeasure;

// Position codes as the vocabulary numbers them.
constexpr std::int32_t kSafety = 10;
constexpr std::int32_t kRunningBack = 6;
constexpr std::int32_t kLinebacker = 13;
constexpr std::int32_t kGuard = 16;

constexpr double kWidth = 600;
constexpr double kBodyMargin = 18;  // 3 W in the body font
constexpr std::size_t kHeaderRuns = 3;

PageFrame Frame(double height) {
    return {kWidth, height, GameDate{2026, 22, 12}};
}

std::vector<PrintedPage> Pages(const Printout& printout, double height) {
    return LayOutPages(printout, Frame(height), FixedMeasure{});
}

std::vector<std::string> BodyTexts(const PrintedPage& page) {
    std::vector<std::string> texts;
    for (std::size_t i = kHeaderRuns; i < page.runs.size(); ++i) {
        texts.push_back(page.runs[i].text);
    }
    return texts;
}

const TextRun* Find(const PrintedPage& page, std::string_view text) {
    const auto it = std::find_if(page.runs.begin(), page.runs.end(),
                                 [&](const TextRun& r) { return r.text == text; });
    return it == page.runs.end() ? nullptr : &*it;
}

// The page's body begins with the first expected text, ends with the last and
// holds all of them in this order.
::testing::AssertionResult PageHolds(const PrintedPage& page,
                                     const std::vector<std::string>& expected) {
    const std::vector<std::string> texts = BodyTexts(page);
    if (expected.empty()) {
        return texts.empty() ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << "body not empty: " << texts[0];
    }
    if (texts.empty() || texts.front() != expected.front() || texts.back() != expected.back()) {
        return ::testing::AssertionFailure()
               << "body runs from '" << (texts.empty() ? "" : texts.front()) << "' to '"
               << (texts.empty() ? "" : texts.back()) << "'";
    }
    auto at = texts.begin();
    for (const std::string& want : expected) {
        at = std::find(at, texts.end(), want);
        if (at == texts.end()) {
            return ::testing::AssertionFailure() << "missing or out of order: '" << want << "'";
        }
    }
    return ::testing::AssertionSuccess();
}

Player P(std::string_view name, std::int32_t number, std::int32_t offense = kRunningBack,
         std::int32_t defense = kLinebacker, std::int32_t starter = 0) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offense;
    p.defensivePosition = defense;
    p.starterStatus = starter;
    return p;
}

Team TeamOf(std::string_view name, std::vector<Player> players) {
    Team team;
    team.name.Set(name);
    for (const Player& p : players) {
        team.Add(p);
    }
    return team;
}

// `count` players numbered from 1, every one an offensive starter when asked.
Team Numbered(std::string_view name, int count, std::int32_t starter = 0) {
    std::vector<Player> players;
    for (int i = 1; i <= count; ++i) {
        players.push_back(
            P(std::string(name) + std::to_string(i), i, kRunningBack, kLinebacker, starter));
    }
    return TeamOf(name, players);
}

PlayByPlayPrintout PlayLines(int count) {
    PlayByPlayPrintout printout{"Play By Play, Hawks vs Owls, 9/6/2025", {}, {}};
    for (int i = 1; i <= count; ++i) {
        printout.lines.push_back("play " + std::to_string(i));
    }
    return printout;
}

std::vector<StatRowText> Rows(std::vector<std::string> lines) {
    std::vector<StatRowText> rows;
    for (std::string& line : lines) {
        rows.push_back({false, {}, std::move(line)});
    }
    if (rows.size() >= 2) {
        rows.back().totals = true;
    }
    return rows;
}

IndividualStatsPrintout Stats(bool all, std::int32_t category) {
    IndividualStatsPrintout printout;
    printout.title = "Individual Stats";
    printout.allCategories = all;
    printout.category = category;
    printout.rows[stat_category::kPasser] = Rows({"passer 1"});
    printout.rows[stat_category::kRusher] =
        Rows({"rusher 1", "rusher 2", "rusher 3", "rusher 4", "rusher 5", "rusher 6", "totals"});
    return printout;
}

FiguresPrintout Figures() {
    TeamFigures home;
    home.points = 21;
    TeamFigures visitor;
    visitor.points = 17;
    return {"Game Summary", "Hawks", home, "Owls", visitor, {}};
}

ScoreBoxPrintout ScoreLines(int count) {
    ScoreBoxPrintout printout{"Scoring Summary", {"Hawks", "Owls", {}}, {}, {}};
    printout.box.cells.home = {"7", "0", "0", "0", "0", "7"};
    printout.box.cells.visitor = {"0", "3", "-", "-", "-", "3"};
    for (int i = 1; i <= count; ++i) {
        printout.lines.push_back("score " + std::to_string(i));
    }
    return printout;
}

const std::string kPasserUnderline(65, '_');
const std::string kRusherUnderline(61, '_');

struct PaginationCase {
    const char* name;
    Printout printout;
    double pageHeight;
    std::vector<std::vector<std::string>> pages;
};

// Page heights: with 200 units the header ends at 20 (a top of 4 plus 16), so
// body lines start at 40 and stop at 150, play lines (16 units) start at 52
// and stop at 168. The score box needs 220 for two lines: from 116 to 140.
// With 320 the body starts at 42 and stops at 270.
const std::vector<PaginationCase>& PaginationCases() {
    static const std::vector<PaginationCase> cases = {
        {"GameSummaryIsOnePageEvenPastTheBottom",
         Figures(),
         200,
         {{"Hawks", "Owls", "Points Scored", "21", "17", "First Downs", "Time Of Possession",
           "0:00", "0:00"}}},
        {"PlayByPlayWithoutPlaysIsHeaderOnly", PlayLines(0), 200, {{}}},
        {"PlayByPlayBreaksTwoLinesAboveTheBottom",
         PlayLines(10),
         200,
         {{"play 1", "play 8"}, {"play 9", "play 10"}}},
        {"ScoreBoxRepeatsAndLinesStopFiveLinesAboveTheBottom",
         ScoreLines(4),
         220,
         {{"Score By Quarter:", "Final", "Hawks", "7", "Owls", "3", "score 1", "score 2"},
          {"Score By Quarter:", "Final", "Hawks", "Owls", "score 3", "score 4"}}},
        {"RosterContinuesUnderTheTeamNames",
         RosterPrintoutOf("Roster", RosterTeams::kBoth, Numbered("Hawks", 12), Numbered("Owls", 25),
                          RosterMode::kRoster),
         200,
         {{"Hawks", "Owls", "#1, Hawks1, RB", "#1, Owls1, RB", "#10, Hawks10, RB",
           "#10, Owls10, RB"},
          {"Hawks", "Owls", "#11, Hawks11, RB", "#11, Owls11, RB", "#12, Hawks12, RB",
           "#12, Owls12, RB", "#20, Owls20, RB"},
          {"Hawks", "Owls", "#21, Owls21, RB", "#25, Owls25, RB"}}},
        {"OneTeamAloneOnTheLeft",
         RosterPrintoutOf("Roster", RosterTeams::kVisitor, Numbered("Hawks", 2),
                          TeamOf("Owls", {P("Zed", Player::kDoubleZero, position::kKicker)}),
                          RosterMode::kRoster),
         200,
         {{"Owls", "#00, Zed, K"}}},
        {"StartersOverflowUnderARepeatedHeading",
         RosterPrintoutOf("Starters", RosterTeams::kBoth,
                          Numbered("Hawks", 12, starter_status::kOffensive),
                          TeamOf("Owls", {P("Bench", 1), P("Both", 2, position::kQuarterback,
                                                           kLinebacker, starter_status::kBoth)}),
                          RosterMode::kOffensiveStarters),
         200,
         {{"Offensive Starters :", "Hawks", "Owls", "#1, Hawks1, RB", "#2, Both, QB",
           "#9, Hawks9, RB"},
          {"Offensive Starters :", "Hawks", "Owls", "#10, Hawks10, RB", "#12, Hawks12, RB"}}},
        {"DefensiveStartersShowTheDefensivePosition",
         RosterPrintoutOf(
             "Starters", RosterTeams::kHome,
             TeamOf("Hawks",
                    {P("Lin", 55, kGuard, kLinebacker, starter_status::kDefensive),
                     P("Off", 7, position::kQuarterback, kSafety, starter_status::kOffensive)}),
             Team{}, RosterMode::kDefensiveStarters),
         200,
         {{"Defensive Starters :", "Hawks", "#55, Lin, LB"}}},
        {"ATeamNamingNoStarterSaysSoBesideTheOthersFirst",
         RosterPrintoutOf("Starters", RosterTeams::kBoth, Numbered("Hawks", 3),
                          TeamOf("Owls", {P("Both", 2, position::kQuarterback, kLinebacker,
                                            starter_status::kBoth)}),
                          RosterMode::kOffensiveStarters),
         200,
         {{"Offensive Starters :", "Hawks", "Owls", "No starters named", "#2, Both, QB"}}},
        {"AllCategoriesShareAPageThenTheRushersContinue",
         Stats(true, stat_category::kPasser),
         320,
         {{"****************", "* Passer Stats *", "****************",
           "No      Name                 Att Com Com% Int Yards Long TDs Avg ", kPasserUnderline,
           "passer 1", kPasserUnderline, "* Rusher Stats *", kRusherUnderline, "rusher 1",
           "rusher 3"},
          {"****************", "* Rusher Stats *", "rusher 4", "rusher 6", kRusherUnderline,
           "totals"}}},
        {"OneCategoryRepeatsItsBannerOnEveryPage",
         Stats(false, stat_category::kRusher),
         200,
         {{"****************", "* Rusher Stats *", "rusher 1", "rusher 3"},
          {"****************", "* Rusher Stats *", "rusher 4", "rusher 6"},
          {"****************", "* Rusher Stats *", kRusherUnderline, "totals"}}},
        {"AnEmptyCategoryChosenAloneShowsItsHeadings",
         Stats(false, stat_category::kPunter),
         200,
         {{"****************", "* Punter Stats *", "****************",
           "No      Name                 Punts Yards Long  Avg TBs 20 Blkd",
           std::string(63, '_')}}},
    };
    return cases;
}

TEST(PrintPagination, EveryCase) {
    for (const PaginationCase& c : PaginationCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<PrintedPage> pages = Pages(c.printout, c.pageHeight);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            ASSERT_GE(pages[i].runs.size(), kHeaderRuns);
            EXPECT_EQ(pages[i].runs[0].text, "Page " + std::to_string(i + 1));
            EXPECT_EQ(pages[i].runs[2].text, "12/22/2026");
            EXPECT_TRUE(PageHolds(pages[i], c.pages[i]));
        }
    }
}

// Which starters pages a game prints: a side no team names a starter for is left
// out, and with none named at all one page says so under each team.
TEST(PrintPagination, StartersPrintSidesThatNameAStarter) {
    const struct {
        const char* name;
        Team home;
        Team visitor;
        std::vector<RosterMode> modes;
        std::vector<std::string> firstPage;
    } cases[] = {
        {"NoneNamed",
         Numbered("Hawks", 3),
         Numbered("Owls", 3),
         {RosterMode::kOffensiveStarters},
         {"Offensive Starters :", "Hawks", "Owls", "No starters named", "No starters named"}},
        {"OffenceOnly",
         Numbered("Hawks", 2, starter_status::kOffensive),
         Numbered("Owls", 3),
         {RosterMode::kOffensiveStarters},
         {"Offensive Starters :", "#1, Hawks1, RB", "No starters named", "#2, Hawks2, RB"}},
        {"BothSides",
         Numbered("Hawks", 2, starter_status::kOffensive),
         Numbered("Owls", 2, starter_status::kDefensive),
         {RosterMode::kOffensiveStarters, RosterMode::kDefensiveStarters},
         {"Offensive Starters :", "#1, Hawks1, RB", "No starters named", "#2, Hawks2, RB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.home = c.home;
        game.visitor = c.visitor;
        const std::vector<Printout> printouts = GameStartersPrintouts(game, RosterTeams::kBoth);
        ASSERT_EQ(printouts.size(), c.modes.size());
        for (std::size_t i = 0; i < printouts.size(); ++i) {
            EXPECT_EQ(std::get<RosterPrintout>(printouts[i]).mode, c.modes[i]);
        }
        const auto pages = Pages(printouts.front(), 200);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(PageHolds(pages[0], c.firstPage));
    }
}

TEST(PrintPagination, StartersHeadingIsTheStatusNamePlural) {
    const auto pages =
        Pages(RosterPrintoutOf("Starters", RosterTeams::kHome, Numbered("Hawks", 1, 1), Team{},
                               RosterMode::kOffensiveStarters),
              200);
    EXPECT_NE(Find(pages[0], "Offensive Starters :"), nullptr);
}

TEST(PrintHeader, PageNumberTitleAndDateOnOneLine) {
    // Top at 2% of 500 = 10; the title centred on margin + width / 2.
    const auto pages = Pages(PlayLines(1), 500);
    const std::vector<TextRun>& runs = pages[0].runs;
    const std::string title = "Play By Play, Hawks vs Owls, 9/6/2025";
    EXPECT_EQ(runs[0], (TextRun{kBodyMargin, 10, PrintFont::kHeader, "Page 1"}));
    EXPECT_EQ(runs[1],
              (TextRun{kBodyMargin + 300 - 8.0 * title.size() / 2, 10, PrintFont::kHeader, title}));
    EXPECT_EQ(runs[2], (TextRun{600 - kBodyMargin - 8 * 10, 10, PrintFont::kHeader, "12/22/2026"}));
    // Play lines are Arial, two of its lines under the header (10 + 16).
    EXPECT_EQ(runs[3], (TextRun{kBodyMargin, 26 + 32, PrintFont::kHeader, "play 1"}));
}

// What the printout is of stands centred under the header on every page, in the
// header's font, and the body starts one header line lower.
TEST(PrintHeader, SubjectUnderTheTitleOnEveryPage) {
    PlayByPlayPrintout printout = PlayLines(12);
    printout.subject = "at Ravens Field";
    const auto pages = Pages(printout, 200);
    ASSERT_EQ(pages.size(), 2u);
    for (const PrintedPage& page : pages) {
        const TextRun& subject = page.runs[kHeaderRuns];
        EXPECT_EQ(subject, (TextRun{kBodyMargin + 300 - 8.0 * 15 / 2, 4 + 16, PrintFont::kHeader,
                                    "at Ravens Field"}));
        EXPECT_DOUBLE_EQ(page.runs[kHeaderRuns + 1].y, 4 + 16 + 32 + 16);
    }
}

TEST(PrintHeader, SubjectNamesTheGameOrTheTeamsGames) {
    GameHeader header;
    header.homeName.Set("Ravens");
    header.visitorName.Set("Otters");
    header.gameDate = GameDate{2026, 3, 10};
    EXPECT_EQ(GameSubject(header), "Ravens vs Otters, 10/3/2026");
    EXPECT_EQ(SiteSubject(header), "");
    header.site.Set("Ravens Field");
    EXPECT_EQ(GameSubject(header), "Ravens vs Otters, 10/3/2026, at Ravens Field");
    EXPECT_EQ(SiteSubject(header), "at Ravens Field");

    const GameLabel one{GameDate{2026, 3, 10}, "", "Ravens", "Otters", 21, 7};
    const std::vector<GameLabel> three(3, one);
    EXPECT_EQ(GamesSubject("Ravens", {&one, 1}), "Ravens: Ravens vs Otters, 10/3/2026");
    EXPECT_EQ(GamesSubject("Ravens", three), "Ravens, 3 games");
    EXPECT_EQ(GamesSubject("Ravens", {}), "Ravens, 0 games");
}

// A table wider than the paper (94 body letters between the margins of 600)
// goes on below itself, cut where every line has the two blanks between two
// columns, so a heading of two words and every row keep their columns.
TEST(PrintTable, AWideTableIsCutBetweenTwoColumns) {
    const std::string head = "Team" + std::string(90, ' ') + "Yards Lost  Net";
    const std::string row = "Hawks" + std::string(89, ' ') + "        12   40";
    const auto pages = Pages(TablePrintout{"Leaders", {"Leaders", head, row}, "2 games"}, 400);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].runs[kHeaderRuns].text, "2 games");
    std::vector<std::string> texts = BodyTexts(pages[0]);
    texts.erase(texts.begin());  // the subject
    EXPECT_EQ(texts, (std::vector<std::string>{"Leaders", "Team", "Hawks", "", "Yards Lost  Net",
                                               "        12   40"}));
    for (const TextRun& run : pages[0].runs) {
        EXPECT_LE(run.x + 6.0 * run.text.size(), 600 - kBodyMargin) << run.text;
    }
}

TEST(PrintPagination, PlayByPlayStopsWhenTwoLinesAreLeft) {
    // 200 high: lines from 52 (4 + 16 + 32) every 16, none at or past 168.
    const auto pages = Pages(PlayLines(9), 200);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pages[0].runs.back().y, 164);
    EXPECT_DOUBLE_EQ(Find(pages[1], "play 9")->y, 52);
}

TEST(PrintFigures, HeadingsAndFiguresCentredBesideTheWidestLabel) {
    const auto pages = Pages(Figures(), 800);
    // The widest label, "Total Yards/Avg Per Play", is 24 characters: figures
    // from 18 + 144 = 162, two cells of (600 - 162 - 18) / 2 = 210.
    const double cell = 210;
    const double left = 162;
    const TextRun* hawks = Find(pages[0], "Hawks");
    const TextRun* owls = Find(pages[0], "Owls");
    const TextRun* points = Find(pages[0], "Points Scored");
    ASSERT_TRUE(hawks && owls && points);
    EXPECT_DOUBLE_EQ(hawks->x, left + cell / 2 - 15);
    EXPECT_DOUBLE_EQ(owls->x, left + cell + cell / 2 - 12);
    EXPECT_DOUBLE_EQ(hawks->y, points->y - 10) << "the headings stand on the line above";
    EXPECT_DOUBLE_EQ(points->x, kBodyMargin);
    EXPECT_DOUBLE_EQ(Find(pages[0], "21")->x, left + cell / 2 - 6);
    EXPECT_DOUBLE_EQ(Find(pages[0], "17")->x, left + cell + cell / 2 - 6);
    EXPECT_DOUBLE_EQ(Find(pages[0], "Time Of Possession")->y, points->y + 22 * 10);
}

TEST(PrintRoster, TheLargerTeamSetsTheRowsAndTheOtherColumnEmpties) {
    const auto pages = Pages(RosterPrintoutOf("Roster", RosterTeams::kBoth, Numbered("Hawks", 12),
                                              Numbered("Owls", 30), RosterMode::kRoster),
                             1000);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<double> left;
    std::vector<double> right;
    for (std::size_t i = kHeaderRuns + 2; i < pages[0].runs.size(); ++i) {
        const TextRun& run = pages[0].runs[i];
        (run.x == kBodyMargin ? left : right).push_back(run.y);
        if (run.x != kBodyMargin) {
            EXPECT_DOUBLE_EQ(run.x, 300) << run.text;
        }
    }
    // 1000 high: the header ends at 36, names at 56, rows from 66, one every 10.
    ASSERT_EQ(left.size(), 12u);
    ASSERT_EQ(right.size(), 30u);
    EXPECT_DOUBLE_EQ(left.back(), 66 + 11 * 10);
    EXPECT_DOUBLE_EQ(right.back(), 66 + 29 * 10);
    EXPECT_EQ(Find(pages[0], "#30, Owls30, RB")->y, right.back());
}

TEST(PrintIndividualStats, EachSectionFollowsABlankLine) {
    const auto pages = Pages(Stats(true, 0), 1000);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<TextRun>& runs = pages[0].runs;
    // Body from 56: the blank line, then the banner.
    EXPECT_DOUBLE_EQ(runs[kHeaderRuns].y, 66);
    EXPECT_EQ(runs[kHeaderRuns].text, "****************");
    // The passer's one row: underline, a blank line, then the rushers' blank line.
    const auto rusher = std::find_if(runs.begin(), runs.end(),
                                     [](const TextRun& r) { return r.text == "* Rusher Stats *"; });
    ASSERT_NE(rusher, runs.end());
    const TextRun& passerUnderline = *(rusher - 2);
    EXPECT_EQ(passerUnderline.text, kPasserUnderline);
    EXPECT_DOUBLE_EQ((rusher - 1)->y, passerUnderline.y + 3 * 10);
    // Two blank lines under the passers' heading, one under the rushers'.
    EXPECT_DOUBLE_EQ(Find(pages[0], "passer 1")->y, Find(pages[0], kPasserUnderline)->y + 30);
    EXPECT_DOUBLE_EQ(Find(pages[0], "rusher 1")->y, Find(pages[0], kRusherUnderline)->y + 20);
}

TEST(PrintScoringSummary, SecondOvertimeTotalStandsUnderFinal) {
    Game game = Game::New(GameDate{2025, 6, 9});
    game.header.homeName.Set("Hawks");
    game.header.visitorName.Set("Owls");
    game.home.name.Set("Hawks");
    game.visitor.name.Set("Owls");
    const auto score = [&](std::int32_t quarter, bool home, std::int32_t type,
                           std::int32_t playType) {
        Play play;
        play.quarter = quarter;
        play.homeHasBall = home ? 1 : 0;
        play.playType = playType;
        play.scoreType = type;
        game.AddPlay(play);
    };
    score(0, true, score_type::kTouchdown, play_type::kRush);
    score(3, false, score_type::kTouchdown, play_type::kPass);
    score(4, true, score_type::kFieldGoal, play_type::kFieldGoal);
    score(5, false, score_type::kFieldGoal, play_type::kFieldGoal);
    score(5, false, score_type::kFieldGoal, play_type::kFieldGoal);

    const auto pages = Pages(ScoringSummaryPrintout(game, LeagueOptions{}), 800);
    ASSERT_EQ(pages.size(), 1u);
    const TextRun* final = Find(pages[0], "Final");
    ASSERT_NE(final, nullptr);
    const double finalCentre = final->x + 8 * 5 / 2.0;
    std::vector<std::string> underFinal;
    for (const TextRun& run : pages[0].runs) {
        if (run.y > final->y && run.y <= final->y + 2 * 16 &&
            run.x + 8.0 * run.text.size() / 2 == finalCentre) {
            underFinal.push_back(run.text);
        }
    }
    EXPECT_EQ(underFinal, (std::vector<std::string>{"9", "12"}));
    // The game under the title, the box (21 texts), then every score's line; the
    // long ones go on under their start.
    const std::vector<std::string> texts = BodyTexts(pages[0]);
    ASSERT_GT(texts.size(), 22u);
    EXPECT_EQ(texts[0], GameSubject(game.header));
    std::string printed;
    for (std::size_t i = 22; i < texts.size(); ++i) {
        printed += texts[i];
    }
    std::string lines;
    for (const std::string& line : ScoringSummaryLines(game, LeagueOptions{})) {
        lines += line;
    }
    std::erase(printed, ' ');
    std::erase(lines, ' ');
    EXPECT_EQ(printed, lines);
}

}  // namespace
}  // namespace tally
