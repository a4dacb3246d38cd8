#include "core/stats/game_list.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <system_error>

namespace tally {
namespace {

namespace fs = std::filesystem;

// A folder's game files, in name order (byte order, as `ls` in the C locale),
// added straight to `games`: a second list of a big folder would double its peak.
bool AddFolder(const std::string& folder, std::vector<std::string>& games, std::string& why) {
    const std::size_t first = games.size();
    std::error_code ec;
    // Counted first so the list is sized once: growing it by doubling would
    // hold half as much again while it moves.
    std::size_t entries = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        ++entries;
    }
    games.reserve(first + entries);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (path.extension() == ".gam" && it->is_regular_file(typeError)) {
            games.push_back(path.string());
        }
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    std::sort(games.begin() + static_cast<std::ptrdiff_t>(first), games.end());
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

GameList Failed(std::string error) {
    return {{}, std::move(error)};
}

}  // namespace

GameList ExpandGameList(std::vector<std::string> named, const std::optional<std::string>& listFile,
                        std::istream& standardInput) {
    GameList list;
    list.games.reserve(named.size());
    for (std::string& name : named) {
        std::error_code ec;
        if (!fs::is_directory(name, ec)) {
            list.games.push_back(std::move(name));
            continue;
        }
        if (std::string why; !AddFolder(name, list.games, why)) {
            return Failed("Can't read folder " + name + ": " + why);
        }
    }
    if (listFile) {
        if (*listFile == "-") {
            AddListed(standardInput, list.games);
        } else {
            std::ifstream file(*listFile);
            if (!file) {
                return Failed("Can't read list " + *listFile + ": " + std::strerror(errno));
            }
            // A file on disk can be read twice: its lines, counted first, size the
            // list once. A pipe is read as it comes.
            std::error_code ec;
            if (fs::is_regular_file(*listFile, ec)) {
                const auto lines = std::count(std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>(), '\n');
                list.games.reserve(list.games.size() + static_cast<std::size_t>(lines) + 1);
                file.clear();
                file.seekg(0);
            }
            AddListed(file, list.games);
            if (file.bad()) {
                return Failed("Can't read list " + *listFile + ": read error");
            }
        }
    }
    return list;
}

}  // namespace tally
