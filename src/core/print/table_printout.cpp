// The pages of a report that is its tables: one text line a line in the body
// font, whose even letters keep the columns aligned, until two lines above the bottom.
#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

std::vector<PrintedPage> LayOut(const TablePrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    return PagesOfLines(frame, measure, PageFonts{}, printout.title, printout.subject,
                        printout.lines, 2, [](PageCanvas&) {});
}

}  // namespace tally
