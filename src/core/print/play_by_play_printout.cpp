// The play by play pages: one play-by-play line a line, in Arial, until two
// lines above the bottom.
#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

std::vector<PrintedPage> LayOut(const PlayByPlayPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    // The margin is measured before the Arial body font is chosen.
    constexpr PageFonts kFonts{PrintFont::kBody, PrintFont::kHeader};
    return PagesOfLines(frame, measure, kFonts, printout.title, printout.subject, printout.lines, 2,
                        [](PageCanvas&) {});
}

}  // namespace tally
