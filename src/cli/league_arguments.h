// The league options a command counts with: those of the settings file that
// --settings names (the defaults without one), with --indoor over its field type
// and --rules filling what its rule set fills.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "command.h"
#include "core/model/league_options.h"

namespace tally::cli {

struct LeagueArguments {
    std::string settingsFile;  // empty: the default league options
    bool indoor = false;       // the indoor field, whatever the settings file says
    std::string rules;         // a rule set's word: its options over the settings file's
};

// Declares --settings FILE, --indoor (described by `indoorHelp`) and --rules on `app`.
void AddLeagueArguments(CLI::App& app, LeagueArguments& arguments, const std::string& indoorHelp);

// The options, or nothing after "Can't read settings PATH" on ctx.err.
std::optional<LeagueOptions> LeagueOptionsOrSaySo(CommandContext& ctx,
                                                  const LeagueArguments& arguments);

}  // namespace tally::cli
