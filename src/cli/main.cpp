// tallyfold-cli: the football core from the command line, for batch work and tests.
// How to add a command or an option: see command.h.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "core/model/version.h"
#include "game_names.h"
#include "terminal_text.h"

namespace tally::cli {

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

namespace {

// "GAME.gam [--title] [--indoor]": the app's arguments as a usage line shows
// them, read from what the command declared; nested commands as "a|b|c ...".
std::string Synopsis(const CLI::App& app) {
    std::string line;
    const auto add = [&](const std::string& part) { line += (line.empty() ? "" : " ") + part; };
    for (const CLI::Option* option : app.get_options()) {
        if (option == app.get_help_ptr() || option->get_group().empty()) {
            continue;
        }
        std::string part = option->get_name(option->get_positional());
        // The value's name without what the checks add to it ("N", not "N:INT in [0 - 9]").
        const std::string value =
            option->get_type_name().substr(0, option->get_type_name().find(':'));
        if (!option->get_positional() && !value.empty()) {
            part += ' ' + value;
        }
        if (option->get_items_expected_max() > 1) {
            part += "...";
        }
        add(option->get_required() || option->get_positional() ? part : "[" + part + "]");
    }
    std::string nested;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        nested += (nested.empty() ? "" : "|") + sub->get_name();
    }
    if (!nested.empty()) {
        add(nested + " ...");
    }
    return line;
}

// The most deeply nested command the arguments reached, and its name from the top.
const CLI::App& Reached(const CLI::App& top, std::string& name) {
    const CLI::App* app = &top;
    while (!app->get_subcommands().empty()) {
        app = app->get_subcommands().front();
        name += ' ' + app->get_name();
    }
    return *app;
}

int Usage(const CLI::App& top, const std::string& reason) {
    std::string name = top.get_name();
    const CLI::App& app = Reached(top, name);
    std::cerr << "usage: " << name << ' ' << Synopsis(app) << " (" << reason << ")\n";
    return kExitUsage;
}

}  // namespace
}  // namespace tally::cli

int main(int argc, char** argv) {
    using namespace tally::cli;
    // Names come from files anyone may have written: on a terminal, and in
    // every message, their control characters are shown rather than obeyed.
    // Standard output into a file or a pipe keeps the bytes as stored.
    const EscapedControls messages(std::cerr);
    std::optional<EscapedControls> terminal;
    if (::isatty(STDOUT_FILENO) == 1) {
        terminal.emplace(std::cout);
    }
    CLI::App app(
        "The football core from the command line: reports and exports of saved games, a season's "
        "web site, "
        "team import, replaying a scorer's log, dumping a file as JSON.",
        "tallyfold-cli");
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("tallyfold-cli ") + tally::kVersionText,
                         "Print the version and exit");
    std::map<const CLI::App*, Runner> runners;
    for (const Command& command : Commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        runners[sub] = command.define(*sub);
    }
    // After the commands, which would otherwise each repeat it.
    app.footer(
        "Exit status:\n"
        "  0  success\n"
        "  1  a refused or damaged input; one line on standard error says why\n"
        "  2  a usage error; one line: the command's usage, then the reason in brackets");

    // argv is only looked at here: a season named file by file is not copied for
    // a glance at its command.
    const int given = argc - 1;
    const auto arg = [argv](int i) { return std::string_view(argv[i + 1]); };
    if (given == 0) {
        std::cerr << "usage: tallyfold-cli COMMAND [ARGS...] (name a command; tallyfold-cli help "
                     "lists them)\n";
        return kExitUsage;
    }
    if (arg(0) == "help") {
        // "help report" is "report --help"; "help report individual" the same one level down.
        const CLI::App* asked = &app;
        std::string path;
        for (int i = 1; i < given; ++i) {
            const auto subs = asked->get_subcommands([](const CLI::App*) { return true; });
            const auto it = std::find_if(subs.begin(), subs.end(), [&](const CLI::App* s) {
                return s->get_name() == arg(i);
            });
            if (it == subs.end()) {
                std::cerr << "tallyfold-cli: unknown command '" << arg(i)
                          << "' (try tallyfold-cli help)\n";
                return kExitUsage;
            }
            path += (path.empty() ? "" : " ") + asked->get_name();
            asked = *it;
        }
        std::cout << asked->help(path);
        return kExitOk;
    }
    const auto named = [&](const Command& c) { return c.name == arg(0); };
    if (!arg(0).starts_with("-") && std::none_of(Commands().begin(), Commands().end(), named)) {
        std::cerr << "tallyfold-cli: unknown command '" << arg(0) << "' (try tallyfold-cli help)\n";
        return kExitUsage;
    }
    try {
        const SplitCommandLine split = SplitGameNames(app, argc, argv);
        app.parse(static_cast<int>(split.parsed.size()), split.parsed.data());
        CommandContext ctx{std::cout, std::cerr, split.names};
        return runners.at(app.get_subcommands().front())(ctx);
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return kExitOk;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        return Usage(app, e.what());
    } catch (const UsageError& e) {
        return Usage(app, e.what());
    }
}
