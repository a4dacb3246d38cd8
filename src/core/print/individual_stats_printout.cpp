// The individual statistics pages: one section per category, each banner and
// heading repeated on every page the section continues on. With all
// categories a page goes on with the next section as soon as one ends.
#include <algorithm>

#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

namespace {

struct SectionCursor {
    std::size_t row = 0;
    bool finished = false;
};

class SectionWriter {
  public:
    SectionWriter(PageCanvas& page, const StatCategoryLayout& layout)
        : page_(page), layout_(layout) {}

    void WriteHeading(std::int32_t category) {
        page_.Down();  // the line holding a single blank
        for (std::string_view line : layout_.banner) {
            Line(line);
        }
        page_.Down();
        for (std::string_view line : layout_.headingLines) {
            Line(line);
        }
        Line(Underline());
        page_.Down(category == stat_category::kPasser ? 2 : 1);
    }

    // From the cursor on, while rows fit; true when the section ended. The
    // first row of a page is always written.
    bool WriteRows(std::span<const StatRowText> rows, SectionCursor& cursor, bool pageHasRows) {
        while (cursor.row < rows.size()) {
            if (pageHasRows && page_.Reached(5)) {
                return false;
            }
            const StatRowText& row = rows[cursor.row++];
            if (row.totals) {
                Line(Underline());
            }
            Line(row.line);
            if (rows.size() == 1) {
                Line(Underline());
                page_.Down();
            }
            pageHasRows = true;
        }
        return true;
    }

  private:
    std::string Underline() const { return std::string(layout_.underlineLength, '_'); }
    void Line(std::string_view text) {
        page_.Write(page_.margin(), text);
        page_.Down();
    }

    PageCanvas& page_;
    const StatCategoryLayout& layout_;
};

}  // namespace

std::vector<PrintedPage> LayOut(const IndividualStatsPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    const std::int32_t chosen = CategoryLayout(printout.category) ? printout.category : 0;
    std::array<SectionCursor, stat_category::kCount> cursors{};
    if (printout.allCategories) {
        // With all categories an empty table has nothing to print.
        for (std::size_t c = 0; c < cursors.size(); ++c) {
            cursors[c].finished = printout.rows[c].empty();
        }
    }
    const auto done = [&] {
        return printout.allCategories
                   ? std::all_of(cursors.begin(), cursors.end(),
                                 [](const SectionCursor& s) { return s.finished; })
                   : cursors[static_cast<std::size_t>(chosen)].finished;
    };

    std::vector<PrintedPage> pages;
    do {
        PageCanvas page(frame, measure, {}, static_cast<int>(pages.size()) + 1, printout.title,
                        printout.subject);
        bool pageHasRows = false;
        for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
            const auto index = static_cast<std::size_t>(c);
            if ((!printout.allCategories && c != chosen) || cursors[index].finished) {
                continue;
            }
            SectionWriter section(page, *CategoryLayout(c));
            section.WriteHeading(c);
            const std::span<const StatRowText> rows = printout.rows[index];
            const std::size_t before = cursors[index].row;
            cursors[index].finished = section.WriteRows(rows, cursors[index], pageHasRows);
            pageHasRows = pageHasRows || cursors[index].row > before;
            if (!cursors[index].finished) {
                break;  // the sections after it wait for the next page
            }
        }
        pages.push_back(page.Take());
    } while (!done());
    return pages;
}

}  // namespace tally
