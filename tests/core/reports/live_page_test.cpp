// The live game page of the sample game: what a browser following the game
// must see, names that cannot break the page, and a page whose tags balance;
// the webcast the program serves: the pushed page, its content and the JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/engine/situation_line.h"
#include "core/model/game_file.h"
#include "core/reports/chart_svg.h"
#include "core/reports/html_page.h"
#include "core/reports/live_page.h"
#include "core/reports/live_webcast.h"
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
    EXPECT_TRUE(Holds(
        PageOf(SampleGame()),
        "<p class=\"situation\">Kestrel Bay Otters ball, 3rd and 12 on the Kestrel Bay Otters' 18, "
        "4th Q</p>"));
}

// A written file reloads itself; the served page has no reload but a script
// that follows the pushes, and the content it is pushed is its live element's.
TEST(LivePage, AFileReloadsAndTheServedPageFollowsPushes) {
    const Game game = SampleGame();
    const LeagueOptions options;
    const GameState state = LivePageStateOf(game, options);
    const std::string file = PageOf(game);
    const LiveWebcast cast = ComposeLiveWebcast(game, state, options);
    const std::string viewport =
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";

    EXPECT_TRUE(Holds(file, viewport));
    EXPECT_FALSE(Holds(file, "<script>"));
    EXPECT_TRUE(Holds(cast.page, viewport));
    EXPECT_FALSE(Holds(cast.page, "http-equiv"));
    EXPECT_TRUE(Holds(cast.page, "new WebSocket("));
    EXPECT_TRUE(Holds(cast.page, "'" + std::string(kLivePushPath) + "'"));
    EXPECT_TRUE(Holds(cast.page, "<main id=\"live\">\n" + cast.content + "</main>\n"));
    EXPECT_TRUE(Holds(file, "<main id=\"live\">\n" + cast.content + "</main>\n"));
    EXPECT_EQ(TagFault(cast.page), "");
    EXPECT_EQ(TagFault(cast.content), "");
    EXPECT_EQ(cast.chart, WriteChartSvg(game, state, options));
    // One content makes both pages, each byte for byte as composed alone.
    std::string served;
    WriteLivePage(served, game, state, options, LivePageFollow::kPush);
    EXPECT_EQ(cast.page, served);
    std::string around;
    WriteLivePageAround(around, game.header, cast.content, LivePageFollow::kReload);
    EXPECT_EQ(around, file);

    // The figures (both teams' columns in one table) beside the plays, the chart under them.
    EXPECT_LT(cast.content.find("<h2>Last Plays</h2>"),
              cast.content.find("<table class=\"figures\">"));
    EXPECT_LT(cast.content.find("<table class=\"figures\">"), cast.content.find("<svg "));
}

TEST(LiveWebcast, JsonCarriesTheGame) {
    const Game game = SampleGame();
    const LeagueOptions options;
    const GameState state = LivePageStateOf(game, options);
    const nlohmann::json json =
        nlohmann::json::parse(ComposeLiveWebcast(game, state, options).json);

    EXPECT_EQ(json["inProgress"], true);
    EXPECT_EQ(json["title"], PlayByPlayTitle(game.header));
    EXPECT_EQ(json["home"]["name"], "Brenmoor Ravens");
    EXPECT_EQ(json["home"]["score"], 18);
    EXPECT_EQ(json["visitor"]["name"], "Kestrel Bay Otters");
    EXPECT_EQ(json["visitor"]["score"], 19);
    EXPECT_EQ(json["situation"],
              "Kestrel Bay Otters ball, 3rd and 12 on the Kestrel Bay Otters' 18, 4th Q");
    EXPECT_EQ(json["quarter"], 4);
    const nlohmann::json& box = json["scoreByQuarter"];
    EXPECT_EQ(box["periods"], nlohmann::json({"1", "2", "3", "4", "OT", "Final"}));
    EXPECT_EQ(box["home"], nlohmann::json({"0", "7", "0", "11", "-", "18"}));
    EXPECT_EQ(box["visitor"], nlohmann::json({"0", "11", "8", "0", "-", "19"}));
    EXPECT_EQ(json["plays"], nlohmann::json(PlayByPlayLines(game, options)));

    const nlohmann::json& figures = json["teamFigures"];
    ASSERT_EQ(figures["labels"].size(), 23u);
    ASSERT_EQ(figures["home"].size(), 23u);
    ASSERT_EQ(figures["visitor"].size(), 23u);
    EXPECT_EQ(figures["labels"][3], "3rd Downs Made/Att/Eff");
    EXPECT_EQ(figures["home"][3], "0/2/0");  // the report column's padding dropped
    EXPECT_EQ(figures["visitor"][3], "1/5/20");
}

