// The season site over a small season: a finished game, one between teams with
// hostile names, one stopped at half time and a file that is no game. Every
// link leads to a page of the site, every page is linked, names stay escaped,
// and the pages hold what a reader comes for.
#include "core/site/season_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../reports/report_game.h"
#include "core/model/game_file.h"
#include "temp_dir.h"

namespace tally {
namespace {

// Saves three games and one text file to a temporary folder, runs WriteSeasonSite over them and
// keeps the result in memory, as a map from path to content. SetUp fills files_ before each test.
// Written() reads files_ only when called, so a test may put its own list there first. The tests
// then pull links, names and headings out of the map, while one test passes a write callback of
// its own to make a write fail.
constexpr std::string_view kScript = "<script>x</script>";
// Must stay the escaped form of kScript, since one test demands that the raw text is on no page
// and that this text is on the pages naming the team.
constexpr std::string_view kEscapedScript = "&lt;script&gt;x&lt;/script&gt;";
// Holds both kinds of slash and double quotes, so it tries the file name (a-b-c-q) and the
// escaping (&quot;) at once.
constexpr std::string_view kSlashes = "a/b\\c \"q\"";

using Site = std::map<std::string, std::string>;

class SeasonSite : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a half-made
    // season.
    void SetUp() override {
        Game finished = testing::ReportGame();
        finished.quarter = 4;  // the scorer went past the fourth quarter
        Game hostile = testing::ReportGame("../x", kScript);
        // A loop that trusted this number would not end in useful time; the tests expect the
        // charts of this game to stop at q99.
        hostile.quarter = 2'000'000'000;  // as a damaged file may say
        Game halfTime = testing::ReportGame(testing::kReportHome, kSlashes);
        // Cutting the plays alone is not enough: the quarter is set back to 2 as well, because the
        // charts follow the game's quarter even where it has no plays.
        halfTime.plays.resize(48);  // the plays of the first half
        halfTime.quarter = 2;
        // The order matters, because tests refer to the file that is no game as files_[3].
        files_ = {dir_.File("finished.gam"), dir_.File("hostile.gam"), dir_.File("half.gam"),
                  dir_.File("notes.gam")};
        ASSERT_TRUE(Save(finished, files_[0]));
        ASSERT_TRUE(Save(hostile, files_[1]));
        ASSERT_TRUE(Save(halfTime, files_[2]));
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a test reads it.
        std::ofstream(files_[3]) << "not a game\n";
    }

    // Runs the site writer with a callback that stores each file and reports success. The caller
    // passes an outcome only if it wants the counts. The map has no lock, so the callback must not
    // run on two threads at once, whatever the number of jobs.
    Site Written(unsigned jobs = 1, SiteOutcome* outcome = nullptr) {
        Site site;
        const SiteOutcome out = WriteSeasonSite(
            files_, options_, jobs, [&](const std::string& path, std::string_view content) {
                // emplace leaves an existing entry alone and returns false, which is how two pages
                // claiming one path show up; plain assignment would hide the first page.
                EXPECT_TRUE(site.emplace(path, content).second) << path << " written twice";
                return FileResult::Ok();
            });
        if (outcome != nullptr) {
            *outcome = out;
        }
        return site;
    }

    testing::TempDir dir_;
    std::vector<std::string> files_;
    LeagueOptions options_;
};

// The href and src values of a page.
std::vector<std::string> LinksOf(const std::string& page) {
    // Compiled once for all calls. Group 1 is the text between the double quotes, so an attribute
    // in single quotes or with spaces around the equals sign is not seen.
    static const std::regex kLink("(?:href|src)=\"([^\"]*)\"");
    std::vector<std::string> links;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), kLink);
         it != std::sregex_iterator(); ++it) {
        links.push_back((*it)[1]);
    }
    return links;
}

// Returns the first HTML page, in path order, whose path starts with the folder and whose content
// holds the text. The text must be given as it stands in the page, escaped. The result refers into
// the site, so the site must outlive it.
const std::string& PageNaming(const Site& site, std::string_view folder, std::string_view text) {
    for (const auto& [path, content] : site) {
        if (path.starts_with(folder) && path.ends_with(".html") &&
            content.find(text) != std::string::npos) {
            return content;
        }
    }
    // A miss is recorded as a failure but does not throw, so the caller needs something to refer
    // to; the static empty string outlives the call.
    static const std::string none;
    ADD_FAILURE() << "no page in " << folder << " names " << text;
    return none;
}

