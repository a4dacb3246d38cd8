// A season's web site: plain static pages with relative links, from a set of
// saved games, composed of the report writers' own tables.
//
//   index.html          the standings (unfinished games apart), the league
//                       leaders, and a link to every team and every game
//   games/NAME.html     one game: the scoring summary with the score by
//                       quarter, the game and drive summaries, each quarter's
//                       field chart, the play by play
//   games/NAME-qN.svg   those charts
//   teams/NAME.html     one team: its games, its team statistics against its
//                       opponents, its players' statistics
//
// NAME is a SiteName of the game's date and teams or of the team, so no name
// in a game file can place a page outside the site.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/file_result.h"
#include "core/model/league_options.h"
#include "core/stats/game_source.h"

namespace tally {

inline constexpr std::string_view kSiteIndex = "index.html";
inline constexpr std::array<std::string_view, 2> kSiteFolders = {"games", "teams"};
inline constexpr std::size_t kSiteLeaders = 10;  // the players each category's leaders list

// A file of the kinds the site writes where it writes them: what an earlier
// site left in a folder ("games/x.html"; '/' between folder and name).
bool IsSiteFile(std::string_view relativePath);

// Takes one file of the site: its path inside the site, as above, and its
// whole content. A failure stops the site.
using SiteSink = std::function<FileResult(const std::string& path, std::string_view content)>;

struct SiteOutcome {
    GameReadReport report;  // the game files that could not be read
    std::size_t games = 0;
    std::size_t teams = 0;
    std::size_t files = 0;  // handed to the sink
    FileResult written;     // the sink's failure that stopped the site, if one
};

// Every game page as its game is read (one game in memory at a time; `jobs`
// threads read ahead as ForEachGameFile does), then the team pages and the
// index. Nothing at all when no game could be read.
SiteOutcome WriteSeasonSite(PathSpan paths, const LeagueOptions& options, unsigned jobs,
                            const SiteSink& sink);

}  // namespace tally
