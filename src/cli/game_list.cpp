#include "game_list.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>

#include "command.h"

namespace tally::cli {
namespace {

namespace fs = std::filesystem;

// A folder's game files, in name order (byte order, as `ls` in the C locale).
bool AddFolder(const std::string& folder, std::vector<std::string>& games, std::string& why) {
    std::error_code ec;
    std::vector<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (path.extension() == ".gam" && it->is_regular_file(typeError)) {
            found.push_back(path.string());
        }
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    std::sort(found.begin(), found.end());
    games.insert(games.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
    return true;
}

// One name a line; a line's end may be CR LF, and empty lines name nothing.
void AddListed(std::istream& list, std::vector<std::string>& games) {
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            games.push_back(std::move(line));
        }
    }
}

}  // namespace

unsigned DefaultJobs() {
    constexpr unsigned kMostByDefault = 8;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int available = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return std::clamp(static_cast<unsigned>(available), 1u, kMostByDefault);
}

void AddGameListArguments(CLI::App& app, GameListArguments& arguments, const std::string& help) {
    app.add_option("GAME.gam", arguments.named, help + "; a folder stands for its .gam files");
    app.add_option("--files-from", arguments.filesFrom,
                   "also the game files FILE names, one a line (- for standard input)")
        ->type_name("FILE");
    AddWholeNumber(app, "--jobs", arguments.jobs,
                   "read the files on N threads (default: the processors available, at most 8); "
                   "the figures are the same for any N")
        ->check(CLI::Range(1u, 256u));
}

std::optional<std::vector<std::string>> GameListOf(GameListArguments& arguments, std::istream& in,
                                                   std::ostream& err, const std::string& command) {
    std::vector<std::string> games;
    games.reserve(arguments.named.size());
    for (std::string& name : arguments.named) {
        std::error_code ec;
        if (!fs::is_directory(name, ec)) {
            games.push_back(std::move(name));
            continue;
        }
        if (std::string why; !AddFolder(name, games, why)) {
            err << command << ": Can't read folder " << name << ": " << why << '\n';
            return std::nullopt;
        }
    }
    arguments.named = {};
    if (arguments.filesFrom) {
        const std::string& from = *arguments.filesFrom;
        if (from == "-") {
            AddListed(in, games);
        } else {
            std::ifstream list(from);
            if (!list) {
                err << command << ": Can't read list " << from << ": " << std::strerror(errno)
                    << '\n';
                return std::nullopt;
            }
            AddListed(list, games);
            if (list.bad()) {
                err << command << ": Can't read list " << from << ": read error\n";
                return std::nullopt;
            }
        }
    }
    return games;
}

}  // namespace tally::cli
