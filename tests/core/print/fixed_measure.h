// A text measure with even letters, so that print layouts read as counts in
// the tests: body 6 units a character and lines of 10, header 8 and 16.
#pragma once

#include <string_view>

#include "core/print/text_measure.h"

namespace tally::testing {

class FixedMeasure final : public TextMeasure {
  public:
    double TextWidth(PrintFont font, std::string_view text) const override {
        return static_cast<double>(text.size()) * LetterWidth(font);
    }
    double LetterWidth(PrintFont font) const override { return font == PrintFont::kBody ? 6 : 8; }
    double LetterHeight(PrintFont font) const override {
        return font == PrintFont::kBody ? 10 : 16;
    }
};

}  // namespace tally::testing