TEST_F(SeasonSite, EveryLinkLeadsToAFileOfTheSiteAndEveryFileIsLinked) {
    SiteOutcome outcome;
    const Site site = Written(1, &outcome);
    ASSERT_TRUE(outcome.written) << outcome.written.reason;
    EXPECT_EQ(outcome.games, 3u);
    // Three games have six places for teams, and the Badgers fill two of them, which leaves five.
    EXPECT_EQ(outcome.teams, 5u);  // the Badgers, the Hawks, and three hostile names
    EXPECT_EQ(outcome.files, site.size());
    ASSERT_EQ(outcome.report.skipped.size(), 1u);
    EXPECT_EQ(outcome.report.skipped[0].path, files_[3]);

    // The index is where a reader starts, so it counts as linked from the outset.
    std::set<std::string> linked{std::string(kSiteIndex)};
    for (const auto& [path, content] : site) {
        EXPECT_TRUE(IsSiteFile(path)) << path;
        // Charts are not searched for links, but their own paths are still checked above and must
        // be linked below.
        if (!path.ends_with(".html")) {
            continue;
        }
        // Links are relative to the page's folder. From games/a.html, the link ../index.html joins
        // to games/../index.html and normalises to index.html, a key of the map. generic_string
        // keeps forward slashes on every platform.
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        for (const std::string& link : LinksOf(content)) {
            const std::string target = (folder / link).lexically_normal().generic_string();
            EXPECT_TRUE(site.contains(target)) << path << " links to " << link;
            linked.insert(target);
        }
    }
    // Needs a pass of its own, because a page may be linked only from one that comes later in the
    // map.
    for (const auto& [path, content] : site) {
        EXPECT_TRUE(linked.contains(path)) << path << " is linked from no page";
    }
}

TEST_F(SeasonSite, HostileNamesAreEscapedAndNameNoPathOfTheirOwn) {
    const Site site = Written();
    for (const auto& [path, content] : site) {
        EXPECT_EQ(content.find(kScript), std::string::npos) << path;
        // Normalising first also catches a path that climbs out from the middle, such as
        // games/../../x.
        EXPECT_FALSE(std::filesystem::path(path).lexically_normal().string().starts_with(".."))
            << path;
    }
    EXPECT_TRUE(site.contains("teams/x.html"));
    EXPECT_TRUE(site.contains("teams/script-x-script.html"));
    EXPECT_TRUE(site.contains("teams/a-b-c-q.html"));
    EXPECT_TRUE(site.contains("games/2026-10-03-script-x-script-at-x.html"));
    // The saved quarter is two thousand million, yet the last chart is q99: the count is capped,
    // not taken from the file.
    EXPECT_TRUE(site.contains("games/2026-10-03-script-x-script-at-x-q99.svg"));
    EXPECT_FALSE(site.contains("games/2026-10-03-script-x-script-at-x-q100.svg"));
    // Escaped in the standings, the team's own page, its game's page and chart.
    for (const std::string& page : {site.at("index.html"), site.at("teams/script-x-script.html"),
                                    site.at("games/2026-10-03-script-x-script-at-x.html"),
                                    site.at("games/2026-10-03-script-x-script-at-x-q1.svg")}) {
        EXPECT_NE(page.find(kEscapedScript), std::string::npos) << page.substr(0, 400);
    }
}

