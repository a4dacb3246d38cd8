// Team import text: the player line rules and the two error messages.
#include "core/model/team_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/file_io.h"
#include "core/model/team_file.h"
#include "temp_dir.h"

namespace tally {
namespace {

const std::string kHeader = "Lions\nCoach Carter\nAsst Smith\n";

TEST(TeamImport, HeaderOnlyGivesATeamWithoutPlayers) {
    const TeamImportResult r = ImportTeamText(kHeader);
    ASSERT_TRUE(r.ok) << r.refusal.text;
    EXPECT_EQ(r.team.name, "Lions");
    EXPECT_EQ(r.team.coach, "Coach Carter");
    EXPECT_EQ(r.team.assistant, "Asst Smith");
    EXPECT_EQ(r.team.logoPath, "default.bmp");
    EXPECT_TRUE(r.team.starterKicker.empty());
    EXPECT_EQ(r.team.playerCount(), 0);
}

TEST(TeamImport, PlayerLines) {
    struct Case {
        const char* line;
        const char* name;
        std::int32_t number, offensive, defensive;
    };
    const Case cases[] = {
        {"Jones,QB,12", "Jones", 12, 1, 0},        {"Kicker Kim,K,3", "Kicker Kim", 3, 2, 0},
        {"Backer,LB,55", "Backer", 55, 0, 13},     {"Double Zero,DB,-1", "Double Zero", -1, 0, 25},
        {"Lower,qb,4", "Lower", 4, 0, 0},           // abbreviations are case-sensitive
        {"Unknown,XX,8", "Unknown", 8, 0, 0},       // unknown is not an error
        {"Spaces,  WR,  81", "Spaces", 81, 20, 0},  // blanks before both fields skipped
        {"No Number,TE", "No Number", 0, 21, 0},    // a missing number reads 0
        {"Blank K, K,9", "Blank K", 0, 0, 0},       // " K," scans as "K," with no number
        {" Lead,S,30", " Lead", 30, 0, 10},         // the name keeps its blanks
        {"Crlf,DE,90\r", "Crlf", 90, 0, 22},
    };
    for (const Case& c : cases) {
        const TeamImportResult r = ImportTeamText(kHeader + c.line + "\n");
        ASSERT_TRUE(r.ok) << c.line << ": " << r.refusal.text;
        ASSERT_EQ(r.team.playerCount(), 1) << c.line;
        const Player& p = r.team[0];
        EXPECT_EQ(p.name, c.name) << c.line;
        EXPECT_EQ(p.number, c.number) << c.line;
        EXPECT_EQ(p.offensivePosition, c.offensive) << c.line;
        EXPECT_EQ(p.defensivePosition, c.defensive) << c.line;
        EXPECT_EQ(p.starterStatus, 0) << c.line;
    }
}

TEST(TeamImport, PlayersAreSortedByNumber) {
    const TeamImportResult r = ImportTeamText(kHeader + "A,QB,12\nB,RB,-1\nC,WR,7\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.team.playerCount(), 3);
    EXPECT_EQ(r.team[0].name, "B");
    EXPECT_EQ(r.team[1].name, "C");
    EXPECT_EQ(r.team[2].name, "A");
}

TEST(TeamImport, BadLinesAreNamedByTheirLineNumber) {
    struct Case {
        std::string players;
        std::string message;
    };
    const std::string kHelp = "; See 'Teams and Rosters' in Help";
    const Case cases[] = {
        {"Big,QB,100\n", "Line 4 has errors" + kHelp},
        {"Ok,QB,1\nOk,QB,2\nLow,QB,-2\n", "Line 6 has errors" + kHelp},
        {std::string(25, 'n') + ",QB,1\n", "Line 4 or previous line has errors" + kHelp},
        {std::string(24, 'n') + ",QB,1\nNo comma here\n",
         "Line 5 or previous line has errors" + kHelp},
        {"Ok,QB,1\n\nOk,QB,2\n", "Line 5 or previous line has errors" + kHelp},
        // A line of more than 79 characters goes on as the next line.
        {"Long,QB,1" + std::string(80, ' ') + "\n", "Line 5 or previous line has errors" + kHelp},
    };
    for (const Case& c : cases) {
        const TeamImportResult r = ImportTeamText(kHeader + c.players);
        EXPECT_FALSE(r.ok) << c.players;
        EXPECT_EQ(r.refusal.text, c.message) << c.players;
        EXPECT_EQ(r.refusal.title, "Invalid Data!");
        EXPECT_EQ(r.team.playerCount(), 0);
    }
}

TEST(TeamImport, HeaderLines) {
    // A 24-character name fits; a longer one is cut and its rest read as the coach.
    const std::string name24(24, 'a');
    TeamImportResult r = ImportTeamText(name24 + "\nCoach\nAsst\n");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.team.name, name24);
    EXPECT_EQ(r.team.coach, "Coach");

    r = ImportTeamText(std::string(27, 'b') + "\nCoach\n");
    ASSERT_TRUE(r.ok) << r.refusal.text;
    EXPECT_EQ(r.team.name, std::string(24, 'b'));  // the 25th character is lost
    EXPECT_EQ(r.team.coach, "bb");
    EXPECT_EQ(r.team.assistant, "Coach");

    r = ImportTeamText("Lions\r\nCoach\r\nAsst");  // Windows breaks, no break at the end
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.team.coach, "Coach");
    EXPECT_EQ(r.team.assistant, "Asst");

