// The last pass over every HTML page: valid UTF-8, no control characters.
#include <gtest/gtest.h>

#include <string>

#include "core/reports/html_page.h"

namespace tally {
namespace {

TEST(CleanHtml, KeepsTextAndLayoutAndReplacesWhatABrowserMustNotGet) {
    const std::string kU = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        const char* what;
        std::string page, clean;
    } cases[] = {
        {"markup and layout", "<td>\n\t\tA &amp; B</td>\r\n", "<td>\n\t\tA &amp; B</td>\r\n"},
        {"accents and other scripts", "J\xC3\xB6rg \xE6\x9D\xB1 \xF0\x9F\x8F\x88",
         "J\xC3\xB6rg \xE6\x9D\xB1 \xF0\x9F\x8F\x88"},
        {"ESC of a terminal colour", "Evil\x1b[31m", "Evil" + kU + "[31m"},
        {"NUL, bell, form feed, DEL", std::string("a\0b\ac\fd\x7F", 8),
         "a" + kU + "b" + kU + "c" + kU + "d" + kU},
        {"a Latin-1 byte", "Jos\xE9", "Jos" + kU},
        {"a C1 control (U+0085)", "a\xC2\x85z", "a" + kU + "z"},
        {"U+00A0 is no control", "a\xC2\xA0z", "a\xC2\xA0z"},
        {"a sequence cut short", "a\xE2\x82", "a" + kU + kU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CleanHtml(c.page), c.clean);
    }
}

}  // namespace
}  // namespace tally
