// tallyfold-cli import-roster ROSTER.csv|GAME.xml TEAM.tem: the roster of a
// team file from a spreadsheet's CSV or from one team of an XML game file.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/model/roster_import.h"
#include "core/model/team_file.h"
#include "core/model/team_import.h"
#include "replace_check.h"

namespace tally::cli {
namespace {

struct ImportRosterOptions {
    std::string in;
    std::string team;
    std::string which;
    std::string name;
    bool acceptPartial = false;
    bool force = false;
};

int RunImportRoster(CommandContext& ctx, const ImportRosterOptions& o) {
    const RosterImport imported = ReadRosterFile(o.in, o.which);
    if (!imported.ok()) {
        ctx.err << "import-roster: " << imported.refusal << '\n';
        return kExitRefused;
    }
    for (const std::string& line : RosterImportReport(imported)) {
        ctx.err << "import-roster: " << line << '\n';
    }
    if (!imported.unreadable.empty() && !o.acceptPartial) {
        ctx.err << "import-roster: nothing written; give --accept-partial to write the "
                << imported.players.size() << " players read\n";
        return kExitRefused;
    }

    // An existing team keeps everything but its roster; a game file or an
    // unrecognised one is never replaced (this one only with --force).
    Team team;
    team.path = WithTeamExtension(o.team);
    if (!MayReplace(ctx, "import-roster", team.path, FileKind::kTeam, o.force)) {
        return kExitRefused;
    }
    if (KindOfFile(team.path) == FileKind::kTeam) {
        if (FileResult loaded = LoadTeamFile(team, team.path); !loaded) {
            ctx.err << "import-roster: Can't read " << team.path << ": " << loaded.reason << '\n';
            return kExitRefused;
        }
    } else {
        team.name.Set(o.name.empty() ? imported.teamName : o.name);
    }
    team.Assign(ImportedRoster(imported));
    if (FileResult saved = SaveTeamFile(team); !saved) {
        ctx.err << "import-roster: Can't write the team file " << saved.reason << '\n';
        return kExitRefused;
    }
    ctx.out << "Wrote " << imported.players.size() << " players to " << team.path << '\n';
    return kExitOk;
}

Runner DefineImportRoster(CLI::App& app) {
    auto o = std::make_shared<ImportRosterOptions>();
    app.add_option("ROSTER", o->in, "a roster as CSV, or an XML game file")->required();
    app.add_option("TEAM.tem", o->team,
                   "the team file whose roster it becomes (made when missing; .tem is added)")
        ->required();
    app.add_option("--team", o->which,
                   "the team of an XML game file: V, H, visitor, home or its name");
    app.add_option("--name", o->name, "the name of a team file made new");
    app.add_flag("--accept-partial", o->acceptPartial,
                 "write the players read when some rows could not be");
    app.add_flag("--force", o->force, "write over a file that is neither a game nor a team file");
    return [o](CommandContext& ctx) { return RunImportRoster(ctx, *o); };
}

const CommandRegistration registration({
    "import-roster",
    "set a team file's roster from a spreadsheet's CSV or an XML game file's team",
    DefineImportRoster,
});

}  // namespace
}  // namespace tally::cli
