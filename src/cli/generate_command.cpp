// tallyfold-cli generate --games N --teams T --seed S --out DIR [--logs]: a
// season of team files and complete game files, each game replayed from a
// generated scorer's log (kept beside it with --logs); the same seed always
// gives the same files.
#include <filesystem>
#include <ostream>
#include <string>

#include "command.h"
#include "core/generate/season_generator.h"

namespace tally::cli {
namespace {

int RunGenerate(CommandContext& ctx) {
    SeasonOptions options;
    std::string out;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& option = ctx.args[i];
        if (option == "--logs") {
            options.keepLogs = true;
            continue;
        }
        if (i + 1 >= ctx.args.size()) {
            return UsageError(ctx, "generate");
        }
        const std::string& value = ctx.args[++i];
        bool ok = true;
        if (option == "--games") {
            ok = ReadNumber(value, options.games) && options.games >= 0;
        } else if (option == "--teams") {
            ok = ReadNumber(value, options.teams) && options.teams >= 2 && options.teams <= 99;
        } else if (option == "--seed") {
            ok = ReadNumber(value, options.seed);
        } else if (option == "--out") {
            out = value;
        } else {
            ok = false;
        }
        if (!ok) {
            ctx.err << "generate: bad option " << option << ' ' << value << '\n';
            return UsageError(ctx, "generate");
        }
    }
    if (out.empty() || options.games > 9999) {
        return UsageError(ctx, "generate");
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        ctx.err << "generate: cannot create " << out << ": " << ec.message() << '\n';
        return kExitRefused;
    }
    const GeneratedSeason season = GenerateSeason(options, out);
    if (!season.ok) {
        ctx.err << "generate: " << season.error << '\n';
        return kExitRefused;
    }
    ctx.out << "wrote " << season.teamFiles.size() << " team files and " << season.gameFiles.size()
            << " game files to " << out << '\n';
    return kExitOk;
}

const CommandRegistration registration({
    "generate",
    "--games N --teams T --seed S --out DIR [--logs]",
    "write a generated season of team and game files, the same for the same seed",
    RunGenerate,
});

}  // namespace
}  // namespace tally::cli
