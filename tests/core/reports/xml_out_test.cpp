// Attribute values of the XML game file: whatever a team file's names hold,
// the file stays well-formed UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "core/reports/xml_out.h"

namespace tally {
namespace {

TEST(XmlEscaped, MarkupControlsAndForeignBytesNeverBreakTheFile) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"Ravens & \"Big\" <Birds>", "Ravens &amp; &quot;Big&quot; &lt;Birds&gt;"},
        {"O'Neil", "O'Neil"},  // values are double-quoted
        {"Brännock", "Brännock"},
        {"Br\xE4nnock", "Br\xEF\xBF\xBDnnock"},  // a Latin-1 byte of an old file
        {"tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
        {"bell\x07"
         "esc\x1b",
         "bell\xEF\xBF\xBD"
         "esc\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
    }
}

TEST(XmlOut, NestsAndIndentsElements) {
    XmlOut xml;
    xml.Open("team", {{"vh", "H"}});
    xml.Empty("player", {{"name", "A&B"}});
    xml.Close("team");
    EXPECT_EQ(xml.text(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<team vh=\"H\">\n"
              "  <player name=\"A&amp;B\"/>\n"
              "</team>\n");
}

}  // namespace
}  // namespace tally
