// tallyfold-cli set-starters TEAM.tem --quarterback NAME ...: names the four
// starters the kicking and passing entries preselect. Each must be on the roster.
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "command.h"
#include "core/model/roster_rules.h"
#include "core/model/starter_role.h"
#include "core/model/team_file.h"

namespace tally::cli {
namespace {

struct StarterOption {
    const char* name;
    StarterRole role;
};

// The order of the rows is the index into SetStartersOptions::names, and the array's size follows
// from this table, so a new role needs only a row here.
constexpr std::array kStarterOptions = {
    StarterOption{"--quarterback", StarterRole::kQuarterback},
    StarterOption{"--kicker", StarterRole::kKicker},
    StarterOption{"--field-goal-kicker", StarterRole::kFieldGoalKicker},
    StarterOption{"--punter", StarterRole::kPunter},
};

struct SetStartersOptions {
    std::string team;
    std::array<std::optional<std::string>, kStarterOptions.size()> names;  // by kStarterOptions
};

// Works on a team in memory and saves once, after the last name has passed. If the second of two
// names is not on the roster, the first is not saved either, and the file stays as it was.
int RunSetStarters(CommandContext& ctx, const SetStartersOptions& o) {
    Team team;
    if (FileResult r = LoadTeamFile(team, o.team); !r) {
        ctx.err << "Can't load team " << o.team << ": " << r.reason << '\n';
        return kExitRefused;
    }
    for (std::size_t i = 0; i < kStarterOptions.size(); ++i) {
        // A role not named on the command line keeps the starter it has.
        if (!o.names[i]) {
            continue;
        }
        const std::string& name = *o.names[i];
        if (!HasPlayerNamed(team, name)) {
            ctx.err << name << " is not on the roster of " << team.name.view() << '\n';
            return kExitRefused;
        }
        StarterName(team, kStarterOptions[i].role).Set(name);
    }
    if (FileResult r = SaveTeamFile(team); !r) {
        ctx.err << "Can't save team " << r.reason << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

Runner DefineSetStarters(CLI::App& app) {
    auto o = std::make_shared<SetStartersOptions>();
    app.add_option("TEAM.tem", o->team, "the team file")->required();
    for (std::size_t i = 0; i < kStarterOptions.size(); ++i) {
        // The callback captures `i` by value, since it runs during parsing, after the loop has
        // ended; a reference would be left dangling. Its copy of `o` keeps the options alive.
        app.add_option_function<std::string>(
               kStarterOptions[i].name, [o, i](const std::string& name) { o->names[i] = name; },
               "the player's name as the roster has it")
            ->type_name("NAME");
    }
    return [o](CommandContext& ctx) { return RunSetStarters(ctx, *o); };
}

const CommandRegistration registration({
    "set-starters",
    "name the starters that the kicking and passing entries preselect",
    DefineSetStarters,
});

}  // namespace
}  // namespace tally::cli
