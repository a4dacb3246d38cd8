// The program's word lists: lengths, lookups, out-of-range codes and the texts
// that are easily mistyped.
#include "core/model/vocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "core/model/codes.h"

namespace tally {
namespace {

using Lookup = std::string_view (*)(std::int32_t);

struct Table {
    const char* what;
    std::span<const std::string_view> list;
    Lookup lookup;
    std::size_t size;
    std::string_view last;
    std::string_view fallback;
};

// The dialogs fill their lists from these tables and store the selected index,
// so each list must have the right length and agree with its lookup code by code.
const Table kTables[] = {
    {"play type", PlayTypeNames(), PlayTypeName, 14, "Defensive Penalty", "No Play"},
    {"rush type", RushTypeNames(), RushTypeName, 15, "Reverse", "Rush"},
    {"rush verb", RushVerbPhrases(), RushVerbPhrase, 15, "takes reverse", "rushes"},
    {"pass result", PassResultNames(), PassResultName, 5, "Interception", "No Pass"},
    {"score type", ScoreTypeNames(), ScoreTypeName, 10, "Safety on Runback", "No Score"},
    {"turnover", TurnoverNames(), TurnoverName, 4, "Turnover On Downs", "No Turnover"},
    {"first down", FirstDownNames(), FirstDownName, 3, "First By Penalty", "No First Down"},
    {"fumble", FumbleNames(), FumbleName, 3, "Retained Possession", "No Fumble"},
    {"kick result", KickResultNames(), KickResultName, 14, "Downed By Kicking Team", "No Kick"},
    {"offensive penalty", OffensivePenaltyNames(), OffensivePenaltyName, 31, "Other",
     "Offensive Penalty"},
    {"defensive penalty", DefensivePenaltyNames(), DefensivePenaltyName, 22, "Other",
     "Defensive Penalty"},
    {"position", PositionNames(), PositionName, 26, "Defensive Back", "Bench"},
    {"position abbreviation", PositionAbbreviations(), PositionAbbreviation, 26, "DB", "B"},
    {"starter status", StarterStatusNames(), StarterStatusName, 4, "Starts Both", "Unknown"},
    {"statistic category", StatCategoryNames(), StatCategoryName, 7, "Defender", ""},
    {"period", PeriodNames(), PeriodName, 13, "OT9", "OT"},
};

TEST(VocabularyTest, ListsHaveTheirLengthAndMatchTheLookups) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.what);
        ASSERT_EQ(t.list.size(), t.size);
        EXPECT_EQ(t.list.back(), t.last);
        for (std::size_t code = 0; code < t.list.size(); ++code) {
            EXPECT_EQ(t.lookup(static_cast<std::int32_t>(code)), t.list[code]) << code;
        }
    }
}

TEST(VocabularyTest, CodesOutOfRangeGiveTheFallback) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.what);
        const auto past = static_cast<std::int32_t>(t.size);
        EXPECT_EQ(t.lookup(past), t.fallback);
        EXPECT_EQ(t.lookup(-1), t.fallback);
        EXPECT_EQ(t.lookup(INT32_MIN), t.fallback);
        EXPECT_EQ(t.lookup(INT32_MAX), t.fallback);
    }
}

TEST(VocabularyTest, TextsThatAreEasilyMistyped) {
    EXPECT_EQ(RushVerbPhrase(0), "rushes");
    EXPECT_EQ(RushVerbPhrase(4), "rushes up the middle");
    EXPECT_EQ(OffensivePenaltyName(4), "Holding/Illegal Use Of Hands");
    EXPECT_EQ(DefensivePenaltyName(5), "Holding/IllegalUseOfHands");
    EXPECT_EQ(DefensivePenaltyName(6), "Nuetral Zone Infraction");
    EXPECT_EQ(OffensivePenaltyName(23), "Forward Pass Beyond Line of Scrimage");
    EXPECT_EQ(OffensivePenaltyName(27), "Kick Off Out Of Bounds");
    EXPECT_EQ(ScoreTypeName(7), "Def 2-Point Conversion");
    EXPECT_EQ(PeriodName(3), "4th");
    EXPECT_EQ(PeriodName(4), "OT1");
    EXPECT_EQ(PositionAbbreviation(10), "S");
    EXPECT_EQ(PositionName(3), "Placekicker");
}

TEST(VocabularyTest, KickMissWord) {
    const struct {
        std::int32_t kickResult;
        std::string_view word;
    } cases[] = {{8, "short"},    {9, "wide left"}, {10, "wide right"}, {12, "blocked"},
                 {11, "no good"}, {0, "no good"},   {13, "no good"},    {-4, "no good"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KickMissWord(c.kickResult), c.word) << c.kickResult;
    }
}

TEST(VocabularyTest, OrdinalSuffix) {
    const struct {
        int n;
        std::string_view suffix;
    } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                 {12, "th"}, {13, "th"}, {20, "th"}, {21, "st"}, {22, "nd"},
                 {23, "rd"}, {24, "th"}, {31, "st"}, {0, "th"},  {-1, "th"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OrdinalSuffix(c.n), c.suffix) << c.n;
    }
}

TEST(VocabularyTest, PositionFromAbbreviationIsExact) {
    const struct {
        std::string_view text;
        std::int32_t code;
    } cases[] = {{"QB", 1}, {"K", 2}, {"P", 4}, {"S", 10},  {"OT", 18}, {"DB", 25},
                 {"qb", 0}, {"B", 0}, {"", 0},  {"QB ", 0}, {"Q", 0},   {"Quarterback", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PositionFromAbbreviation(c.text), c.code) << '"' << c.text << '"';
    }
}

// The named position codes are what the generator and the team import sort
// players by; each must be the code whose abbreviation it names.
TEST(VocabularyTest, NamedPositionsMatchTheirAbbreviations) {
    const struct {
        std::int32_t code;
        std::string_view abbreviation;
    } cases[] = {
        {position::kBench, "B"},
        {position::kQuarterback, "QB"},
        {position::kKicker, "K"},
        {position::kPlacekicker, "PK"},
        {position::kPunter, "P"},
        {position::kCenter, "C"},
        {position::kRunningBack, "RB"},
        {position::kFullback, "FB"},
        {position::kTailback, "TB"},
        {position::kCornerback, "CB"},
        {position::kSafety, "S"},
        {position::kFreeSafety, "FS"},
        {position::kStrongSafety, "SS"},
        {position::kLinebacker, "LB"},
        {position::kOffensiveLine, "OL"},
        {position::kDefensiveLine, "DL"},
        {position::kGuard, "G"},
        {position::kTackle, "T"},
        {position::kOffensiveTackle, "OT"},
        {position::kDefensiveTackle, "DT"},
        {position::kWideReceiver, "WR"},
        {position::kTightEnd, "TE"},
        {position::kDefensiveEnd, "DE"},
        {position::kFlanker, "FL"},
        {position::kSplitEnd, "SE"},
        {position::kDefensiveBack, "DB"},
    };
    static_assert(std::size(cases) == position::kCount);
    for (const auto& c : cases) {
        EXPECT_EQ(PositionAbbreviation(c.code), c.abbreviation) << c.code;
    }
}

}  // namespace
}  // namespace tally
