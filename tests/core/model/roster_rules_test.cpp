// The roster rules the entry dialogs share: the number field, the list lines,
// starters by position, preselection, and which new names are added.
#include "core/model/roster_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/model/game.h"
#include "core/model/play.h"

namespace tally {
namespace {

Player MakePlayer(std::string_view name, std::int32_t number, std::int32_t offense,
                  std::int32_t defense, std::int32_t status = starter_status::kNotAStarter) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offense;
    p.defensivePosition = defense;
    p.starterStatus = status;
    return p;
}

TEST(RosterRulesTest, ReadsTheNumberEdit) {
    struct Case {
        const char* text;
        std::optional<std::size_t> line;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"00", std::nullopt, -1},  // 00 is stored as -1
        {"00", 9, -1},             // typed text wins over the list
        {"7", std::nullopt, 7},
        {" 7", std::nullopt, 7},  // as copied from a line
        {"0", std::nullopt, 0},
        {"123", std::nullopt, 99},
        {"-5", std::nullopt, -1},
        {"12ab", std::nullopt, 12},
        {"abc", std::nullopt, 0},
        {"99999999999999999999", std::nullopt, 99},
        {"-99999999999999999999", std::nullopt, -1},
        {"", 0, -1},  // the "00" line
        {"", 1, 0},   // the "0" line
        {"", 8, 7},
        {"", std::nullopt, -1},  // nothing typed or chosen: 00, never below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "' line " +
                     (c.line ? std::to_string(*c.line) : "none"));
        EXPECT_EQ(ReadUniformNumber(c.text, c.line), c.expected);
    }
}

TEST(RosterRulesTest, NumberListLinesMatchTheirNumbers) {
    const std::vector<std::string> lines = UniformNumberListLines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(), "00");
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines.back(), "99");
    // Showing a number and reading its line back gives the same number.
    for (std::int32_t n = -1; n <= 99; ++n) {
        const auto line = UniformNumberListLine(n);
        ASSERT_TRUE(line.has_value()) << n;
        EXPECT_EQ(ReadUniformNumber("", line), n);
        EXPECT_EQ(ReadUniformNumber(lines[*line].substr(0, 2), std::nullopt), n);
    }
    EXPECT_FALSE(UniformNumberListLine(100).has_value());
}

TEST(RosterRulesTest, LineTextsOfBothDialogs) {
    const Player seven = MakePlayer("Al Brown", 7, position::kQuarterback, 13);
    const Player doubleZero = MakePlayer("Cy Dunn", -1, position::kBench, 13);
    EXPECT_EQ(TeamListLine(seven), " 7, Al Brown, QB");
    EXPECT_EQ(TeamListLine(doubleZero), "00 Cy Dunn, LB");  // no comma after 00
    EXPECT_EQ(RosterLine(seven, ShownPosition(seven)), " 7, Al Brown, QB");
    EXPECT_EQ(RosterLine(doubleZero, ShownPosition(doubleZero)), "00, Cy Dunn, LB");
    EXPECT_EQ(RosterLine(MakePlayer("Ed Fox", 42, 0, 0), 0), "42, Ed Fox, B");
}