    for (const char* shortText : {"", "Lions\n", "Lions\nCoach\n"}) {
        r = ImportTeamText(shortText);
        EXPECT_FALSE(r.ok) << '"' << shortText << '"';
        EXPECT_NE(r.refusal.text.find("three lines"), std::string::npos) << r.refusal.text;
    }
}

TEST(TeamImport, FileThatCannotBeOpenedIsReported) {
    testing::TempDir dir;
    const TeamImportResult r = ImportTeamFile(dir.File("absent.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.refusal.text.find("absent.txt"), std::string::npos);

    std::ofstream(dir.File("team.txt")) << kHeader << "Jones,QB,12\n";
    EXPECT_TRUE(ImportTeamFile(dir.File("team.txt")).ok);
}

TEST(TeamImport, TextPastTheReadersBoundIsRefusedAsTooLarge) {
    testing::TempDir dir;
    const std::string path = dir.File("huge.txt");
    {
        std::ofstream out(path);
        out << kHeader;
    }
    // Sparse: the size is past the bound without writing the bytes.
    std::filesystem::resize_file(path, kMaxFileBytes + 1);
    const TeamImportResult r = ImportTeamFile(path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.refusal.text, "The import file " + path + " is too large");
}

// A roster whose team file would be over the readers' bound could be saved
// but never opened again: the import refuses it, one player past the most.
TEST(TeamImport, MorePlayersThanATeamFileCanKeepAreRefused) {
    for (const std::size_t extra : {0u, 1u}) {
        std::string text = kHeader;
        for (std::size_t i = 0; i < kMaxImportedPlayers + extra; ++i) {
            text += "P,QB,1\n";
        }
        const TeamImportResult r = ImportTeamText(text);
        EXPECT_EQ(r.ok, extra == 0) << r.refusal.text;
        if (extra == 0) {
            EXPECT_LE(EncodeTeamFile(r.team).size(), kMaxFileBytes);
        } else {
            EXPECT_EQ(r.refusal.text,
                      "The import file holds more players than a team file can keep");
        }
    }
}

TEST(TeamImport, SaveNameGetsTheTeamExtension) {
    EXPECT_EQ(WithTeamExtension("lions"), "lions.tem");
    EXPECT_EQ(WithTeamExtension("lions.dat"), "lions.dat");
    EXPECT_EQ(WithTeamExtension("/home/j.doe/lions"), "/home/j.doe/lions.tem");
    EXPECT_EQ(WithTeamExtension("/teams/lions.tem"), "/teams/lions.tem");
}

}  // namespace
}  // namespace tally
