// The live game page of the sample game: what a browser following the game
// must see, names that cannot break the page, and a page whose tags balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game_file.h"
#include "core/reports/html_page.h"
#include "core/reports/live_page.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/summary_lines.h"

namespace tally {
namespace {

const std::filesystem::path kSampleGame =
    std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam";

Game SampleGame() {
    Game game;
    const FileResult loaded = Load(game, kSampleGame.string());
    EXPECT_TRUE(loaded) << loaded.reason;
    return game;
}

std::string PageOf(const Game& game) {
    std::string page;
    WriteLivePage(page, game, LivePageStateOf(game, LeagueOptions{}), LeagueOptions{});
    return page;
}

bool Holds(std::string_view page, std::string_view text) {
    return page.find(text) != std::string_view::npos;
}

// Every element closed in the order it was opened; elements written "<x/>",
// the doctype and the void elements of a page head need no end tag. Returns
// the first fault found, or "" for a page whose tags balance.
std::string TagFault(std::string_view page) {
    std::vector<std::string> open;
    for (std::size_t at = page.find('<'); at != std::string_view::npos;
         at = page.find('<', at + 1)) {
        const std::size_t end = page.find('>', at);
        if (end == std::string_view::npos) {
            return "unclosed tag at " + std::to_string(at);
        }
        const std::string_view tag = page.substr(at + 1, end - at - 1);
        if (tag.starts_with('!') || tag.ends_with('/')) {
            continue;
        }
        const bool closing = tag.starts_with('/');
        const std::string name(tag.substr(closing, tag.find(' ') - closing));
        if (name == "meta") {
            continue;
        }
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> never closed";
}

TEST(LivePage, SampleGameShowsScoreScoresAndLastPlays) {
    const Game game = SampleGame();
    const LeagueOptions options;
    const std::string page = PageOf(game);

    EXPECT_TRUE(Holds(page, "<meta charset=\"utf-8\">"));
    EXPECT_TRUE(Holds(page, "<meta http-equiv=\"refresh\" content=\"15\">"));
    EXPECT_TRUE(Holds(page, "<title>" + EscapeHtml(PlayByPlayTitle(game.header)) + "</title>"));
    EXPECT_TRUE(Holds(page, "<h1>Kestrel Bay Otters 19 at Brenmoor Ravens 18</h1>")) << page;
    // The score box's final column.
    EXPECT_TRUE(Holds(page, "<th>Brenmoor Ravens</th>"));
    EXPECT_TRUE(Holds(page, "<td>18</td></tr>"));
    EXPECT_TRUE(Holds(page, "<td>19</td></tr>"));

    const std::vector<std::string> scores = ScoringSummaryLines(game, options);
    ASSERT_FALSE(scores.empty());
    for (const std::string& line : scores) {
        EXPECT_TRUE(Holds(page, "<li>" + EscapeHtml(line) + "</li>")) << line;
    }
    for (const std::string& line : DriveSummaryLines(game, options)) {
        EXPECT_TRUE(Holds(page, "<li>" + EscapeHtml(line) + "</li>")) << line;
    }

    // The last fifteen plays, and not the one before them, the newest first.
    const std::vector<std::string> plays = PlayByPlayLines(game, options);
    ASSERT_GT(plays.size(), kLivePagePlays);
    EXPECT_TRUE(Holds(page, "<li>" + EscapeHtml(plays.back()) + "</li>"));
    EXPECT_TRUE(Holds(page, "<li>" + EscapeHtml(plays[plays.size() - kLivePagePlays]) + "</li>"));
    EXPECT_FALSE(
        Holds(page, "<li>" + EscapeHtml(plays[plays.size() - kLivePagePlays - 1]) + "</li>"));
    // Newest first.
    EXPECT_LT(page.find("<li>" + EscapeHtml(plays.back()) + "</li>"),
              page.find("<li>" + EscapeHtml(plays[plays.size() - 2]) + "</li>"));

    EXPECT_TRUE(Holds(page, "<h2>Field Chart, 4th Quarter</h2>\n<svg "));
    EXPECT_EQ(TagFault(page), "");
}

TEST(LivePage, NamesAreEscapedAndThePageStaysWellFormed) {
    Game game = SampleGame();
    game.header.homeName.Set("A & <B>");
    game.header.visitorName.Set("\"Quoted\" \xff Otters");  // a stray byte of an old code page
    const std::string page = PageOf(game);

    EXPECT_FALSE(Holds(page, "<B>"));
    EXPECT_TRUE(Holds(page, "<th>A &amp; &lt;B&gt;</th>"));
    EXPECT_TRUE(Holds(page, "&quot;Quoted&quot; \xEF\xBF\xBD Otters 19 at A &amp; &lt;B&gt; 18"));
    EXPECT_FALSE(Holds(page, "\xff"));
    EXPECT_EQ(TagFault(page), "");
}

TEST(LivePage, GameWithoutPlaysIsAWholePage) {
    const Game game = Game::New(GameDate{});
    const std::string page = PageOf(game);
    EXPECT_TRUE(Holds(page, "Field Chart, 1st Quarter"));
    EXPECT_TRUE(Holds(page, "</html>\n"));
    EXPECT_EQ(TagFault(page), "");
}

// After two kneel-downs from first and 10 on their own 20 the visitors have
// third and 12 on their 18: the situation after the last play, as resuming
// takes it up, not the default first and 10 of a new game.
TEST(LivePage, SituationIsTheOneAfterTheLastPlay) {
    EXPECT_TRUE(Holds(PageOf(SampleGame()),
                      "<p>Kestrel Bay Otters ball, 3rd and 12 on the Kestrel Bay Otters' 18, "
                      "4th Q</p>"));
}

}  // namespace
}  // namespace tally