TEST(LiveWebcast, IdleSaysNoGameAndStillFollowsPushes) {
    const LiveWebcast idle = IdleLiveWebcast();
    EXPECT_EQ(nlohmann::json::parse(idle.json), nlohmann::json({{"inProgress", false}}));
    EXPECT_TRUE(Holds(idle.page, "<main id=\"live\">\n" + idle.content + "</main>\n"));
    EXPECT_TRUE(Holds(idle.content, "No game is being scored"));
    EXPECT_TRUE(Holds(idle.page, "new WebSocket("));
    EXPECT_TRUE(idle.chart.empty());
    EXPECT_EQ(TagFault(idle.page), "");
}

TEST(LiveWebcast, RequestsAreAnsweredByPathAndOnlyForGet) {
    const LiveWebcast cast{.page = "page", .content = "c", .json = "json", .chart = "svg"};
    struct Case {
        bool get;
        std::string_view path;
        int status;
        std::string_view body;
    };
    const Case cases[] = {
        {true, "/", 200, "page"},
        {true, kLiveJsonPath, 200, "json"},
        {true, kLiveChartPath, 200, "svg"},
        {true, "", 404, ""},
        {true, "/index.html", 404, ""},
        {true, "/game.json/", 404, ""},
        {true, "/gameXjson", 404, ""},
        {true, "/../etc/passwd", 404, ""},
        {true, kLivePushPath, 404, ""},  // only as a WebSocket
        {false, "/", 405, ""},
        {false, kLiveJsonPath, 405, ""},
        {false, "/elsewhere", 405, ""},
    };
    for (const Case& c : cases) {
        const LiveReply reply = AnswerLiveRequest(cast, c.get, c.path);
        SCOPED_TRACE(std::string(c.path));
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body);
        } else {
            EXPECT_EQ(reply.contentType, "text/plain; charset=utf-8");
            EXPECT_FALSE(reply.body.empty());
        }
    }
    EXPECT_EQ(AnswerLiveRequest(cast, true, "/").contentType, "text/html; charset=utf-8");
    EXPECT_EQ(AnswerLiveRequest(cast, true, kLiveJsonPath).contentType, "application/json");
    EXPECT_EQ(AnswerLiveRequest(cast, true, kLiveChartPath).contentType, "image/svg+xml");
    // No game: no chart.
    EXPECT_EQ(AnswerLiveRequest(IdleLiveWebcast(), true, kLiveChartPath).status, 404);
}

// A team named to attack a browser: markup, quotes and control characters.
// No page, pushed content or chart carries them raw, and the JSON gives the
// names back exactly, escaped.
TEST(LiveWebcast, HostileNamesAreEscapedInEveryPartAndTheJson) {
    Game game = SampleGame();
    const std::string home = "<script>x()</script>";  // names hold 24 characters
    const std::string visitor = "\"Q\" \x01\x1b[2J Bad&Co";
    game.header.homeName.Set(home);
    game.header.visitorName.Set(visitor);
    ASSERT_EQ(game.header.homeName.view(), home);
    ASSERT_EQ(game.header.visitorName.view(), visitor);
    const LeagueOptions options;
    const LiveWebcast cast = ComposeLiveWebcast(game, LivePageStateOf(game, options), options);

    const std::pair<const char*, const std::string*> parts[] = {
        {"page", &cast.page}, {"content", &cast.content}, {"chart", &cast.chart}};
    for (const auto& [what, text] : parts) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Holds(*text, "<script>x"));
        EXPECT_FALSE(Holds(*text, "\"Q\""));
        EXPECT_FALSE(Holds(*text, "\x01"));
        EXPECT_FALSE(Holds(*text, "\x1b"));
        EXPECT_FALSE(Holds(*text, "Bad&Co"));
        EXPECT_EQ(TagFault(*text), "");
    }
    EXPECT_TRUE(Holds(cast.content, "&lt;script&gt;x()&lt;/script&gt;"));
    EXPECT_TRUE(Holds(cast.content, "&quot;Q&quot;"));
    EXPECT_TRUE(Holds(cast.chart, "&lt;script&gt;"));

    for (const char c : cast.json) {
        ASSERT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    }
    const nlohmann::json json = nlohmann::json::parse(cast.json);
    EXPECT_EQ(json["home"]["name"], home);
    EXPECT_EQ(json["visitor"]["name"], visitor);
    EXPECT_EQ(json["teamFigures"].size(), 3u);
}

}  // namespace
}  // namespace tally
