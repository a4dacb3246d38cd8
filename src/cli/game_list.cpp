#include "game_list.h"

#include <sched.h>

#include <algorithm>
#include <ostream>

#include "command.h"
#include "core/stats/game_list.h"

namespace tally::cli {

unsigned DefaultJobs() {
    constexpr unsigned kMostByDefault = 8;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int available = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return std::clamp(static_cast<unsigned>(available), 1u, kMostByDefault);
}

void AddGameListArguments(CLI::App& app, GameListArguments& arguments, const std::string& help) {
    // Each name CLI11 parsed goes to the one list as it is checked and leaves
    // CLI11's results: a season named file by file is then not held twice.
    CLI::Option* games = app.add_option(
        "GAME.gam", [](const CLI::results_t&) { return true; },
        help + "; a folder stands for its .gam files");
    games->type_name("TEXT")->type_size(1)->expected(CLI::detail::expected_max_vector_size);
    games->transform(CLI::Validator(
        [&named = arguments.named](std::string& name) {
            named.push_back(name);
            std::string().swap(name);
            return std::string();
        },
        ""));
    app.add_option("--files-from", arguments.filesFrom,
                   "also the game files FILE names, one a line (- for standard input)")
        ->type_name("FILE");
    AddWholeNumber(app, "--jobs", arguments.jobs,
                   "read the files on N threads (default: the processors available, at most 8); "
                   "the figures are the same for any N")
        ->check(CLI::Range(1u, 256u));
}

bool TakesGameList(const CLI::App& app) {
    return app.get_option_no_throw("--files-from") != nullptr;
}

void TakeGameNames(GameListArguments& arguments, CommandContext& ctx) {
    if (arguments.named.empty()) {
        arguments.named = PathList::Borrowing(ctx.gameNames);
    } else {
        for (const char* name : ctx.gameNames) {
            arguments.named.push_back(name);
        }
    }
    ctx.gameNames = {};
}

std::optional<PathList> GameListOf(GameListArguments& arguments, CommandContext& ctx,
                                   std::istream& in, const std::string& command) {
    TakeGameNames(arguments, ctx);
    GameList list = ExpandGameList(std::move(arguments.named), arguments.filesFrom, in);
    arguments.named = {};
    if (!list.error.empty()) {
        ctx.err << command << ": " << list.error << '\n';
        return std::nullopt;
    }
    return std::move(list.games);
}

std::optional<PathList> SomeGamesOf(GameListArguments& arguments, CommandContext& ctx,
                                    std::istream& in, const std::string& command) {
    std::optional<PathList> games = GameListOf(arguments, ctx, in, command);
    if (games && games->empty()) {
        ctx.err << command << ": the folders and lists given name no game file\n";
        return std::nullopt;
    }
    return games;
}

bool TellSkipped(std::ostream& err, const std::string& command, std::size_t games,
                 const GameReadReport& report) {
    for (const SkippedGame& skipped : report.skipped) {
        err << command << ": skipped " << skipped.Said() << '\n';
    }
    if (report.skipped.size() == games) {
        err << command << ": none of the game files could be read\n";
        return false;
    }
    return true;
}

}  // namespace tally::cli
