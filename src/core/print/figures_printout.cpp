// The game summary and team statistics page: the 23 labels down the left, the
// two columns of figures centred in the two halves of the rest of the width.
#include <algorithm>

#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"
#include "core/reports/figures_panel.h"

namespace tally {

std::vector<PrintedPage> LayOut(const FiguresPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    PageCanvas page(frame, measure, {}, 1, printout.title, printout.subject);
    // The printout words the first row "Points Scored" for both reports.
    const std::vector<std::string> labels = TeamFigureLabels(FigureLabels::kTeamStatistics);
    const std::vector<std::string> left = TeamFigureColumn(printout.left);
    const std::vector<std::string> right = TeamFigureColumn(printout.right);

    double widest = 0;
    for (const std::string& label : labels) {
        widest = std::max(widest, page.TextWidth(label));
    }
    const double m = page.margin();
    const double labelsEnd = m + widest;
    const double cell = (frame.width - labelsEnd - m) / 2;

    page.WriteCentredAt(labelsEnd, cell, page.y() - page.line(), printout.leftHeading);
    page.WriteCentredAt(labelsEnd + cell, cell, page.y() - page.line(), printout.rightHeading);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        page.Write(m, labels[i]);
        page.WriteCentred(labelsEnd, cell, left[i]);
        page.WriteCentred(labelsEnd + cell, cell, right[i]);
        page.Down();
    }
    std::vector<PrintedPage> pages;
    pages.push_back(page.Take());
    return pages;
}

}  // namespace tally
