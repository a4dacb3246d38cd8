// The pages of a report that is its tables: one text line a line in the body
// font, whose even letters keep the columns aligned, until two lines above the
// bottom. A table wider than the paper is cut between two columns and goes on
// below itself, so that no row breaks out of its columns.
#include <algorithm>
#include <cmath>

#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

namespace {

// Where every line has a blank (or has ended).
bool GapAt(const std::vector<std::string>& lines, std::size_t at) {
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return at >= l.size() || l[at] == ' '; });
}

// The block's lines cut into pieces of at most `fit` letters at the last gap
// that fits, piece after piece; a piece's leading blanks common to its lines go.
std::vector<std::string> CutBetweenColumns(std::vector<std::string> block, std::size_t fit) {
    std::vector<std::string> out;
    while (true) {
        std::size_t widest = 0;
        for (const std::string& l : block) {
            widest = std::max(widest, l.size());
        }
        std::size_t cut = widest <= fit ? widest : 0;
        // Columns stand two blanks apart; one blank may be inside a heading.
        for (std::size_t at = std::min(fit, widest); cut == 0 && at > 1; --at) {
            if (GapAt(block, at) && GapAt(block, at - 1)) {
                cut = at - 1;
            }
        }
        if (cut == 0) {
            cut = std::min(fit, widest);  // no gap: cut at the paper's edge
        }
        std::vector<std::string> rest;
        for (const std::string& l : block) {
            std::string piece = l.substr(0, std::min(cut, l.size()));
            piece.erase(piece.find_last_not_of(' ') + 1);
            out.push_back(std::move(piece));
            rest.push_back(cut < l.size() ? l.substr(cut) : std::string());
        }
        std::size_t lead = std::string::npos;
        for (const std::string& l : rest) {
            if (const std::size_t first = l.find_first_not_of(' '); first != std::string::npos) {
                lead = std::min(lead, first);
            }
        }
        if (lead == std::string::npos) {
            return out;
        }
        for (std::string& l : rest) {
            l.erase(0, std::min(lead, l.size()));
        }
        // A line that ended in the piece before (the table's name) leaves no blank line.
        rest.erase(rest.begin(), std::find_if(rest.begin(), rest.end(),
                                              [](const std::string& l) { return !l.empty(); }));
        out.emplace_back();
        block = std::move(rest);
    }
}

}  // namespace

std::vector<PrintedPage> LayOut(const TablePrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    const PageFonts fonts{};
    const double letter = measure.TextWidth(fonts.body, "0");
    const double margin = 3 * measure.LetterWidth(fonts.margin);
    const auto fit = static_cast<std::size_t>(
        std::max(1.0, std::floor((frame.width - 2 * margin) / std::max(letter, 1e-9))));
    std::vector<std::string> lines;
    std::vector<std::string> block;
    const auto endBlock = [&] {
        for (std::string& l : CutBetweenColumns(std::move(block), fit)) {
            lines.push_back(std::move(l));
        }
        block.clear();
    };
    for (const std::string& line : printout.lines) {
        if (line.empty()) {
            endBlock();
            lines.emplace_back();
        } else {
            block.push_back(line);
        }
    }
    endBlock();
    return PagesOfLines(frame, measure, fonts, printout.title, printout.subject, lines, 2,
                        [](PageCanvas&) {});
}

}  // namespace tally
