// Rosters from spreadsheets and XML game files: headings and positions in the
// spellings rosters use, rows that cannot be read named by line, and nothing
// a team file could not hold.
#include <gtest/gtest.h>

#include <string>

#include "core/model/codes.h"
#include "core/model/roster_import.h"
#include "core/model/team_import.h"
#include "core/model/xml_scan.h"

namespace tally {
namespace {

TEST(RosterImport, HeadingsInTheSpellingsSpreadsheetsUse) {
    const struct {
        const char* csv;
        const char* name;
        std::int32_t number;
        std::int32_t offense;
        std::int32_t defense;
    } cases[] = {
        {"Number,Name,Position\n12,Ada Quill,QB\n", "Ada Quill", 12, position::kQuarterback, 0},
        {"#;Last Name;First Name;POS\n00;Quill;Ada;lb\n", "Ada Quill", -1, 0,
         position::kLinebacker},
        {"Kestrel Roster 2026\n\nJersey No,Player,Pos.,Class\n7,Ada Quill,Wide Receiver,SR\n",
         "Ada Quill", 7, position::kWideReceiver, 0},
        {"\xEF\xBB\xBFNo,Name\n\"#9\",\"Quill, Ada\"\n", "Quill, Ada", 9, 0, 0},
        {"no,name,pos\n3,Br\xE4nnock,DE/LB\n", "Br\xC3\xA4nnock", 3, 0, position::kDefensiveEnd},
    };
    for (const auto& c : cases) {
        const RosterImport r = ReadRosterCsv(c.csv);
        ASSERT_TRUE(r.ok()) << c.csv << r.refusal;
        ASSERT_EQ(r.players.size(), 1u) << c.csv;
        EXPECT_EQ(r.players[0].name.str(), c.name) << c.csv;
        EXPECT_EQ(r.players[0].number, c.number) << c.csv;
        EXPECT_EQ(r.players[0].offensivePosition, c.offense) << c.csv;
        EXPECT_EQ(r.players[0].defensivePosition, c.defense) << c.csv;
        EXPECT_TRUE(r.unreadable.empty()) << c.csv;
    }
}

TEST(RosterImport, PositionTable) {
    const struct {
        const char* text;
        std::optional<std::int32_t> code;
    } cases[] = {
        {"QB", position::kQuarterback},
        {"olb", position::kLinebacker},
        {"Nose Tackle", position::kDefensiveTackle},
        {"LS", position::kCenter},
        {"PK", position::kPlacekicker},
        {"K", position::kKicker},
        {"S", position::kSafety},
        {"WR/KR", position::kWideReceiver},
        {"Holder", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RosterPosition(c.text), c.code) << c.text;
    }
}

TEST(RosterImport, RowsThatCannotBeReadAreNamedByTheirLine) {
    const RosterImport r = ReadRosterCsv(
        std::string(
            "Number,Name,Position,Notes\n"
            "12,Ada Quill,QB\n"
            "100,Bo Lark,RB\n"              // line 3: number out of range
            ",,\n"                          // blank rows are skipped
            "5,,WR\n"                       // line 5: no name
            "\"7\",Cy Moor,XYZ,\"a\nb\"\n"  // lines 6-7: a quoted line break, an unknown position
            "8,Ada Quill,TE\n"              // line 8: the name again
            "12,Di Fenn,CB\n")              // line 9: number 12 again
        + std::string("4,\0Ed Roe,G\n", 11));  // line 10: a NUL would store no name
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.unreadable.size(), 4u);
    EXPECT_EQ(r.unreadable[3].line, 10u);
    EXPECT_EQ(r.unreadable[0].line, 3u);
    EXPECT_EQ(r.unreadable[1].line, 5u);
    EXPECT_EQ(r.unreadable[2].line, 8u);
    EXPECT_NE(r.unreadable[2].reason.find("Already a Player on Roster with that Name"),
              std::string::npos);
    EXPECT_EQ(r.players.size(), 3u);
    const std::vector<std::string> report = RosterImportReport(r);
    const auto mentions = [&](const std::string& text) {
        for (const std::string& line : report) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(mentions("line 6: the position 'XYZ'"));
    EXPECT_TRUE(mentions("Number 12 is Duplicated in Roster: lines 2, 9"));
    ASSERT_TRUE(RosterImportQuestion(r, 0).has_value());
}

TEST(RosterImport, WholeFilesRefused) {
    std::string huge = "No,Name\n";
    for (std::size_t i = 0; i <= kMaxImportedPlayers; ++i) {
        huge += std::to_string(i % 100) + ",P" + std::to_string(i) + "\n";
    }
    const char* cases[] = {
        "Name,Pos\nAda,QB\n",                           // no number column
        "No,Name\n",                                    // no players
        "<fbgame><team vh=\"H\" name=\"A\"></fbgame>",  // broken XML
        "<bbgame/>",
    };
    for (const char* text : cases) {
        const RosterImport r =
            text[0] == '<' ? ReadRosterFromGameXml(text, "H") : ReadRosterCsv(text);
        EXPECT_FALSE(r.ok()) << text;
    }
    EXPECT_NE(ReadRosterCsv(huge).refusal.find("more than a team file can keep"),
              std::string::npos);
    // Elements past what a game file holds are not kept: a hostile file costs no memory without
    // bound.
    std::string elements = "<fbgame>";
    for (std::size_t i = 0; i < kMaxXmlTags; ++i) {
        elements += "<a/>";
    }
    EXPECT_NE(ReadRosterFromGameXml(elements + "</fbgame>", "H").refusal.find("more elements"),
              std::string::npos);
}

TEST(RosterImport, PlayersOfAnXmlGameFilesTeam) {
    const std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<fbgame source=\"Another Program\">\n"
        "  <team vh=\"V\" name=\"Otters\"><player name=\"Quill, Ada\" uni=\"12\"/></team>\n"
        "  <team vh=\"H\" name=\"R&amp;B Ravens\">\n"
        "    <player name=\"Lark, Bo\" uni=\"00\" pos=\"DB\"/>\n"
        "    <player name=\"Cy Moor\" uni=\"1M\"/>\n"
        "  </team>\n"
        "</fbgame>\n";
    const RosterImport home = ReadRosterFromGameXml(xml, "r&b ravens");
    ASSERT_TRUE(home.ok()) << home.refusal;
    EXPECT_EQ(home.teamName, "R&B Ravens");
    ASSERT_EQ(home.players.size(), 1u);
    EXPECT_EQ(home.players[0].name.str(), "Bo Lark");
    EXPECT_EQ(home.players[0].defensivePosition, position::kDefensiveBack);
    ASSERT_EQ(home.unreadable.size(), 1u);
    EXPECT_EQ(home.unreadable[0].line, 6u);
    EXPECT_EQ(ReadRosterFromGameXml(xml, "V").players.at(0).name.str(), "Ada Quill");
    EXPECT_FALSE(ReadRosterFromGameXml(xml, "").ok());  // two teams: which?
}

}  // namespace
}  // namespace tally
