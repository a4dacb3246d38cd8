// The game setup's rules without a window: season buttons, the date the
// calendar opens on, the time as stored and shown again, the calendar's page,
// the refusals and the teams chosen and edited before Cancel.
#include "core/setup/game_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/game_file.h"
#include "core/setup/calendar.h"
#include "core/setup/date_time_text.h"

namespace tally {
namespace {

const GameDate kToday{2026, 7, 4};  // 7 April 2026 (year, day, month)

Team NamedTeam(const char* name, const char* coach) {
    Team team;
    team.name.Set(name);
    team.coach.Set(coach);
    team.assistant.Set("Ames");
    return team;
}

// A new game with both teams chosen in the setup.
struct SetupFixture {
    Game game = Game::New(kToday);
    GameSetup setup = OpenGameSetup(game, kToday);
    SetupFixture() {
        TakeSelectedTeam(setup, game, Side::kHome, NamedTeam("Lions", "Hart"));
        TakeSelectedTeam(setup, game, Side::kVisitor, NamedTeam("Bears", "Kidd"));
    }
};

std::string CalendarOn(GameDate date, int monthIndex) {
    CalendarForm form = OpenCalendar(date, 0, 3000);
    ChooseMonth(form, monthIndex);
    const CalendarPage page = ShowCalendar(form);
    return page.heading + " | cell " + std::to_string(page.selectedCell) + " | last " +
           page.cells[static_cast<std::size_t>(page.selectedCell)] + " | " + DateText(form.date);
}

std::string Said(const std::optional<Refusal>& message) {
    return message ? std::string(message->text) + " / " + message->title : "accepted";
}

std::string SaidAtAccept(bool home, bool visitor, SetupAccept how) {
    GameSetup setup;
    setup.homeSelected = home;
    setup.visitorSelected = visitor;
    return Said(RefuseAccept(setup, how));
}

// The time typed as "9:5", stored, written to a game file, read back and shown.
std::string TimeAfterSaveAndEditGame() {
    SetupFixture f;
    GameSetupForm form = FormOf(f.setup.header);
    form.time = "9:5";
    StoreGameSetup(f.setup, form, f.game);
    Game reread = Game::New(kToday);
    if (!DecodeGame(EncodeGame(f.game), reread)) {
        return "unreadable";
    }
    return std::to_string(f.game.header.hour) + "," + std::to_string(f.game.header.minute) +
           " shown " + FormOf(OpenGameSetup(reread, kToday).header).time;
}

// Edit team's OK puts the edited copy into the game; Cancel afterwards stores nothing.
std::string EditTeamThenCancel() {
    SetupFixture f;
    const GameHeader before = f.game.header;
    Team copy;
    f.game.CopyTeam(Side::kHome, copy);
    copy.coach.Set("Moreau");
    f.game.TeamOf(Side::kHome) = copy;
    return (f.game.header == before ? "header kept, " : "header changed, ") +
           TeamSummary(f.setup, f.game, Side::kHome);
}

struct SetupCase {
    const char* name;
    std::function<std::string()> observe;
    std::string expected;
};

void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

class GameSetupRules : public ::testing::TestWithParam<SetupCase> {};

TEST_P(GameSetupRules, Hold) {
    EXPECT_EQ(GetParam().observe(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Setup, GameSetupRules,
    ::testing::Values(
        SetupCase{"UpBelowTheTop", [] { return SeasonUp("9998"); }, " 9999"},
        SetupCase{"UpOnTheTopStays", [] { return SeasonUp("9999"); }, " 9999"},
        SetupCase{"UpFromNegativeStartsAtZero", [] { return SeasonUp("-5"); }, "    1"},
        SetupCase{"UpOnTextCountsAsZero", [] { return SeasonUp("fall"); }, "    1"},
        SetupCase{"DownOnZeroWraps", [] { return SeasonDown("0"); }, " 9999"},
        SetupCase{"DownOnOne", [] { return SeasonDown("1"); }, "    0"},
        SetupCase{"DownAboveTheTopWraps", [] { return SeasonDown("12000"); }, " 9999"},
        SetupCase{"DownReadsTheFivePlaceText", [] { return SeasonDown(" 1999"); }, " 1998"},

        SetupCase{"CalendarOpensOnTheTypedDate",
                  [] { return DateText(CalendarStartDate(" 2/30/1999", kToday)); }, "2/30/1999"},
        SetupCase{"MonthOutOfRangeOpensOnToday",
                  [] { return DateText(CalendarStartDate("13/1/1999", kToday)); }, "4/7/2026"},
        SetupCase{"DayOutOfRangeOpensOnToday",
                  [] { return DateText(CalendarStartDate("1/32/1999", kToday)); }, "4/7/2026"},
        SetupCase{"NegativeYearOpensOnToday",
                  [] { return DateText(CalendarStartDate("1/1/-1", kToday)); }, "4/7/2026"},
        SetupCase{"MissingYearOpensOnToday",
                  [] { return DateText(CalendarStartDate("1/1", kToday)); }, "4/7/2026"},

        SetupCase{"NineFiveStoredAndShownWithLeadingZeros", TimeAfterSaveAndEditGame,
                  "9,5 shown 09:05"},
        SetupCase{"MissingMinuteKeepsTheOldOne",
                  [] {
                      const ClockTime t = ReadTimeText("7", {12, 30});
                      return TimeText(t.hour, t.minute);
                  },
                  "07:30"},

        // From 31 January: February is clamped to its length; no century rule.
        SetupCase{"February2000",
                  [] {
                      return CalendarOn({2000, 31, 1}, 1);
                  },
                  "Tuesday, February 29, 2000 | cell 30 | last 29 | 2/29/2000"},
        SetupCase{"February1900",
                  [] {
                      return CalendarOn({1900, 31, 1}, 1);
                  },
                  "Thursday, February 29, 1900 | cell 32 | last 29 | 2/29/1900"},
        SetupCase{"February1999",
                  [] {
                      return CalendarOn({1999, 31, 1}, 1);
                  },
                  "Sunday, February 28, 1999 | cell 28 | last 28 | 2/28/1999"},
        SetupCase{"NewYear1999IsAFriday",
                  [] {
                      return CalendarOn({1999, 1, 1}, 0);
                  },
                  "Friday, January 1, 1999 | cell 5 | last 1 | 1/1/1999"},
        SetupCase{"BeforeTheGregorianStart",
                  [] {
                      return CalendarOn({1582, 4, 10}, 9);
                  },
                  "Thursday, October 4, 1582 | cell 4 | last 4 | 10/4/1582"},

        SetupCase{"OkWithOnlyTheHomeTeam",
                  [] { return SaidAtAccept(true, false, SetupAccept::kOk); },
                  "Teams Not Selected. / Cannot Save"},
        SetupCase{"StartGameWithoutTeams",
                  [] { return SaidAtAccept(false, false, SetupAccept::kStartGame); },
                  "You must first select teams. / Team Not Selected"},
        SetupCase{"StartGameWithBothTeams",
                  [] { return SaidAtAccept(true, true, SetupAccept::kStartGame); }, "accepted"},
        SetupCase{"EditTeamWithoutATeam",
                  [] {
                      GameSetup setup;
                      setup.homeSelected = true;
                      return Said(RefuseEditTeam(setup, Side::kVisitor));
                  },
                  "You must first select a team. / Team Not Selected"},

        SetupCase{"CancelKeepsAnEditedTeam", EditTeamThenCancel,
                  "header kept, Name: Lions\nCoach: Moreau\nAssistant: Ames\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSetup, OpensANewGameOnTodayAndAStoredGameOnItsHeader) {
    Game game = Game::New(GameDate{1990, 1, 1});
    GameSetup fresh = OpenGameSetup(game, kToday);
    EXPECT_FALSE(fresh.homeSelected || fresh.visitorSelected);
    EXPECT_EQ(FormOf(fresh.header).date, "4/7/2026");
    EXPECT_EQ(FormOf(fresh.header).season, "2026");
    EXPECT_EQ(FormOf(fresh.header).time, "12:00");
    EXPECT_EQ(TeamSummary(fresh, game, Side::kHome), "");

    game.isNew = 0;
    game.header.site.Set("Elm Park");
    GameSetup stored = OpenGameSetup(game, kToday);
    EXPECT_TRUE(stored.homeSelected && stored.visitorSelected);
    EXPECT_EQ(FormOf(stored.header).date, "1/1/1990");
    EXPECT_EQ(FormOf(stored.header).site, "Elm Park");
}

TEST(GameSetup, StoresTheTypedValuesAndTheTeamsNames) {
    SetupFixture f;
    f.game.isNew = 0;
    GameSetupForm form = FormOf(f.setup.header);
    form.date = "10/31/1998";
    form.site = "A field whose name runs past the limit";
    form.officials = {"R", "U", "HL", "LJ", "FJ", "SJ", "BJ"};
    form.season = " 1998";
    f.game.home.name.Set("Lions Renamed");  // Edit team after Select team
    StoreGameSetup(f.setup, form, f.game);

    const GameHeader& h = f.game.header;
    EXPECT_EQ(h.gameDate, (GameDate{1998, 31, 10}));
    EXPECT_EQ(h.site.str(), "A field whose name runs ");  // 24 characters
    EXPECT_EQ(h.referee.str(), "R");
    EXPECT_EQ(h.headLinesman.str(), "HL");
    EXPECT_EQ(h.backJudge.str(), "BJ");
    EXPECT_EQ(h.season, 1998);
    EXPECT_EQ(h.hour, 12);
    EXPECT_EQ(h.homeName.str(), "Lions Renamed");
    EXPECT_EQ(h.visitorName.str(), "Bears");
    EXPECT_EQ(f.game.isNew, 1);

    form.date = "someday";
    StoreGameSetup(f.setup, form, f.game);
    EXPECT_EQ(f.game.header.gameDate, kToday);  // the copy's date, not a broken one
}

TEST(Calendar, ClicksOnlyOnCellsWithADay) {
    CalendarForm form = OpenCalendar({1999, 15, 1}, 0, 3000);
    CalendarPage page = ShowCalendar(form);
    EXPECT_FALSE(ChooseCell(form, page, 0));  // before 1 January, a Friday
    EXPECT_FALSE(ChooseCell(form, page, 41));
    EXPECT_EQ(form.date.day, 15);
    EXPECT_TRUE(ChooseCell(form, page, 35));
    page = ShowCalendar(form);
    EXPECT_EQ(page.heading, "Sunday, January 31, 1999");
    ChooseYear(form, 4000);
    EXPECT_EQ(form.date.year, 3000);
    CancelCalendar(form);
    EXPECT_EQ(form.date, (GameDate{1999, 15, 1}));
}

}  // namespace
}  // namespace tally
