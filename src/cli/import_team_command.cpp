// tallyfold-cli import-team IN.txt OUT.tem: builds a team file from import text.
#include <ostream>

#include "command.h"
#include "core/model/team_file.h"
#include "core/model/team_import.h"

namespace tally::cli {
namespace {

int RunImportTeam(CommandContext& ctx) {
    if (ctx.args.size() != 2) {
        return UsageError(ctx, "import-team");
    }
    TeamImportResult imported = ImportTeamFile(ctx.args[0]);
    if (!imported.ok) {
        ctx.err << imported.message << '\n';
        return kExitRefused;
    }
    imported.team.path = WithTeamExtension(ctx.args[1]);
    if (FileResult saved = SaveTeamFile(imported.team); !saved) {
        ctx.err << "Can't write the team file " << saved.reason << '\n';
        return kExitRefused;
    }
    ctx.out << "Team File successfully created\n";
    return kExitOk;
}

const CommandRegistration registration({
    "import-team",
    "IN.txt OUT.tem",
    "build a team file from a team import text file",
    RunImportTeam,
});

}  // namespace
}  // namespace tally::cli
