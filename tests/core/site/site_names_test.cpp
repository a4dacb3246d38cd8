// The file names of a season site: whatever a team or game is called, its
// page is a plain name inside its folder, and two names never share a page.
#include "core/site/site_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/site/season_site.h"

namespace tally {
namespace {

TEST(SiteName, KeepsLettersAndDigitsAndNothingThatNamesAPath) {
    const struct {
        std::string_view name;
        std::string_view file;
    } cases[] = {
        {"Harlow & Hythe Hawks", "harlow-hythe-hawks"},
        {"../x", "x"},
        {"../../etc/passwd", "etc-passwd"},
        {"a/b\\c", "a-b-c"},
        {"<script>x</script>", "script-x-script"},
        {"\"Q\" & 'R'", "q-r"},
        {"Z\xC3\xBCrich 05", "z-rich-05"},  // not ASCII: a gap, like any other mark
        {"Evil\x1b[2J", "evil-2j"},
        {"..", "team"},
        {"", "team"},
        {"/", "team"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SiteName(c.name, "team"), c.file) << c.name;
    }
    const std::string longName(120, 'a');
    EXPECT_EQ(SiteName(longName, "team"), std::string(80, 'a'));
    EXPECT_EQ(SiteName(std::string(79, 'a') + " b", "team"), std::string(79, 'a'));
}

TEST(SiteNames, GiveEveryNameItsOwnFile) {
    SiteNames names("team");
    EXPECT_EQ(names.Claim("Ravens"), "ravens");
    EXPECT_EQ(names.Claim("RAVENS!"), "ravens-2");
    EXPECT_EQ(names.Claim("Ravens 2"), "ravens-2-2");
    EXPECT_EQ(names.Claim("<>"), "team");
    EXPECT_EQ(names.Claim("??"), "team-2");
}

TEST(SiteFile, IsAPageOrChartWhereTheSiteWritesThem) {
    const struct {
        std::string_view path;
        bool site;
    } cases[] = {
        {"index.html", true},
        {"games/a.html", true},
        {"games/a-q1.svg", true},
        {"teams/a.html", true},
        {"teams/a.svg", false},
        {"games/a.gam", false},
        {"games/x/../a.html", false},
        {"other/a.html", false},
        {"a.html", false},
        {"games/", false},
        {"games", false},
        {"teams/index.htm", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSiteFile(c.path), c.site) << c.path;
    }
}

}  // namespace
}  // namespace tally
