// The play by play pages: one play-by-play line a line, in Arial, until two
// lines above the bottom.
#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

std::vector<PrintedPage> LayOut(const PlayByPlayPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    // The margin is measured before the Arial body font is chosen.
    constexpr PageFonts kFonts{PrintFont::kBody, PrintFont::kHeader};
    std::vector<PrintedPage> pages;
    std::size_t next = 0;
    do {
        PageCanvas page(frame, measure, kFonts, static_cast<int>(pages.size()) + 1, printout.title);
        const std::size_t first = next;
        while (next < printout.lines.size() && (next == first || !page.Reached(2))) {
            page.Write(page.margin(), printout.lines[next++]);
            page.Down();
        }
        pages.push_back(page.Take());
    } while (next < printout.lines.size());
    return pages;
}

}  // namespace tally
