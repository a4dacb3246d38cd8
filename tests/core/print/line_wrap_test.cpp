// Lines too wide for the paper: where they break, and a scoring summary and a
// play by play of the longest names a team file holds, kept inside the margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/game_file.h"
#include "core/print/line_wrap.h"
#include "core/print/printouts.h"
#include "fixed_measure.h"

namespace tally {
namespace {

double Letters(std::string_view text) {  // a unit a byte, so the cases read as counts
    return static_cast<double>(text.size());
}

TEST(LineWrap, BreaksAtBlanksAndInsideAWordOnlyWhenItMust) {
    const struct {
        const char* name;
        const char* text;
        double width;
        std::vector<std::string> pieces;
    } cases[] = {
        {"FitsWhole", "pass from Hale", 14, {"pass from Hale"}},
        {"AtTheLastBlankThatFits", "pass from Hale for 12", 14, {"pass from Hale", "for 12"}},
        {"BlanksAtTheBreakAreDropped", "ab   cd", 3, {"ab", "cd"}},
        {"AWordWiderThanTheLineIsCut", "abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
        {"ABlankRightAfterTheFitBreaksThere", "abc def", 3, {"abc", "def"}},
        {"NarrowerThanOneCharacterKeepsOne", "ab", 0.5, {"a", "b"}},
        {"ACharacterIsNeverSplit",
         "\xc3\xa9\xc3\xa9\xc3\xa9",
         3,
         {"\xc3\xa9", "\xc3\xa9", "\xc3\xa9"}},
        {"Empty", "", 3, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapToWidth(c.text, c.width, Letters), c.pieces);
    }
}

using testing::FixedMeasure;

// The sample game with every team and player name as long as a file holds.
Game LongestNames() {
    Game game;
    const FileResult loaded = Load(
        game,
        (std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam").string());
    EXPECT_TRUE(loaded) << loaded.reason;
    int n = 0;
    const auto rename = [&](NameText& name) {
        const std::string digits = std::to_string(n++);
        name.Set(std::string(24 - digits.size(), 'W') + digits);
    };
    rename(game.header.homeName);
    rename(game.header.visitorName);
    game.home.name = game.header.homeName;
    game.visitor.name = game.header.visitorName;
    for (Team* team : {&game.home, &game.visitor}) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(team->playerCount()); ++i) {
            rename((*team)[i].name);
        }
    }
    return game;
}

TEST(LineWrap, LongestNamesStayInsideTheMarginsAndLoseNothing) {
    const Game game = LongestNames();
    const FixedMeasure measure;
    // Tall enough for one page, so that the text of the lines is read in one run.
    const PageFrame frame{600, 4000, GameDate{2026, 25, 12}};
    for (const Printout& printout : {Printout{ScoringSummaryPrintout(game, LeagueOptions{})},
                                     Printout{DriveSummaryPrintout(game, LeagueOptions{})},
                                     Printout{PlayByPlayPrintoutOf(game, LeagueOptions{})}}) {
        std::string printed;
        std::size_t widest = 0;
        for (const PrintedPage& page : LayOutPages(printout, frame, measure)) {
            const double margin = page.runs[0].x;
            for (std::size_t i = 3; i < page.runs.size(); ++i) {  // after the page header
                const TextRun& run = page.runs[i];
                EXPECT_LE(run.x + measure.TextWidth(run.font, run.text), 600 - margin) << run.text;
                printed += run.text;
            }
        }
        std::string written;
        std::visit(
            [&](const auto& p) {
                if constexpr (requires { p.lines; }) {
                    for (const std::string& line : p.lines) {
                        written += line;
                        widest = std::max(widest, line.size());
                    }
                }
            },
            printout);
        // Some line is wider than the page (69 letters between the margins), and
        // every character of every line is printed: only the blanks at a break go.
        EXPECT_GT(widest, 69u);
        std::erase(printed, ' ');
        std::erase(written, ' ');
        EXPECT_NE(printed.find(written), std::string::npos) << printed << "\n" << written;
    }
}

}  // namespace
}  // namespace tally
