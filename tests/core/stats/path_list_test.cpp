// The game list held once: what a list of strings would give, whether its
// paths were copied in, borrowed from a command line or sorted in place.
#include "core/stats/path_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tally {
namespace {

std::vector<std::string> Strings(PathSpan paths) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        out.emplace_back(paths[i]);
    }
    return out;
}

TEST(PathListTest, GivesThePathsAsAListOfStringsWould) {
    const char* const given[] = {"season/b.gam", "a.gam", "", "season/ä ö.gam"};
    const std::vector<std::string> asStrings(std::begin(given), std::end(given));
    const struct {
        const char* what;
        PathList list;
    } cases[] = {
        {"pushed one by one", {given[0], given[1], given[2], given[3]}},
        {"copied from strings", PathList(asStrings)},
        {"borrowed", PathList::Borrowing(given)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Strings(c.list), asStrings);
        EXPECT_EQ(c.list, PathList(asStrings));
        // A pass sees a PathList and a list of strings alike.
        EXPECT_EQ(Strings(c.list), Strings(asStrings));
    }
}

TEST(PathListTest, GrowingABorrowedListKeepsWhatItBorrowedAndCopiesNothingBack) {
    std::string first = "first.gam";
    const char* const given[] = {first.c_str(), "second.gam"};
    PathList list = PathList::Borrowing(given);
    EXPECT_EQ(list[0].data(), first.c_str());  // a view, not a copy
    list.push_back("third.gam");
    first[0] = 'F';  // the list owns its texts from now on
    EXPECT_EQ(Strings(list), (std::vector<std::string>{"first.gam", "second.gam", "third.gam"}));
}

TEST(PathListTest, SortsFromAPlaceOnInByteOrderAndEndsAPathAtANul) {
    PathList list{"z.gam", "m/c.gam", "m/a.gam", "m/B.gam", "m/a.gam.bak"};
    list.SortFrom(1);
    EXPECT_EQ(Strings(list),
              (std::vector<std::string>{"z.gam", "m/B.gam", "m/a.gam", "m/a.gam.bak", "m/c.gam"}));
    // No file's name holds a NUL: the path is what a file can be opened by.
    list.push_back(std::string_view("cut.gam\0rest", 12));
    EXPECT_EQ(list[5], "cut.gam");
    EXPECT_EQ(list.size(), 6u);
}

}  // namespace
}  // namespace tally
