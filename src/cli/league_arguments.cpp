#include "league_arguments.h"

#include <ostream>

#include "core/settings/settings_file.h"

namespace tally::cli {

void AddLeagueArguments(CLI::App& app, LeagueArguments& arguments, const std::string& indoorHelp) {
    app.add_option("--settings", arguments.settingsFile,
                   "the league options of this settings file (football.ini)")
        ->type_name("FILE");
    app.add_flag("--indoor", arguments.indoor, indoorHelp);
    app.add_option("--rules", arguments.rules,
                   "count by a rule set: high-school, college, pro or classic (the rule set "
                   "fills its options over the settings file's)")
        ->check(CLI::IsMember({"high-school", "college", "pro", "classic"}))
        ->type_name("RULES");
}

std::optional<LeagueOptions> LeagueOptionsOrSaySo(CommandContext& ctx,
                                                  const LeagueArguments& arguments) {
    Settings settings;
    if (!arguments.settingsFile.empty() && !ReadSettingsFile(arguments.settingsFile, settings)) {
        ctx.err << "Can't read settings " << arguments.settingsFile << '\n';
        return std::nullopt;
    }
    settings.league.indoorField = settings.league.indoorField || arguments.indoor;
    if (const auto rules = RuleSetFromWord(arguments.rules)) {
        settings.league.ApplyRuleSet(*rules);
    }
    return settings.league;
}

}  // namespace tally::cli
