// tallyfold-cli set-starters TEAM.tem --quarterback NAME ...: names the four
// starters the kicking and passing entries preselect. Each must be on the roster.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "command.h"
#include "core/model/roster_rules.h"
#include "core/model/starter_role.h"
#include "core/model/team_file.h"

namespace tally::cli {
namespace {

int RunSetStarters(CommandContext& ctx) {
    if (ctx.args.empty() || ctx.args.size() % 2 == 0) {
        return UsageError(ctx, "set-starters");
    }
    Team team;
    if (FileResult r = LoadTeamFile(team, ctx.args[0]); !r) {
        ctx.err << "Can't load team " << ctx.args[0] << ": " << r.reason << '\n';
        return kExitRefused;
    }
    const std::pair<const char*, StarterRole> fields[] = {
        {"--quarterback", StarterRole::kQuarterback},
        {"--kicker", StarterRole::kKicker},
        {"--field-goal-kicker", StarterRole::kFieldGoalKicker},
        {"--punter", StarterRole::kPunter},
    };
    for (std::size_t i = 1; i + 1 < ctx.args.size(); i += 2) {
        const std::string& option = ctx.args[i];
        const std::string& name = ctx.args[i + 1];
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& f) { return option == f.first; });
        if (field == std::end(fields)) {
            ctx.err << "set-starters: unknown option " << option << '\n';
            return UsageError(ctx, "set-starters");
        }
        if (!HasPlayerNamed(team, name)) {
            ctx.err << name << " is not on the roster of " << team.name.view() << '\n';
            return kExitRefused;
        }
        StarterName(team, field->second).Set(name);
    }
    if (FileResult r = SaveTeamFile(team); !r) {
        ctx.err << "Can't save team " << r.reason << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

const CommandRegistration registration({
    "set-starters",
    "TEAM.tem [--quarterback NAME] [--kicker NAME] [--field-goal-kicker NAME] [--punter NAME]",
    "name the starters that the kicking and passing entries preselect",
    RunSetStarters,
});

}  // namespace
}  // namespace tally::cli
