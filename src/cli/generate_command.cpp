// tallyfold-cli generate --games N --teams T --seed S --out DIR [--logs] [--force]: a
// season of team files and complete game files, each game replayed from a
// generated scorer's log (kept beside it with --logs); the same seed always
// gives the same files.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "tools/generate/season_generator.h"

namespace tally::cli {
namespace {

struct GenerateOptions {
    SeasonOptions season;
    std::string out;
    bool force = false;
};

// The files of an earlier season that would mix with the new one: its game
// files and the logs the generator writes. Team files are written over.
bool IsSeasonFile(const std::string& name) {
    const bool game = name.starts_with("game-") || name.starts_with("failed-game-");
    return game && (name.ends_with(".gam") || name.ends_with(".log"));
}

// Refuses a folder that holds anything unless forced; forced, removes what
// an earlier season left that the new one would not write over.
bool ClearOutputFolder(CommandContext& ctx, const GenerateOptions& o) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(o.out, ec) || fs::is_empty(o.out, ec)) {
        return true;
    }
    if (!o.force) {
        ctx.err << "generate: " << o.out
                << " is not empty; give --force to replace the season in it\n";
        return false;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(o.out, ec)) {
        if (entry.is_regular_file() && IsSeasonFile(entry.path().filename().string()) &&
            !fs::remove(entry.path(), ec)) {
            ctx.err << "generate: cannot remove " << entry.path().string() << ": " << ec.message()
                    << '\n';
            return false;
        }
    }
    return true;
}

int RunGenerate(CommandContext& ctx, const GenerateOptions& o) {
    if (!ClearOutputFolder(ctx, o)) {
        return kExitRefused;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    if (ec) {
        ctx.err << "generate: cannot create " << o.out << ": " << ec.message() << '\n';
        return kExitRefused;
    }
    const GeneratedSeason season = GenerateSeason(o.season, o.out);
    if (!season.ok) {
        ctx.err << "generate: " << season.error << '\n';
        return kExitRefused;
    }
    ctx.out << "wrote " << season.teamFiles.size() << " team files and " << season.gameFiles.size()
            << " game files to " << o.out << '\n';
    return kExitOk;
}

Runner DefineGenerate(CLI::App& app) {
    auto o = std::make_shared<GenerateOptions>();
    SeasonOptions& season = o->season;
    AddWholeNumber(app, "--games", season.games, "how many games")->check(CLI::Range(0, 9999));
    AddWholeNumber(app, "--teams", season.teams, "how many teams")
        ->check(CLI::Range(2, 99))
        ->type_name("T");
    AddWholeNumber(app, "--seed", season.seed, "the seed of the season")->type_name("S");
    app.add_option("--out", o->out, "the folder to write to")->required()->type_name("DIR");
    app.add_flag("--logs", season.keepLogs, "keep each game's scorer's log beside it");
    app.add_flag("--force", o->force,
                 "write into a folder that is not empty, removing its game files and logs");
    return [o](CommandContext& ctx) { return RunGenerate(ctx, *o); };
}

const CommandRegistration registration({
    "generate",
    "write a generated season of team and game files, the same for the same seed",
    DefineGenerate,
});

}  // namespace
}  // namespace tally::cli
