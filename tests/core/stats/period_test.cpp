// The label a report gives its period: the windows and the command line both
// take it from here, and the whole game (or a stretch no report offers) has none.
#include "core/stats/period.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(Period, LabelNamesEveryOfferedPeriodButTheWholeGame) {
    const struct {
        Period period;
        std::string_view label;
    } cases[] = {
        {Period::WholeGame(), ""},
        {Period::FirstHalf(), "1st Half"},
        {Period::SecondHalf(), "2nd Half"},
        {Period::Quarter(0), "1st Qtr"},
        {Period::Quarter(3), "4th Qtr"},
        {Period::Quarter(4), ""},  // overtime
        {Period{1, 2}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeriodLabel(c.period), c.label) << c.period.first << "-" << c.period.last;
    }
}

}  // namespace
}  // namespace tally
