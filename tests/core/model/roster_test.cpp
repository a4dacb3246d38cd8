// Roster operations.
#include "core/model/roster.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sample_records.h"

namespace tally {
namespace {

using testing::SamplePlayer;

std::vector<std::int32_t> Numbers(const Roster& r) {
    std::vector<std::int32_t> n;
    for (const Player& p : r.players()) {
        n.push_back(p.number);
    }
    return n;
}

Roster Of(std::initializer_list<std::int32_t> numbers) {
    Roster r;
    for (std::int32_t n : numbers) {
        r.Add(SamplePlayer(("P" + std::to_string(n)).c_str(), n));
    }
    return r;
}

TEST(Roster, SortByNumberPutsDoubleZeroFirstAndKeepsEqualsInOrder) {
    Roster r = Of({12, -1, 7});
    r.SortByNumber();
    EXPECT_EQ(Numbers(r), (std::vector<std::int32_t>{-1, 7, 12}));

    Roster equal;
    equal.Add(SamplePlayer("First", 5));
    equal.Add(SamplePlayer("Low", 1));
    equal.Add(SamplePlayer("Second", 5));
    equal.SortByNumber();
    EXPECT_EQ(equal[0].name, "Low");
    EXPECT_EQ(equal[1].name, "First");
    EXPECT_EQ(equal[2].name, "Second");
}

// Team files keep the order a selection sort leaves, ties included: the
// stored files were made that way and starters are found in roster order.
std::vector<std::string> SelectionSorted(std::vector<std::pair<std::int32_t, std::string>> v) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (v[j].first < v[smallest].first) {
                smallest = j;
            }
        }
        std::swap(v[i], v[smallest]);
    }
    std::vector<std::string> names;
    for (const auto& entry : v) {
        names.push_back(entry.second);
    }
    return names;
}

TEST(Roster, SortByNumberLeavesTiesWhereASelectionSortDoes) {
    std::mt19937 random(21);
    for (const std::size_t count : {2u, 3u, 9u, 100u, 1000u}) {
        for (const std::int32_t numbers : {1, 3, 40, 1000}) {
            Roster roster;
            std::vector<std::pair<std::int32_t, std::string>> entries;
            for (std::size_t i = 0; i < count; ++i) {
                const std::int32_t number = static_cast<std::int32_t>(random() % numbers) - 1;
                const std::string name = "P" + std::to_string(i);
                roster.Add(SamplePlayer(name.c_str(), number));
                entries.emplace_back(number, name);
            }
            roster.SortByNumber();
            std::vector<std::string> names;
            for (const Player& p : roster.players()) {
                names.emplace_back(p.name.view());
            }
            EXPECT_EQ(names, SelectionSorted(entries)) << count << " players, " << numbers;
        }
    }
}

TEST(Roster, RemoveAssignAndAppend) {
    Roster one = Of({9});
    EXPECT_FALSE(one.Remove(1));
    EXPECT_TRUE(one.Remove(0));
    EXPECT_EQ(one.playerCount(), 0);
    one.Add(SamplePlayer("Again", 3));
    EXPECT_EQ(one.playerCount(), 1);

    Roster r = Of({1, 2, 3});
    EXPECT_TRUE(r.Remove(1));
    EXPECT_EQ(Numbers(r), (std::vector<std::int32_t>{1, 3}));

    Roster full = Of({4, 5, 6});
    full.Assign(Roster{});
    EXPECT_EQ(full.playerCount(), 0);
    Roster shorter = Of({7, 8, 9, 10});
    shorter.Assign(Of({1, 2}));
    EXPECT_EQ(Numbers(shorter), (std::vector<std::int32_t>{1, 2}));
    shorter.Assign(Of({3, 4, 5}));
    EXPECT_EQ(Numbers(shorter), (std::vector<std::int32_t>{3, 4, 5}));

    Roster target = Of({1});
    Of({2, 3}).AppendAllTo(target);
    EXPECT_EQ(Numbers(target), (std::vector<std::int32_t>{1, 2, 3}));
    target.AppendAllTo(target);
    EXPECT_EQ(Numbers(target), (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3}));
}

TEST(Roster, FindNextStarter) {
    Roster r;
    for (std::int32_t status : {0, 1, 3, 2, 0}) {
        Player p = SamplePlayer("S", status);
        p.starterStatus = status;
        r.Add(p);
    }
    const auto found = [&r](std::int32_t status) {
        std::vector<std::size_t> at;
        for (std::size_t cursor = 0; r.FindNextStarter(status, cursor); ++cursor) {
            at.push_back(cursor);
        }
        return at;
    };
    EXPECT_EQ(found(1), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(found(2), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(found(0), (std::vector<std::size_t>{0, 4})) << "not starters only";
    std::size_t cursor = 0;
    Roster empty;
    EXPECT_FALSE(empty.FindNextStarter(1, cursor));
    cursor = 3;
    EXPECT_FALSE(r.FindNextStarter(1, cursor));
    EXPECT_EQ(cursor, 5u);
}

}  // namespace
}  // namespace tally
