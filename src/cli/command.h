// The sub-commands of tallyfold-cli. Each lives in a file of its own and
// registers itself with a static `CommandRegistration`; main.cpp turns them
// into CLI11 subcommands, so each gets --help, a usage line and the checks of
// its values from what it declares.
//
// To add a command, write NAME_command.cpp: a Define function declares the
// arguments and options on the command's CLI11 app, bound to an options struct,
// and returns what runs once they have all been read:
//
//   Runner DefineCount(CLI::App& app) {
//       auto o = std::make_shared<CountOptions>();
//       app.add_option("GAME.gam", o->game, "the game file")->required();
//       app.add_flag("--plays", o->plays, "count plays, not drives");
//       AddWholeNumber(app, "--from", o->from, "the first play counted")->check(CLI::Range(1,
//       999)); return [o](CommandContext& ctx) { return RunCount(ctx, *o); };
//   }
//   const CommandRegistration registration({"count", "count what a game holds", DefineCount});
//
// To add an option, add one add_option/add_flag line to that Define function.
// Arguments that are sound one by one but not together: throw UsageError("why").
#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tally::cli {

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // refused or damaged input
inline constexpr int kExitUsage = 2;

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    // The game names main took out of the command line before the parse
    // (game_names.h); the command's game list takes them.
    std::span<const char* const> gameNames = {};
};

using Runner = std::function<int(CommandContext&)>;

struct Command {
    std::string name;
    std::string summary;  // one line for the help text
    std::function<Runner(CLI::App&)> define;
};

std::vector<Command>& Commands();

struct CommandRegistration {
    explicit CommandRegistration(Command command) { Commands().push_back(std::move(command)); }
};

// A usage error found after the options were read; printed as CLI11's own are.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An option holding a whole number written in decimal digits. CLI11 alone
// would read "010" as octal 8 and "-1" into an unsigned value as its largest.
template <class Number>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, Number& value,
                            const std::string& help) {
    static const CLI::Validator kDecimal(
        [](std::string& text) -> std::string {
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
                return "'" + text + "' is not a whole number of 0 or more";
            }
            text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
            return {};
        },
        "");
    // The default is the value the caller's options hold before parsing, shown in --help.
    return app.add_option(name, value, help)
        ->transform(kDecimal)
        ->type_name("N")
        ->capture_default_str();
}

}  // namespace tally::cli
