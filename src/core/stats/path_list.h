// The paths of the game files a pass over games reads, held once however many:
// one block of text with the start of each path, or views of texts that outlive
// the list (a command line's arguments). PathSpan is what the passes take: a
// PathList or a plain list of strings, seen without a copy.
//
// Each path in the block ends in a NUL, and a path ends at its first NUL (a
// file's name can hold none), so the starts alone mark the paths in any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class PathList {
  public:
    PathList() = default;
    PathList(std::initializer_list<std::string_view> paths);
    // Copies of the strings, as a list of strings would hold them.
    explicit PathList(std::span<const std::string> paths);
    PathList(const std::vector<std::string>& paths) : PathList(std::span(paths)) {}

    // Views of `texts`, which must outlive the list and every copy of it.
    static PathList Borrowing(std::span<const char* const> texts);

    std::size_t size() const { return borrowed_.empty() ? starts_.size() : borrowed_.size(); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const {
        return borrowed_.empty() ? std::string_view(text_.data() + starts_[i]) : borrowed_[i];
    }

    // Room for `paths` more paths of `characters` in all, so that a long list
    // is laid out once instead of moving as it doubles.
    void reserve(std::size_t paths, std::size_t characters);
    void push_back(std::string_view path);
    void clear();
    // Puts the paths from `first` on in byte order.
    void SortFrom(std::size_t first);

    class Iterator;
    Iterator begin() const;
    Iterator end() const;

    friend bool operator==(const PathList& a, const PathList& b);

  private:
    void Own();  // copies borrowed texts into the block, before it grows

    std::span<const char* const> borrowed_;
    std::string text_;
    std::vector<std::uint32_t> starts_;
};

class PathList::Iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const PathList* list, std::size_t at) : list_(list), at_(at) {}
    std::string_view operator*() const { return (*list_)[at_]; }
    Iterator& operator++() {
        ++at_;
        return *this;
    }
    Iterator operator++(int) {
        Iterator was = *this;
        ++at_;
        return was;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

  private:
    const PathList* list_ = nullptr;
    std::size_t at_ = 0;
};

inline PathList::Iterator PathList::begin() const {
    return {this, 0};
}
inline PathList::Iterator PathList::end() const {
    return {this, size()};
}

// A list of paths as a pass reads it, without copying: a PathList or strings.
class PathSpan {
  public:
    PathSpan() = default;
    PathSpan(const PathList& list) : list_(&list), size_(list.size()) {}
    PathSpan(std::span<const std::string> strings)
        : strings_(strings.data()), size_(strings.size()) {}
    PathSpan(const std::vector<std::string>& strings) : PathSpan(std::span(strings)) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](std::size_t i) const {
        return list_ != nullptr ? (*list_)[i] : std::string_view(strings_[i]);
    }

  private:
    const PathList* list_ = nullptr;
    const std::string* strings_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace tally
