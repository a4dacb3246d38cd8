// A laid-out page: text runs at device positions, ready to be painted.
#pragma once

#include <string>
#include <vector>

#include "core/model/game_header.h"
#include "core/print/text_measure.h"

namespace tally {

// One text at (x, y): x its left edge, y the top of its line, in device units
// from the page rectangle's top left corner.
struct TextRun {
    double x = 0;
    double y = 0;
    PrintFont font = PrintFont::kBody;
    std::string text;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct PrintedPage {
    std::vector<TextRun> runs;
};

// The page rectangle's size and the date every page header carries.
struct PageFrame {
    double width = 0;
    double height = 0;
    GameDate today;
};

}  // namespace tally
