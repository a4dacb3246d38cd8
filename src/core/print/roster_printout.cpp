// The roster and starters pages: the team names side by side, then a player a
// line in each column, the roster row by row and the starters each team on
// its own search.
#include "core/model/format.h"
#include "core/model/vocabulary.h"
#include "core/print/page_canvas.h"
#include "core/print/printout_layouts.h"

namespace tally {

namespace {

std::string PlayerText(const Player& p, RosterMode mode) {
    const std::string number =
        p.number == Player::kDoubleZero ? std::string("00") : Format("%d", p.number);
    const std::int32_t position =
        mode == RosterMode::kDefensiveStarters ? p.defensivePosition : p.offensivePosition;
    return Format("#%s, %s, %s", number.c_str(), p.name.str().c_str(),
                  std::string(PositionAbbreviation(position)).c_str());
}

void WriteHeadings(PageCanvas& page, const RosterPrintout& printout) {
    const double m = page.margin();
    const double half = page.width() / 2;
    if (printout.mode != RosterMode::kRoster) {
        const std::string status(StarterStatusName(static_cast<std::int32_t>(printout.mode)));
        page.WriteCentred(m, page.width(), Format("%ss :", status.c_str()));
        page.Down();
    }
    page.WriteCentred(m, half, printout.left.name);
    if (printout.right) {
        page.WriteCentred(half, half, printout.right->name);
    }
    page.Down();
}

std::vector<PrintedPage> LayOutRoster(const RosterPrintout& printout, const PageFrame& frame,
                                      const TextMeasure& measure) {
    const Roster& left = printout.left.players;
    const Roster* right = printout.right ? &printout.right->players : nullptr;
    const std::int32_t rows =
        right ? std::max(left.playerCount(), right->playerCount()) : left.playerCount();
    std::vector<PrintedPage> pages;
    std::int32_t row = 0;
    do {
        PageCanvas page(frame, measure, {}, static_cast<int>(pages.size()) + 1, printout.title,
                        printout.subject);
        WriteHeadings(page, printout);
        const std::int32_t first = row;
        while (row < rows && (row == first || !page.Reached(5))) {
            const auto index = static_cast<std::size_t>(row);
            if (row < left.playerCount()) {
                page.Write(page.margin(), PlayerText(left[index], printout.mode));
            }
            if (right && row < right->playerCount()) {
                page.Write(page.width() / 2, PlayerText((*right)[index], printout.mode));
            }
            page.Down();
            ++row;
        }
        pages.push_back(page.Take());
    } while (row < rows);
    return pages;
}

constexpr std::string_view kNoStartersNamed = "No starters named";

// One team's search for its next starter.
struct StarterSearch {
    const Roster* roster = nullptr;
    std::size_t position = 0;

    bool MayHaveMore(std::int32_t status) const {
        std::size_t ahead = position;
        return roster != nullptr && roster->FindNextStarter(status, ahead);
    }
};

std::vector<PrintedPage> LayOutStarters(const RosterPrintout& printout, const PageFrame& frame,
                                        const TextMeasure& measure) {
    const auto status = static_cast<std::int32_t>(printout.mode);
    StarterSearch left{&printout.left.players};
    StarterSearch right{printout.right ? &printout.right->players : nullptr};
    // A team that names no starter says so on the first line, beside the other's first.
    const bool leftNone = !left.MayHaveMore(status);
    const bool rightNone = right.roster != nullptr && !right.MayHaveMore(status);
    std::vector<PrintedPage> pages;
    // A page is wanted while either team has a starter it has not printed, so
    // a page is never left with headings only.
    do {
        PageCanvas page(frame, measure, {}, static_cast<int>(pages.size()) + 1, printout.title,
                        printout.subject);
        WriteHeadings(page, printout);
        bool wroteLine = false;
        do {
            const bool firstLine = pages.empty() && !wroteLine;
            const auto writeNext = [&](StarterSearch& search, bool none, double x) {
                if (firstLine && none) {
                    page.Write(x, kNoStartersNamed);
                } else if (search.roster != nullptr &&
                           search.roster->FindNextStarter(status, search.position)) {
                    page.Write(x, PlayerText((*search.roster)[search.position], printout.mode));
                    ++search.position;
                }
            };
            writeNext(left, leftNone, page.margin());
            writeNext(right, rightNone, page.width() / 2);
            page.Down();
            wroteLine = true;
        } while ((left.MayHaveMore(status) || right.MayHaveMore(status)) && !page.Reached(5));
        pages.push_back(page.Take());
    } while (left.MayHaveMore(status) || right.MayHaveMore(status));
    return pages;
}

}  // namespace

std::vector<PrintedPage> LayOut(const RosterPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure) {
    return printout.mode == RosterMode::kRoster ? LayOutRoster(printout, frame, measure)
                                                : LayOutStarters(printout, frame, measure);
}

}  // namespace tally
