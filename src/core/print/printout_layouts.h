// The page layout of each printout, behind LayOutPages.
#pragma once

#include <vector>

#include "core/print/printouts.h"

namespace tally {

std::vector<PrintedPage> LayOut(const FiguresPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);
std::vector<PrintedPage> LayOut(const ScoreBoxPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);
std::vector<PrintedPage> LayOut(const PlayByPlayPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);
std::vector<PrintedPage> LayOut(const IndividualStatsPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);
std::vector<PrintedPage> LayOut(const RosterPrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);
std::vector<PrintedPage> LayOut(const TablePrintout& printout, const PageFrame& frame,
                                const TextMeasure& measure);

}  // namespace tally
