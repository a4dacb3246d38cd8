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

bool IsFolder(std::string_view name) {
    std::error_code ec;
    return fs::is_directory(fs::path(name), ec);
}

// A folder's game files, in name order (byte order, as `ls` in the C locale),
// added straight to `games`: a second list of a big folder would double its peak.
bool AddFolder(std::string_view folder, PathList& games, std::string& why) {
    const std::size_t first = games.size();
    std::error_code ec;
    // Counted first so the list is laid out once: growing it by doubling would
    // hold half as much again while it moves.
    std::size_t entries = 0;
    std::size_t characters = 0;
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        ++entries;
        characters += it->path().native().size();
    }
    games.reserve(entries, characters);
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (path.extension() == ".gam" && it->is_regular_file(typeError)) {
            games.push_back(path.native());
        }
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    games.SortFrom(first);
    return true;
}

// One name a line; a line's end may be CR LF, and empty lines name nothing.
void AddListed(std::istream& list, PathList& games) {
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            games.push_back(line);
        }
    }
}

GameList Failed(std::string error) {
    return {{}, std::move(error)};
}

}  // namespace

GameList ExpandGameList(PathList named, const std::optional<std::string>& listFile,
                        std::istream& standardInput) {
    std::size_t files = 0;
    while (files < named.size() && !IsFolder(named[files])) {
        ++files;
    }
    if (files == named.size() && !listFile) {
        return {std::move(named), {}};
    }
    GameList list;
    std::size_t characters = 0;
    for (const std::string_view name : named) {
        characters += name.size();
    }
    list.games.reserve(named.size(), characters);
    for (std::size_t i = 0; i < named.size(); ++i) {
        const std::string_view name = named[i];
        if (i < files || !IsFolder(name)) {
            list.games.push_back(name);
            continue;
        }
        if (std::string why; !AddFolder(name, list.games, why)) {
            return Failed("Can't read folder " + std::string(name) + ": " + why);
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
            // A file on disk can be read twice: its lines, counted first, and its
            // size lay the list out once. A pipe is read as it comes.
            std::error_code ec;
            if (fs::is_regular_file(*listFile, ec)) {
                const auto lines = std::count(std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>(), '\n');
                const std::uintmax_t bytes = fs::file_size(*listFile, ec);
                list.games.reserve(static_cast<std::size_t>(lines) + 1,
                                   ec ? 0 : static_cast<std::size_t>(bytes));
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
