// tallyfold-cli import-team IN.txt OUT.tem: builds a team file from import text.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/model/team_file.h"
#include "core/model/team_import.h"
#include "replace_check.h"

namespace tally::cli {
namespace {

struct ImportTeamOptions {
    std::string in;
    std::string out;
    bool force = false;
};

int RunImportTeam(CommandContext& ctx, const ImportTeamOptions& o) {
    const std::string out = WithTeamExtension(o.out);
    if (!MayReplace(ctx, "import-team", out, FileKind::kTeam, o.force)) {
        return kExitRefused;
    }
    TeamImportResult imported = ImportTeamFile(o.in);
    if (!imported.ok) {
        ctx.err << imported.refusal.text << '\n';
        return kExitRefused;
    }
    imported.team.path = out;
    if (FileResult saved = SaveTeamFile(imported.team); !saved) {
        ctx.err << "Can't write the team file " << saved.reason << '\n';
        return kExitRefused;
    }
    ctx.out << "Team File successfully created\n";
    return kExitOk;
}

Runner DefineImportTeam(CLI::App& app) {
    auto o = std::make_shared<ImportTeamOptions>();
    app.add_option("IN.txt", o->in, "the team import text")->required();
    app.add_option("OUT.tem", o->out, "the team file to write (.tem is added)")->required();
    app.add_flag("--force", o->force,
                 "write over a file that is neither a game nor a team file (a damaged team)");
    return [o](CommandContext& ctx) { return RunImportTeam(ctx, *o); };
}

const CommandRegistration registration({
    "import-team",
    "build a team file from a team import text file",
    DefineImportTeam,
});

}  // namespace
}  // namespace tally::cli
