// The settings file: the exact lines written, and how each damaged line is read.
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "temp_dir.h"

namespace tally {
namespace {

Settings Sample() {
    Settings s;
    s.window = {10, 20, 810, 620};
    s.soundOn = false;
    s.league.indoorField = true;
    s.league.timeOutsPerHalf = 4;
    s.league.minutesPerQuarter = 12;
    s.league.kickOffFrom = 20;
    s.league.safetyKickFrom = 15;
    s.league.kickOffTouchBackTo = 30;
    s.league.ruleSet = RuleSet::kCollege;
    s.league.tryFrom = 3;
    s.league.firstDownFouls = FoulSet{4, 7};
    s.league.overtimeStart = OvertimeStart::kPlacedBall;
    s.league.overtimeFrom = 10;
    s.wallpaperOrientation = wallpaper_orientation::kCentre;
    s.wallpaperPath = "/home/scorer/pictures/field.bmp";
    s.serving = {.on = true, .network = true, .port = 8123};
    return s;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsFile, WritesEveryLineWithTopBeforeLeft) {
    EXPECT_EQ(FormatSettings(Sample()),
              "Top, Left       : 20,10\n"
              "Bottom, Right   : 620,810\n"
              "Sound is        : 0\n"
              "Indoor Field    : 1\n"
              "Time Outs/Half  : 4\n"
              "Mins Per Quarter: 12\n"
              "Kick Off From   : 20\n"
              "Safety Kick From: 15\n"
              "Wallpaper Orient: 2\n"
              "Wallpaper BMP   : /home/scorer/pictures/field.bmp\n"
              "Touch Back To   : 30\n"
              "Rule Set        : college\n"
              "Try From        : 3\n"
              "First Down Fouls: 4,7\n"
              "Overtime Starts : placed\n"
              "Overtime Ball On: 10\n"
              "Serve Game      : 1\n"
              "Serve Network   : 1\n"
              "Serve Port      : 8123\n");
}

TEST(SettingsFile, RoundTripsThroughTheFile) {
    testing::TempDir dir;
    const std::string path = (dir.path() / kSettingsFileName).string();
    const FileResult written = WriteSettingsFile(path, Sample());
    ASSERT_TRUE(written) << written.reason;
    Settings read;
    ASSERT_TRUE(ReadSettingsFile(path, read));
    EXPECT_EQ(read, Sample());
}

TEST(SettingsFile, MissingFileKeepsEveryDefault) {
    testing::TempDir dir;
    Settings settings = Sample();
    EXPECT_FALSE(ReadSettingsFile((dir.path() / "nothing.ini").string(), settings));
    EXPECT_EQ(settings, Sample());
}

TEST(SettingsFile, ReplacingKeepsNoTemporaryAndAFailedWriteKeepsTheOldFile) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    ASSERT_TRUE(WriteSettingsFile(path.string(), Settings{}));
    ASSERT_TRUE(WriteSettingsFile(path.string(), Sample()));
    EXPECT_EQ(ReadAll(path), FormatSettings(Sample()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);

    // A directory in the way of the temporary's rename: the write fails, says so,
    // and the old contents survive.
    const auto blocked = dir.path() / "blocked.ini";
    std::filesystem::create_directory(blocked);
    std::filesystem::create_directory(blocked / "inside");
    const FileResult failed = WriteSettingsFile(blocked.string(), Sample());
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.reason.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));

    EXPECT_FALSE(WriteSettingsFile((dir.path() / "no" / "such" / "dir.ini").string(), Sample()));
}

struct DamagedCase {
    const char* name;
    const char* text;
    std::function<void(const Settings&)> check;
};