TEST_F(SeasonSite, PagesShowWhatTheirReadersComeFor) {
    const Site site = Written();
    // Each search starts where the last part was found, not after it, so the same text listed
    // twice in a row would be satisfied by one occurrence. The result names the first part that
    // fails.
    const auto inOrder = [](const std::string& page,
                            std::initializer_list<std::string_view> parts) {
        std::size_t at = 0;
        for (const std::string_view part : parts) {
            at = page.find(part, at);
            if (at == std::string::npos) {
                return ::testing::AssertionFailure() << "missing, or out of order: " << part;
            }
        }
        return ::testing::AssertionSuccess();
    };
    const std::string& index = site.at("index.html");
    EXPECT_TRUE(inOrder(
        index, {"<h1>2026 Season</h1>", "<p>Teams: <a href=\"teams/x.html\">../x</a>",
                "<h2>Standings</h2>", "<CAPTION>Unfinished Games</CAPTION>", "a/b\\c &quot;q&quot;",
                "<h2>League Leaders</h2>", "<CAPTION>Passer</CAPTION>",
                "<CAPTION>Defender</CAPTION>", "<h2>Games</h2>", "unfinished</li>"}));

    const std::string& game = PageNaming(site, "games/", "<h1>Harlow &amp; Hythe Hawks");
    EXPECT_TRUE(inOrder(game, {"href=\"../index.html\"", "<h2>Scoring Summary</h2>",
                               "Score By Quarter:", "<h2>Game Summary</h2>",
                               "<h2>Drive Summary</h2>", "<h2>Field Chart</h2>", "1st Quarter",
                               "4th Quarter", "<h2>Play by Play</h2>", "</BODY></HTML>"}));
    // Eleven in all: three, and two for each of the four quarters' charts.
    EXPECT_EQ(LinksOf(game).size(), 3u + 2 * 4);  // the season, both teams, two for each chart

    // The half-time game charts the two quarters it has.
    const std::string& half = PageNaming(site, "games/", "a/b\\c &quot;q&quot;");
    EXPECT_NE(half.find("2nd Quarter"), std::string::npos);
    EXPECT_EQ(half.find("3rd Quarter"), std::string::npos);

    const std::string& badgers = site.at("teams/brenmoor-badgers.html");
    EXPECT_TRUE(
        inOrder(badgers, {"<h1>Brenmoor Badgers</h1>", "<h2>Games</h2>", "Harlow &amp; Hythe Hawks",
                          "a/b\\c", "unfinished</li>", "<h2>Team Statistics</h2>",
                          "<h2>Individual Statistics</h2>", "Tom Quinn"}));
}

TEST_F(SeasonSite, ChartsEveryQuarterAFinishedGameWentThroughThoughItHadNoPlay) {
    // The plays stop at half time but the quarter says 4, so a q4 chart can come only from the
    // quarter, and q5 must not appear.
    Game quiet = testing::ReportGame();
    quiet.plays.resize(48);  // the first half's plays
    quiet.quarter = 4;
    files_ = {dir_.File("quiet.gam")};
    ASSERT_TRUE(Save(quiet, files_[0]));
    const Site site = Written();
    const std::string game = "games/2026-10-03-harlow-hythe-hawks-at-brenmoor-badgers";
    EXPECT_TRUE(site.contains(game + "-q4.svg"));
    EXPECT_FALSE(site.contains(game + "-q5.svg"));
}

TEST_F(SeasonSite, IsTheSameSiteOnAnyNumberOfThreads) {
    // Compares paths and contents, so neither the file names handed out nor the text may depend on
    // which thread finishes first.
    EXPECT_EQ(Written(1), Written(4));
}

TEST_F(SeasonSite, StopsAtTheFirstFileThatCannotBeWritten) {
    std::vector<std::string> offered;
    const SiteOutcome outcome =
        WriteSeasonSite(files_, options_, 1, [&](const std::string& path, std::string_view) {
            offered.push_back(path);
            // The third file offered is refused. The writer must not offer a fourth, and it counts
            // only the two that were accepted.
            return offered.size() == 3 ? FileResult::Fail(FileStatus::kWriteFailed, "disk full")
                                       : FileResult::Ok();
        });
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.written.reason, "disk full");
    EXPECT_EQ(outcome.files, 2u);
}

TEST_F(SeasonSite, WritesNothingWhenNoGameCanBeRead) {
    // One file exists but is no game and the other does not exist; both must be reported as
    // skipped, and not even an index is written.
    files_ = {files_[3], dir_.File("missing.gam")};
    SiteOutcome outcome;
    EXPECT_TRUE(Written(1, &outcome).empty());
    EXPECT_EQ(outcome.games, 0u);
    EXPECT_EQ(outcome.report.skipped.size(), 2u);
}

}  // namespace
}  // namespace tally
