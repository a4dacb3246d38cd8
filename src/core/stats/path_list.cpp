#include "core/stats/path_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tally {

PathList::PathList(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        push_back(path);
    }
}

PathList::PathList(std::span<const std::string> paths) {
    std::size_t characters = 0;
    for (const std::string& path : paths) {
        characters += path.size();
    }
    reserve(paths.size(), characters);
    for (const std::string& path : paths) {
        push_back(path);
    }
}

PathList PathList::Borrowing(std::span<const char* const> texts) {
    PathList list;
    list.borrowed_ = texts;
    return list;
}

void PathList::reserve(std::size_t paths, std::size_t characters) {
    Own();
    starts_.reserve(starts_.size() + paths);
    text_.reserve(text_.size() + characters + paths);
}

void PathList::push_back(std::string_view path) {
    Own();
    path = path.substr(0, path.find('\0'));
    // The starts are four bytes a path: a list past 4 GiB of text is refused
    // rather than wrapped.
    if (text_.size() + path.size() >= std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("game list too long");
    }
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(path);
    text_.push_back('\0');
}

void PathList::clear() {
    borrowed_ = {};
    text_.clear();
    starts_.clear();
}

void PathList::SortFrom(std::size_t first) {
    Own();
    const auto at = [&](std::uint32_t start) { return std::string_view(text_.data() + start); };
    std::sort(starts_.begin() + static_cast<std::ptrdiff_t>(first), starts_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return at(a) < at(b); });
}

void PathList::Own() {
    if (borrowed_.empty()) {
        return;
    }
    const std::span<const char* const> texts = borrowed_;
    borrowed_ = {};
    std::size_t characters = 0;
    for (const char* text : texts) {
        characters += std::string_view(text).size();
    }
    starts_.reserve(texts.size());
    text_.reserve(characters + texts.size());
    for (const char* text : texts) {
        push_back(text);
    }
}

bool operator==(const PathList& a, const PathList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace tally
