// The "Record Time" step: limits of the clock and what closing without OK does.
#include <gtest/gtest.h>

#include "clock_recorder_fake.h"
#include "core/entry/record_time_entry.h"
#include "engine_fakes.h"

namespace tally {
namespace {

TEST(RecordTime, MinutesAndSecondsAreLimited) {
    struct Case {
        const char* minutes;
        const char* seconds;
        int minutesPerQuarter;
        std::int32_t clockMinutes, clockSeconds;
    } const cases[] = {
        {"20", "75", 15, 15, 60}, {"-3", "-3", 15, 0, 0},   {"", "", 15, 0, 0},
        {"7", "60", 15, 7, 60},   {"12", "59", 12, 12, 59}, {"13", "5", 12, 12, 5},
        {"abc", "4x", 15, 0, 4},  {"5", "5", -1, 0, 5},  // a damaged quarter length
    };
    for (const Case& c : cases) {
        LeagueOptions options;
        options.minutesPerQuarter = c.minutesPerQuarter;
        testing::RecordingSound sound;
        Play play;
        RecordTimeOk(play, RecordTimeForm{c.minutes, c.seconds}, options, sound);
        EXPECT_EQ(play.clockMinutes, c.clockMinutes) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(play.clockSeconds, c.clockSeconds) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(sound.cues, std::vector<int>{601});
    }
}

TEST(RecordTime, OpensEmptyAndClosingWithoutOkKeepsTheClock) {
    testing::ScriptedClock clock;
    testing::RecordingSound sound;
    Play play;
    play.clockMinutes = 3;
    play.clockSeconds = 9;
    clock.Close();
    RunRecordTime(play, clock, sound, LeagueOptions{});
    EXPECT_EQ(play.clockMinutes, 3);
    EXPECT_EQ(play.clockSeconds, 9);
    EXPECT_TRUE(sound.cues.empty());

    clock.Answer("8", "30");
    RunRecordTime(play, clock, sound, LeagueOptions{});
    EXPECT_EQ(play.clockMinutes, 8);
    EXPECT_EQ(play.clockSeconds, 30);
    ASSERT_EQ(clock.opened.size(), 2u);
    EXPECT_EQ(clock.opened[0], RecordTimeForm{});
}

}  // namespace
}  // namespace tally