// The case's name, not a dump of its bytes (pointers differ in every build).
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case starts from Sample(), so an unchanged setting shows as Sample()'s value.
class DamagedLines : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLines, ReadAsDescribed) {
    Settings settings = Sample();
    ParseSettings(GetParam().text, settings);
    GetParam().check(settings);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedLines,
    ::testing::Values(
        DamagedCase{"BlankRunsMatchAnyRunOrNone",
                    "Top,Left:1,2\nBottom,   Right:3,4\nSound is : 7\nIndoor    Field:0\n"
                    "Time Outs/Half:  9\n",
                    [](const Settings& s) {
                        EXPECT_EQ(s.window, (WindowRect{2, 1, 4, 3}));
                        EXPECT_TRUE(s.soundOn);  // any non-zero number is on
                        EXPECT_FALSE(s.league.indoorField);
                        EXPECT_EQ(s.league.timeOutsPerHalf, 9);
                        // Lines 6 to 10 are missing: kept (the switches were given).
                        EXPECT_EQ(s.league.minutesPerQuarter, 12);
                        EXPECT_EQ(s.wallpaperPath, Sample().wallpaperPath);
                    }},
        DamagedCase{"MissingSwitchLinesTurnSoundAndIndoorOff", "",
                    [](const Settings& s) {
                        EXPECT_FALSE(s.soundOn);
                        EXPECT_FALSE(s.league.indoorField);
                        EXPECT_EQ(s.window, Sample().window);
                        EXPECT_EQ(s.league.kickOffFrom, 20);
                    }},
        DamagedCase{"UnmatchedLinesKeepTheirSettings",
                    "Top, Left: 5\n"          // second number missing
                    "Bottom Right: 1,2\n"     // the comma after Bottom is missing
                    "Sound is        : on\n"  // no number: off
                    "Indoor Field    : 1\n"
                    "Time outs/half  : 2\n"  // case differs
                    "Mins Per Quarter: x\n"
                    "Kick Off From   : -5\n"  // matches; held to the field
                    "Safety Kick From 10\n"   // colon missing
                    "Wallpaper Orient: 1\n"
                    "Wallpaper BMP   :\n",  // no word
                    [](const Settings& s) {
                        EXPECT_EQ(s.window, Sample().window);
                        EXPECT_FALSE(s.soundOn);
                        EXPECT_TRUE(s.league.indoorField);
                        EXPECT_EQ(s.league.timeOutsPerHalf, 4);
                        EXPECT_EQ(s.league.minutesPerQuarter, 12);
                        EXPECT_EQ(s.league.kickOffFrom, 0);
                        EXPECT_EQ(s.league.safetyKickFrom, 15);
                        EXPECT_EQ(s.wallpaperOrientation, 1);
                        EXPECT_EQ(s.wallpaperPath, Sample().wallpaperPath);
                    }},
        DamagedCase{"LeagueOptionsAreHeldToWhatTheDialogOffers",
                    "\n\n\nIndoor Field    : 1\nTime Outs/Half  : 99\n"
                    "Mins Per Quarter: 2147483647\nKick Off From   : 40\n"
                    "Safety Kick From: -2147483648\n",
                    [](const Settings& s) {
                        EXPECT_EQ(s.league.timeOutsPerHalf, 10);
                        EXPECT_EQ(s.league.minutesPerQuarter, 20);
                        EXPECT_EQ(s.league.kickOffFrom, 25);  // the indoor field's half
                        EXPECT_EQ(s.league.safetyKickFrom, 0);
                    }},
        DamagedCase{"LeagueOptionsBelowTheListsAreRaisedToTheirFirstLine",
                    "\n\n\nIndoor Field    : 0\nTime Outs/Half  : 0\n"
                    "Mins Per Quarter: -15\nKick Off From   : 51\n",
                    [](const Settings& s) {
                        EXPECT_EQ(s.league.timeOutsPerHalf, 1);
                        EXPECT_EQ(s.league.minutesPerQuarter, 1);
                        EXPECT_EQ(s.league.kickOffFrom, 50);
                    }},
        DamagedCase{"WallpaperPathIsCutAtABlank",
                    "Top, Left       : 0,0\nBottom, Right   : 480,640\nSound is        : 1\n"
                    "Indoor Field    : 0\nTime Outs/Half  : 3\nMins Per Quarter: 15\n"
                    "Kick Off From   : 35\nSafety Kick From: 25\nWallpaper Orient: 0\n"
                    "Wallpaper BMP   : C:\\My Pictures\\logo.bmp\r\n",
                    [](const Settings& s) {
                        EXPECT_EQ(s.wallpaperPath, "C:\\My");
                        EXPECT_EQ(s.window, (WindowRect{0, 0, 640, 480}));
                    }},
        // An orientation no menu item offers would check none and paint nothing.
        DamagedCase{"WallpaperOrientationOutOfRangeFits", "\n\n\n\n\n\n\n\nWallpaper Orient: 7\n",
                    [](const Settings& s) { EXPECT_EQ(s.wallpaperOrientation, 0); }},
        DamagedCase{"WallpaperOrientationBelowRangeFits", "\n\n\n\n\n\n\n\nWallpaper Orient: -1\n",
                    [](const Settings& s) { EXPECT_EQ(s.wallpaperOrientation, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The touch-back line follows the first ten: a file written before it existed
// reads the 20, a line a later version adds after it is skipped, and only the
// offered yard lines are taken.
TEST(SettingsFile, TouchBackLineAfterTheFirstTen) {
    const std::string tenLines =
        FormatSettings(Settings{}).substr(0, FormatSettings(Settings{}).find("Touch Back To"));
    struct Case {
        const char* what;
        std::string text;
        int touchBack;
    };
    const Case cases[] = {
        {"ten lines", tenLines, 20},
        {"chosen", tenLines + "Touch Back To   : 35\n", 35},
        {"an unknown line after it", tenLines + "Touch Back To   : 25\nPunt Touch Back : 30\n", 25},
        {"not offered", tenLines + "Touch Back To   : 40\n", 20},
        {"damaged", tenLines + "Touch Back To   :\n", 20},
    };
    for (const Case& c : cases) {
        Settings read;
        read.wallpaperPath.clear();
        ParseSettings(c.text, read);
        EXPECT_EQ(read.league.kickOffTouchBackTo, c.touchBack) << c.what;
        EXPECT_EQ(read.wallpaperPath, Settings::kDefaultWallpaper) << c.what;  // all ten read
    }
}

// From the twelfth line on a line is read by its label: in any order, an
// unknown or damaged one skipped, a missing one keeping what was in force.
TEST(SettingsFile, LinesAfterTheEleventhAreReadByTheirLabel) {
    const std::string elevenLines =
        FormatSettings(Settings{}).substr(0, FormatSettings(Settings{}).find("Rule Set"));
    struct Case {
        const char* what;
        std::string lines;
        std::function<void(const LeagueOptions&)> check;
    };
    const Case cases[] = {
        {"eleven lines: Classic", "",
         [](const LeagueOptions& o) { EXPECT_EQ(o, LeagueOptions{}); }},
        {"any order, an unknown line between",
         "Overtime Ball On: 10\nWebcast Folder  : /srv\nRule Set        : high-school\n"
         "Overtime Starts : placed\nTry From        : 3\n",
         [](const LeagueOptions& o) {
             EXPECT_EQ(o.ruleSet, RuleSet::kHighSchool);
             EXPECT_EQ(o.overtimeStart, OvertimeStart::kPlacedBall);
             EXPECT_EQ(o.overtimeFrom, 10);
             EXPECT_EQ(o.tryFrom, 3);
             EXPECT_EQ(o.firstDownFouls, LeagueOptions{}.firstDownFouls);  // missing: kept
         }},
        {"the rule set alone fills nothing: each option has its line", "Rule Set        : pro\n",
         [](const LeagueOptions& o) {
             EXPECT_EQ(o.ruleSet, RuleSet::kProfessional);
             EXPECT_EQ(o.overtimeStart, OvertimeStart::kCarryOn);
             EXPECT_EQ(o.tryFrom, 2);
         }},
        {"fouls: a list, none, or damaged",
         "First Down Fouls: 4,10\nFirst Down Fouls: none\nFirst Down Fouls: 4,,5\n"
         "First Down Fouls: 22\n",
         [](const LeagueOptions& o) { EXPECT_EQ(o.firstDownFouls, FoulSet{}); }},
        {"unknown words and numbers beyond the field are repaired",
         "Rule Set        : arena\nOvertime Starts : coin-toss\nTry From        : 0\n"
         "Overtime Ball On: 80\n",
         [](const LeagueOptions& o) {
             EXPECT_EQ(o.ruleSet, RuleSet::kClassic);
             EXPECT_EQ(o.overtimeStart, OvertimeStart::kCarryOn);
             EXPECT_EQ(o.tryFrom, 1);
             EXPECT_EQ(o.overtimeFrom, 50);
         }},
    };
    for (const Case& c : cases) {
        Settings read;
        ParseSettings(elevenLines + c.lines, read);
        SCOPED_TRACE(c.what);
        c.check(read.league);
        EXPECT_EQ(read.wallpaperPath, Settings::kDefaultWallpaper);  // the placed lines still read
    }
}

// The live page's server lines, read by their label like the rule set's: a
// port no computer has keeps the one in force, and so does a damaged line.
TEST(SettingsFile, ServingLinesAreReadByTheirLabel) {
    const std::string elevenLines =
        FormatSettings(Settings{}).substr(0, FormatSettings(Settings{}).find("Rule Set"));
    struct Case {
        const char* what;
        std::string lines;
        LiveServing expected;
    };
    const Case cases[] = {
        {"none: off, this computer only, the default port", "", LiveServing{}},
        {"any order",
         "Serve Port      : 9000\nRule Set        : pro\nServe Game      : 1\n",
         {.on = true, .network = false, .port = 9000}},
        {"the network ticked",
         "Serve Network   : 1\nServe Game      : 1\n",
         {.on = true, .network = true, .port = LiveServing::kDefaultPort}},
        {"ports beyond the range and a damaged line",
         "Serve Port      : 70000\nServe Port      : 0\nServe Port      : x\n", LiveServing{}},
        {"the last of two lines wins",
         "Serve Port      : 9000\nServe Port      : 9001\n",
         {.on = false, .network = false, .port = 9001}},
    };
    for (const Case& c : cases) {
        Settings read;
        ParseSettings(elevenLines + c.lines, read);
        EXPECT_EQ(read.serving, c.expected) << c.what;
    }
}

// Every rule set's options come back from the file as they were written.
TEST(SettingsFile, EachRuleSetRoundTrips) {
    for (const RuleSet rules : kRuleSets) {
        Settings written;
        written.league.ApplyRuleSet(rules);
        Settings read;
        ParseSettings(FormatSettings(written), read);
        EXPECT_EQ(read.league, written.league) << RuleSetWord(rules);
    }
}

TEST(SettingsFile, ALineOverTheLimitShiftsTheLinesAfterIt) {
    Settings settings = Sample();
    const std::string longFirst = "Top, Left       : 1,2" + std::string(190, ' ') + "\n";
    ParseSettings(longFirst + "Bottom, Right   : 3,4\nSound is        : 1\n", settings);
    EXPECT_EQ(settings.window.top, 1);
    // The tail of line 1 took the place of line 2, so the bottom-right line was read
    // where the sound line belongs: no number there, sound off.
    EXPECT_EQ(settings.window.bottom, Sample().window.bottom);
    EXPECT_FALSE(settings.soundOn);
}

}  // namespace
}  // namespace tally