TEST(RosterRulesTest, StarterListsUseTheirOwnPositionAndKnowTheirPlayer) {
    Roster roster;
    roster.Add(MakePlayer("Bench Guy", 3, 0, 0));
    roster.Add(MakePlayer("Two Way", 12, position::kQuarterback, 13, starter_status::kBoth));
    roster.Add(MakePlayer("Lineman", 70, 0, 15, starter_status::kDefensive));
    roster.Add(MakePlayer("Runner", 22, 6, 0, starter_status::kOffensive));

    const RosterLists lists = ListRoster(roster);
    EXPECT_EQ(lists.roster, (std::vector<std::string>{" 3, Bench Guy, B", "12, Two Way, QB",
                                                      "70, Lineman, DL", "22, Runner, RB"}));
    EXPECT_EQ(lists.offensive, (std::vector<std::string>{"12, Two Way, QB", "22, Runner, RB"}));
    EXPECT_EQ(lists.defensive, (std::vector<std::string>{"12, Two Way, LB", "70, Lineman, DL"}));
    EXPECT_EQ(lists.offensiveIndex, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(lists.defensiveIndex, (std::vector<std::size_t>{1, 2}));

    // A two-way player's defensive line differs from his roster line, yet finds him.
    EXPECT_EQ(StarterLineOf(lists.defensiveIndex, 1), 0u);
    EXPECT_EQ(StarterLineOf(lists.defensiveIndex, 2), 1u);
    EXPECT_FALSE(StarterLineOf(lists.defensiveIndex, 3).has_value());
}

TEST(RosterRulesTest, PreselectsTheLaterOfTwoPlayersWithTheSameName) {
    Roster roster;
    roster.Add(MakePlayer("Sam Kick", 3, 2, 0));
    roster.Add(MakePlayer("Other", 4, 0, 0));
    roster.Add(MakePlayer("Sam Kick", 9, 2, 0));
    EXPECT_EQ(FindLastPlayerNamed(roster, "Sam Kick"), 2u);
    EXPECT_FALSE(FindLastPlayerNamed(roster, "sam kick").has_value());  // exact
    EXPECT_FALSE(FindLastPlayerNamed(roster, "Sam").has_value());
    EXPECT_FALSE(FindLastPlayerNamed(Roster{}, "Sam Kick").has_value());
}

TEST(RosterRulesTest, AddsOnlyNewNamesOfTwoCharactersOrMore) {
    Roster roster;
    RosterPlayerForm form{.name = "Joe Back",
                          .offensivePosition = 6,
                          .defensivePosition = std::nullopt,
                          .numberText = "00",
                          .numberLine = std::nullopt,
                          .starterStatus = starter_status::kOffensive};
    EXPECT_EQ(AddRosterPlayer(roster, form), AddPlayerResult::kAdded);
    ASSERT_EQ(roster.playerCount(), 1);
    EXPECT_EQ(roster[0], MakePlayer("Joe Back", -1, 6, 0, starter_status::kOffensive));

    EXPECT_EQ(AddRosterPlayer(roster, form), AddPlayerResult::kDuplicateName);
    form.name = "joe back";  // other letter case is another name
    EXPECT_EQ(AddRosterPlayer(roster, form), AddPlayerResult::kAdded);
    form.name = "J";
    EXPECT_EQ(AddRosterPlayer(roster, form), AddPlayerResult::kNameTooShort);
    EXPECT_EQ(roster.playerCount(), 2);
}

TEST(RosterRulesTest, NamesKeepTwentyCharactersUnlessUnchanged) {
    const RosterPlayerForm typed{.name = "Abcdefghij Klmnopqrstuvw", .numberText = "5"};
    Roster roster;
    ASSERT_EQ(AddRosterPlayer(roster, typed), AddPlayerResult::kAdded);
    EXPECT_EQ(roster[0].name, "Abcdefghij Klmnopqrs");
    EXPECT_EQ(roster[0].starterStatus, starter_status::kNotAStarter);

    // The same twenty characters count as a duplicate.
    EXPECT_EQ(AddRosterPlayer(roster, typed), AddPlayerResult::kDuplicateName);

    // A long stored name that was only looked at stays whole; an edited one is cut.
    const Player imported = MakePlayer("Abcdefghij Klmnopqrstuvw", 5, 0, 0);
    EXPECT_EQ(PlayerFromForm(typed, &imported).name, "Abcdefghij Klmnopqrstuvw");
    RosterPlayerForm edited = typed;
    edited.name = "Xbcdefghij Klmnopqrstuvw";
    EXPECT_EQ(PlayerFromForm(edited, &imported).name, "Xbcdefghij Klmnopqrs");
}

TEST(RosterRulesTest, AddsGamePlayersSortedToTheChosenTeam) {
    Game game;
    game.visitor.Add(MakePlayer("Vic Seven", 7, 1, 0, starter_status::kOffensive));
    EXPECT_EQ(AddGamePlayer(game, Side::kVisitor, "", 6, 3), AddGamePlayerResult::kNoName);
    EXPECT_EQ(AddGamePlayer(game, Side::kVisitor, "Abcdefghij Klmnopqrstuvw", 6, 3),
              AddGamePlayerResult::kAdded);
    ASSERT_EQ(game.visitor.playerCount(), 2);
    EXPECT_EQ(game.visitor[0], MakePlayer("Abcdefghij Klmnopqr", 3, 6, 0));  // 19 characters
    EXPECT_EQ(game.home.playerCount(), 0);
    EXPECT_EQ(AddGamePlayer(game, Side::kHome, "Hal Home", 0, -1), AddGamePlayerResult::kAdded);
    EXPECT_EQ(game.home[0], MakePlayer("Hal Home", -1, 0, 0));
}

TEST(RosterRulesTest, MovingOnKeepsNameAndNumberButNeverAnEmptyName) {
    Player p = MakePlayer("Old Name", 12, 1, 0);
    EXPECT_FALSE(StoreNameAndNumber(p, "Old Name", 12));
    EXPECT_TRUE(StoreNameAndNumber(p, "New Name", 12));
    EXPECT_EQ(p.name, "New Name");
    EXPECT_TRUE(StoreNameAndNumber(p, "", 13));
    EXPECT_EQ(p, MakePlayer("New Name", 13, 1, 0));
    EXPECT_FALSE(StoreNameAndNumber(p, "", 13));
}

// Plays that name the home team's players, and an empty slot.
class PlayerChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.home.Add(MakePlayer("Ann Able", 1, 1, 0, starter_status::kOffensive));
        game.home.Add(MakePlayer("Ben Baker", 2, 6, 0));
        game.home.Add(MakePlayer("Cal Cole", 3, 20, 0));
        Play play;
        play.players[0] = game.home[0];
        play.players[1] = game.home[1];
        play.players[2] = game.home[2];
        play.players[2].starterStatus = starter_status::kBoth;  // an older copy of Cal
        game.plays = {play, play};
    }
    Game game;
};

