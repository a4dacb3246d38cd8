// A table finds a player's row by name even after a sort has moved the rows,
// and a name read from a slot is cut where the stored field is cut.
#include "core/stats/stat_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tally {
namespace {

SlotRef Slot(const char* field, int number) {
    return {field, number};
}

TEST(StatTable, NamesFindTheirRowsAfterASortMovesThem) {
    StatTable<RusherRow> table;
    for (const char* name : {"Avery", "Blake", "Casey"}) {
        table.Ensure(Slot(name, 1))->attempts += 1;
    }
    // The last row is taken for the totals row and stays where it is.
    std::ranges::reverse(table.playerRows());
    ASSERT_EQ(table[0].name, "Blake");

    table.Ensure(Slot("Avery", 99))->attempts += 10;
    table.Ensure(Slot("Blake", 99))->attempts += 20;
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table[1].name, "Avery");
    EXPECT_EQ(table[1].attempts, 11);
    EXPECT_EQ(table[1].number, 1) << "the first slot's number stays";
    EXPECT_EQ(table[0].attempts, 21);

    table.Ensure(Slot("Drew", 4));
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(table[3].name, "Drew");
    EXPECT_EQ(table.Ensure(Slot("", 7)), nullptr) << "an empty slot names no one";
}

TEST(StatTable, ANameFieldWithoutItsEndIsReadAsItsFirst24Characters) {
    const std::string stored(25, 'x');  // the 25th byte would be the field's NUL
    StatTable<PasserRow> table;
    table.Ensure(Slot(stored.c_str(), 3));
    table.Ensure(Slot(std::string(24, 'x').c_str(), 3));
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table[0].name.view(), std::string(24, 'x'));
}

}  // namespace
}  // namespace tally
