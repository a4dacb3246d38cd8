#include "core/print/page_canvas.h"

#include <cmath>
#include <string>

#include "core/model/format.h"
#include "core/print/line_wrap.h"

namespace tally {

PageCanvas::PageCanvas(const PageFrame& frame, const TextMeasure& measure, PageFonts fonts,
                       int pageNumber, std::string_view title, std::string_view subject)
    : frame_(frame),
      measure_(measure),
      fonts_(fonts),
      margin_(3 * measure.LetterWidth(fonts.margin)),
      line_(measure.LetterHeight(fonts.body)) {
    constexpr PrintFont kHeader = PrintFont::kHeader;
    const double top = std::trunc(frame.height * 0.02);
    const std::string date =
        Format("%d/%d/%d", frame.today.month, frame.today.day, frame.today.year);
    const std::string titleText(title);
    page_.runs.push_back({margin_, top, kHeader, Format("Page %d", pageNumber)});
    page_.runs.push_back({margin_ + frame.width / 2 - measure.TextWidth(kHeader, title) / 2, top,
                          kHeader, titleText});
    page_.runs.push_back(
        {frame.width - margin_ - measure.TextWidth(kHeader, date), top, kHeader, date});
    y_ = top + measure.LetterHeight(kHeader) + 2 * line_;
    // The subject is centred where the title is (a margin right of the page's middle), in
    // lines narrow enough to end a margin before the page's right edge.
    double under = top + measure.LetterHeight(kHeader);
    const auto headerWidth = [&](std::string_view text) {
        return measure.TextWidth(kHeader, text);
    };
    for (const std::string& piece :
         subject.empty() ? std::vector<std::string>{}
                         : WrapToWidth(subject, frame.width - 4 * margin_, headerWidth)) {
        page_.runs.push_back(
            {margin_ + frame.width / 2 - headerWidth(piece) / 2, under, kHeader, piece});
        under += measure.LetterHeight(kHeader);
        y_ += measure.LetterHeight(kHeader);
    }
}

void PageCanvas::WriteAt(double x, double y, std::string_view text) {
    page_.runs.push_back({x, y, fonts_.body, std::string(text)});
}

void PageCanvas::WriteCentredAt(double cellLeft, double cellWidth, double y,
                                std::string_view text) {
    WriteAt(cellLeft + cellWidth / 2 - TextWidth(text) / 2, y, text);
}

std::vector<PrintedPage> PagesOfLines(const PageFrame& frame, const TextMeasure& measure,
                                      PageFonts fonts, std::string_view title,
                                      std::string_view subject, std::span<const std::string> lines,
                                      int stopLines, const std::function<void(PageCanvas&)>& top) {
    std::vector<PrintedPage> pages;
    std::size_t next = 0;
    do {
        PageCanvas page(frame, measure, fonts, static_cast<int>(pages.size()) + 1, title, subject);
        top(page);
        const std::size_t first = next;
        const double right = page.width() - page.margin();
        while (next < lines.size()) {
            // A line too wide for the paper goes on under its own start, all on one page.
            const std::vector<std::string> pieces =
                WrapToWidth(lines[next], right - page.margin(),
                            [&](std::string_view text) { return page.TextWidth(text); });
            const int more = static_cast<int>(pieces.size()) - 1;
            if (next != first && page.Reached(stopLines + more)) {
                break;
            }
            for (const std::string& piece : pieces) {
                page.Write(page.margin(), piece);
                page.Down();
            }
            ++next;
        }
        pages.push_back(page.Take());
    } while (next < lines.size());
    return pages;
}

}  // namespace tally
