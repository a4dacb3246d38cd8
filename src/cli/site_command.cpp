// tallyfold-cli site GAME.gam... -o SITE [--force]: a season's web site, plain
// pages and pictures with relative links, written into a folder that any web
// server, or a browser opening it from a disk, shows as it is.
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <system_error>

#include "command.h"
#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/site/season_site.h"
#include "game_list.h"
#include "league_arguments.h"

namespace tally::cli {
namespace {

namespace fs = std::filesystem;

struct SiteOptions {
    GameListArguments gameList;
    std::string out;
    bool force = false;
    LeagueArguments league;
};

// A folder that holds anything is refused unless forced, as generate refuses
// one; what was there is cleared only once the new site is written.
bool MayWriteInto(CommandContext& ctx, const SiteOptions& o) {
    std::error_code ec;
    if (!fs::exists(o.out, ec)) {
        return true;
    }
    if (!fs::is_directory(o.out, ec)) {
        ctx.err << "site: " << o.out << " is not a folder\n";
        return false;
    }
    if (!o.force && !fs::is_empty(o.out, ec)) {
        ctx.err << "site: " << o.out << " is not empty; give --force to replace the site in it\n";
        return false;
    }
    return true;
}

// Forced into a folder an earlier site used: its pages and charts that the
// new one did not write (a game no longer in the season) go, so that no page
// is left that nothing links to; every other file stays.
bool RemoveStalePages(CommandContext& ctx, const fs::path& site,
                      const std::set<std::string>& written) {
    std::error_code ec;
    for (const std::string_view folder : kSiteFolders) {
        for (const fs::directory_entry& entry : fs::directory_iterator(site / folder, ec)) {
            const std::string relative =
                std::string(folder) + "/" + entry.path().filename().string();
            const FileKind kind = KindOfFile(entry.path().string());
            const bool ours = IsSiteFile(relative) && !written.contains(relative) &&
                              entry.is_regular_file(ec) && !entry.is_symlink(ec) &&
                              kind != FileKind::kGame && kind != FileKind::kTeam;
            if (ours && !fs::remove(entry.path(), ec)) {
                ctx.err << "site: cannot remove " << entry.path().string() << ": " << ec.message()
                        << '\n';
                return false;
            }
        }
    }
    return true;
}

int RunSite(CommandContext& ctx, SiteOptions& o) {
    const std::optional<LeagueOptions> league = LeagueOptionsOrSaySo(ctx, o.league);
    if (!league) {
        return kExitRefused;
    }
    const std::optional<PathList> games = SomeGamesOf(o.gameList, ctx, std::cin, "site");
    if (!games || !MayWriteInto(ctx, o)) {
        return kExitRefused;
    }
    const fs::path site(o.out);
    std::set<std::string> written;
    // The folders are made with the first file that goes in them: a season
    // that gives no page leaves nothing behind.
    const SiteSink sink = [&](const std::string& path, std::string_view content) {
        const std::string file = (site / path).string();
        if (!IsSiteFile(path)) {
            return FileResult::Fail(FileStatus::kCannotOpen, file + " is no page of a site");
        }
        std::error_code ec;
        if (fs::create_directories(fs::path(file).parent_path(), ec); ec) {
            return FileResult::Fail(FileStatus::kCannotOpen,
                                    "cannot create the folder of " + file + ": " + ec.message());
        }
        if (ReplaceVerdict verdict = CheckReplaceable(file, FileKind::kOther); !verdict.allowed) {
            return FileResult::Fail(FileStatus::kCannotOpen, std::move(verdict.reason));
        }
        // Only --force removes what this run did not write: without it, the
        // names of a season's thousands of files are not kept.
        if (o.force) {
            written.insert(path);
        }
        return ReplaceRewritableFile(
            file, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
    };
    const SiteOutcome outcome = WriteSeasonSite(*games, *league, o.gameList.jobs, sink);
    if (!TellSkipped(ctx.err, "site", games->size(), outcome.report)) {
        return kExitRefused;
    }
    // The pages were not synced one by one: they are on the disk only once this says so.
    const FileResult onDisk = outcome.written ? SyncFileSystem(site.string()) : outcome.written;
    if (!onDisk) {
        ctx.err << "site: Can't write the site: " << onDisk.reason << '\n';
        return kExitRefused;
    }
    if (o.force && !RemoveStalePages(ctx, site, written)) {
        return kExitRefused;
    }
    ctx.out << "Wrote " << (site / kSiteIndex).string() << ": " << outcome.games
            << (outcome.games == 1 ? " game, " : " games, ") << outcome.teams
            << (outcome.teams == 1 ? " team, " : " teams, ") << outcome.files << " files\n";
    return kExitOk;
}

Runner DefineSite(CLI::App& app) {
    auto o = std::make_shared<SiteOptions>();
    AddGameListArguments(app, o->gameList, "the season's game files");
    app.add_option("-o", o->out, "the site's folder, made if missing")
        ->required()
        ->type_name("SITE");
    app.add_flag("--force", o->force,
                 "write into a folder that is not empty, replacing the pages an earlier site "
                 "left there");
    AddLeagueArguments(app, o->league, "count every game on an indoor field");
    app.footer(
        "The site: index.html (the standings, unfinished games apart, and the league leaders), "
        "games/NAME.html for each game (its summaries with the score by quarter, each "
        "quarter's chart as games/NAME-qN.svg, the play by play) and teams/NAME.html for each "
        "team (its games and statistics). NAME holds only the letters and digits of the game's "
        "date and teams or of the team's name; every link is relative.");
    return [o](CommandContext& ctx) {
        TakeGameNames(o->gameList, ctx);
        if (!o->gameList.given()) {
            throw UsageError("name the season's game files or a folder of them");
        }
        return RunSite(ctx, *o);
    };
}

const CommandRegistration registration({
    "site",
    "write a season's web site: standings, leaders, a page for each game and each team",
    DefineSite,
});

}  // namespace
}  // namespace tally::cli
