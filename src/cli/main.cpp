// tallyfold-cli: the football core from the command line, for batch work and tests.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "command.h"

namespace tally::cli {

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

int UsageError(CommandContext& ctx, std::string_view name) {
    for (const Command& c : Commands()) {
        if (c.name == name) {
            ctx.err << "usage: tallyfold-cli " << c.name << ' ' << c.usage << '\n';
        }
    }
    return kExitUsage;
}

namespace {

void PrintHelp(std::ostream& out) {
    std::vector<const Command*> sorted;
    for (const Command& c : Commands()) {
        sorted.push_back(&c);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    out << "usage: tallyfold-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const Command* c : sorted) {
        out << "  " << c->name << ' ' << c->usage << "\n      " << c->summary << '\n';
    }
}

}  // namespace
}  // namespace tally::cli

int main(int argc, char** argv) {
    using namespace tally::cli;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        PrintHelp(std::cout);
        return kExitOk;
    }
    for (const Command& command : Commands()) {
        if (command.name == args[0]) {
            CommandContext ctx{std::span(args).subspan(1), std::cout, std::cerr};
            return command.run(ctx);
        }
    }
    std::cerr << "tallyfold-cli: unknown command '" << args[0] << "' (try tallyfold-cli help)\n";
    return kExitUsage;
}
