// The scoring and drive summary pages: the score box under every page header,
// then the report's lines until five lines above the bottom.
#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

namespace {

void WriteScoreBox(PageCanvas& page, const ScoreBoxText& box) {
    const double labelLeft = page.margin();
    const double labelWidth = page.width() / 4;
    const double cellWidth = 5 * page.letterWidth();
    const auto writeRow = [&](std::string_view label, const auto& cells) {
        page.WriteCentred(labelLeft, labelWidth, label);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            page.WriteCentred(labelLeft + labelWidth + static_cast<double>(i) * cellWidth,
                              cellWidth, cells[i]);
        }
        page.Down();
    };
    const std::span<const std::string_view> headings(kScoreBoxHeadings);
    writeRow(headings.front(), headings.subspan(1));
    writeRow(box.homeName, box.cells.home);
    writeRow(box.visitorName, box.cells.visitor);
    page.Down();
}

}  // namespace

std::vector<PrintedPage> LayOut(const ScoreBoxPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    // Here the header's Arial is the body font too, margin included.
    constexpr PageFonts kFonts{PrintFont::kHeader, PrintFont::kHeader};
    return PagesOfLines(frame, measure, kFonts, printout.title, printout.subject, printout.lines, 5,
                        [&](PageCanvas& page) { WriteScoreBox(page, printout.box); });
}

}  // namespace tally
