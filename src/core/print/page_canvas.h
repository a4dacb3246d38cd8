// One page being laid out: the page header, a line cursor and the writing of
// texts at a left edge, centred in a cell or right-aligned.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/print/printed_page.h"
#include "core/print/text_measure.h"

namespace tally {

// Which fonts a printout measures its margin and writes its lines in.
struct PageFonts {
    PrintFont margin = PrintFont::kBody;  // the left margin is 3 W in this font
    PrintFont body = PrintFont::kBody;
};

class PageCanvas {
  public:
    // Writes the page header ("Page N", the title, today's date), the subject
    // centred under it when there is one (what game, or whose games), and puts
    // the cursor two lines below.
    PageCanvas(const PageFrame& frame, const TextMeasure& measure, PageFonts fonts, int pageNumber,
               std::string_view title, std::string_view subject);

    double width() const { return frame_.width; }
    double margin() const { return margin_; }
    double line() const { return line_; }
    double letterWidth() const { return measure_.LetterWidth(fonts_.body); }
    double y() const { return y_; }
    double TextWidth(std::string_view text) const { return measure_.TextWidth(fonts_.body, text); }

    // True once the cursor has reached `lines` lines above the page's bottom.
    bool Reached(int lines) const { return y_ >= frame_.height - lines * line_; }

    void Write(double x, std::string_view text) { WriteAt(x, y_, text); }
    void WriteAt(double x, double y, std::string_view text);
    // The text's left edge at cell left + cell width / 2 - text width / 2.
    void WriteCentred(double cellLeft, double cellWidth, std::string_view text) {
        WriteCentredAt(cellLeft, cellWidth, y_, text);
    }
    void WriteCentredAt(double cellLeft, double cellWidth, double y, std::string_view text);
    void Down(int lines = 1) { y_ += lines * line_; }

    PrintedPage Take() { return std::move(page_); }

  private:
    const PageFrame& frame_;
    const TextMeasure& measure_;
    PageFonts fonts_;
    double margin_ = 0;
    double line_ = 0;
    double y_ = 0;
    PrintedPage page_;
};

// A list of lines at the margin, one a line, page after page: each page has
// the header, then what `top` writes, then the lines until `stopLines` lines
// above the bottom (at least one line a page, so every page moves on). A line
// wider than the page goes on under its own start, on the same page.
std::vector<PrintedPage> PagesOfLines(const PageFrame& frame, const TextMeasure& measure,
                                      PageFonts fonts, std::string_view title,
                                      std::string_view subject, std::span<const std::string> lines,
                                      int stopLines, const std::function<void(PageCanvas&)>& top);

}  // namespace tally
