// Cutting UTF-8 text to a byte length keeps whole characters, in fixed fields too.
#include "core/model/utf8_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/model/fixed_text.h"

namespace tally {
namespace {

TEST(Utf8CutTest, KeepsWholeCharactersOnly) {
    struct Case {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view kept;
    };
    const Case cases[] = {
        {"Ravens", 10, "Ravens"},
        {"Ravens", 3, "Rav"},
        {"Ravens", 0, ""},
        {"Jos\xC3\xA9", 5, "Jos\xC3\xA9"},   // fits exactly
        {"Jos\xC3\xA9", 4, "Jos"},           // two-byte character at the cut
        {"Jos\xC3\xA9x", 5, "Jos\xC3\xA9"},  // cut right after a character
        {"a\xE2\x82\xAC", 2, "a"},           // three-byte character, one byte in
        {"a\xE2\x82\xAC", 3, "a"},           // three-byte character, two bytes in
        {"a\xF0\x9F\x8F\x88", 4, "a"},       // four-byte character, three bytes in
        {"\xF0\x9F\x8F\x88\xF0\x9F\x8F\x88", 6, "\xF0\x9F\x8F\x88"},
        {"Jos\xE9 Ruiz", 4, "Jos\xE9"},                // an 8-bit name is cut where it falls
        {"ab\xE9\xA9z", 3, "ab\xE9"},                  // 8-bit bytes that look like a lead
        {"ab\xA9\xA9\xA9\xA9z", 5, "ab\xA9\xA9\xA9"},  // stray continuation bytes
        {"ab\xC3", 2, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " to " +
                     std::to_string(c.maxBytes));
        EXPECT_EQ(CutToWholeCharacters(c.text, c.maxBytes), c.kept);
    }
}

TEST(Utf8CutTest, FixedTextNeverHoldsHalfACharacter) {
    // 23 letters and a two-byte character: 25 bytes for a 24-byte field.
    NameText field("Kestrel Bay Otters Club\xC3\xA9");
    EXPECT_EQ(field.view(), "Kestrel Bay Otters Club") << "a cut byte is never left behind";
    EXPECT_EQ(field.bytes()[23], '\0');
    field.Set("Kestrel Bay Otters Clu\xC3\xA9z");
    EXPECT_EQ(field.view(), "Kestrel Bay Otters Clu\xC3\xA9");
}

}  // namespace
}  // namespace tally
