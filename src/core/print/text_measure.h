// What a printout asks of the device it is laid out for: the width of a text
// and the size of the capital letter W, in the body and the header fonts.
#pragma once

#include <string_view>

namespace tally {

// The body font is the device's own; the header font is "Arial", one
// fiftieth of the page width high. The summaries and the play by play also
// write their lines in the header font.
enum class PrintFont { kBody, kHeader };

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double TextWidth(PrintFont font, std::string_view text) const = 0;
    // W's width: three of them make the left margin.
    virtual double LetterWidth(PrintFont font) const = 0;
    // W's height: one line.
    virtual double LetterHeight(PrintFont font) const = 0;
};

}  // namespace tally