TEST_F(PlayerChangesTest, SwappedNamesStayTwoPlayers) {
    Roster edited;
    edited.Assign(game.home);
    edited[0].name.Set("Ben Baker");
    edited[1].name.Set("Ann Able");
    ApplyPlayerChanges(game, Side::kHome, edited);

    EXPECT_EQ(game.home[0], MakePlayer("Ben Baker", 1, 1, 0, starter_status::kOffensive));
    EXPECT_EQ(game.home[1], MakePlayer("Ann Able", 2, 6, 0));
    for (const Play& play : game.plays) {
        EXPECT_EQ(play.players[0], edited[0]);
        EXPECT_EQ(play.players[1], edited[1]);
        // Unchanged players' copies are left as they were recorded.
        EXPECT_EQ(play.players[2].starterStatus, starter_status::kBoth);
        EXPECT_TRUE(play.players[3].IsEmptySlot());
    }
}

TEST_F(PlayerChangesTest, ANewNumberResortsAndReachesThePlays) {
    Roster edited;
    edited.Assign(game.home);
    edited[0].number = 80;
    edited[0].offensivePosition = 21;
    ApplyPlayerChanges(game, Side::kHome, edited);
    ASSERT_EQ(game.home.playerCount(), 3);
    EXPECT_EQ(game.home[2], MakePlayer("Ann Able", 80, 21, 0, starter_status::kOffensive));
    EXPECT_EQ(game.home[0].name, "Ben Baker");
    EXPECT_EQ(game.plays[1].players[0], edited[0]);
    EXPECT_EQ(game.visitor.playerCount(), 0);
}

TEST_F(PlayerChangesTest, ANamelessPlayerNeverFillsEmptySlots) {
    game.home[2].name.Set("");
    Roster edited;
    edited.Assign(game.home);
    edited[2].name.Set("Now Named");
    ApplyPlayerChanges(game, Side::kHome, edited);
    EXPECT_EQ(game.home[2].name, "Now Named");
    for (const Play& play : game.plays) {
        for (std::size_t slot = 3; slot < play.players.size(); ++slot) {
            EXPECT_TRUE(play.players[slot].IsEmptySlot());
        }
    }
}

TEST_F(PlayerChangesTest, ModifyOkRefusesAnEmptyNameBeforeStoringAnything) {
    Team home = game.home;
    Team visitor = game.visitor;
    const Game before = game;
    EXPECT_EQ(ModifyPlayerOk(game, home, visitor, Side::kHome, 0, {"", 44, 20}),
              ModifyPlayerResult::kNoName);
    EXPECT_TRUE(game == before);
    EXPECT_EQ(home[0], game.home[0]);  // not even the number was kept
}

TEST_F(PlayerChangesTest, ModifyOkStoresTheShownPlayerThenCarriesBothTeamsIn) {
    const struct {
        const char* name;
        std::optional<std::int32_t> position;
        std::int32_t storedPosition;
    } cases[] = {{"Ann Arm", 20, 20}, {"Ann Arm", std::nullopt, 0}};
    for (const auto& c : cases) {
        game = Game{};
        SetUp();
        Team home = game.home;
        Team visitor = game.visitor;
        home[2].name.Set("Cal Moved On");  // kept when the scorer moved on earlier
        EXPECT_EQ(ModifyPlayerOk(game, home, visitor, Side::kHome, 0, {c.name, 1, c.position}),
                  ModifyPlayerResult::kApplied);
        EXPECT_EQ(game.home[0].name, "Ann Arm");
        EXPECT_EQ(game.home[0].offensivePosition, c.storedPosition);
        EXPECT_EQ(game.plays[1].players[0].name, "Ann Arm");
        EXPECT_EQ(game.home[2].name, "Cal Moved On");
        EXPECT_EQ(game.plays[0].players[2].name, "Cal Moved On");
    }
}

TEST_F(PlayerChangesTest, ModifyOkWithoutAPlayerShownOnlyCarriesTheTeamsIn) {
    Team home = game.home;
    Team visitor;
    home[1].number = 55;
    EXPECT_EQ(ModifyPlayerOk(game, home, visitor, Side::kVisitor, std::nullopt, {"", 3, {}}),
              ModifyPlayerResult::kApplied);
    EXPECT_EQ(game.home[2].name, "Ben Baker");  // renumbered 55, sorted last
    EXPECT_EQ(game.home[2].number, 55);
}

}  // namespace
}  // namespace tally
