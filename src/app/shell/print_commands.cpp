// The File > Print and File > Print Preview commands and Printer Setup. Each
// print item builds its printouts and hands them to the printing (see
// app/print/session_printing.h); its preview item shows the same pages.
#include <QPrintDialog>

#include "app/print/session_printing.h"
#include "app/shell/app_session.h"
#include "app/shell/command_table.h"
#include "core/print/printouts.h"

namespace tally::app {
namespace {

void PrinterSetup(AppSession& session) {
    QPrintDialog dialog(&session.printer(), &session.window());
    dialog.setWindowTitle("Printer Setup");
    dialog.exec();
}

// The printouts of the game being scored; nothing without one.
template <class Build>
void PrintScoredGame(AppSession& session, PrintMode mode, Build build) {
    if (const ScoredGame* scored = session.game()) {
        RunPrintJob(session, {{build(scored->game, session.leagueOptions())}}, mode);
    }
}

template <PrintMode mode>
void GameSummary(AppSession& session) {
    PrintScoredGame(session, mode, GameSummaryPrintout);
}

template <PrintMode mode>
void ScoringSummary(AppSession& session) {
    PrintScoredGame(session, mode, ScoringSummaryPrintout);
}

template <PrintMode mode>
void DriveSummary(AppSession& session) {
    PrintScoredGame(session, mode, DriveSummaryPrintout);
}

// The scoring form's print play by play: its cue, then the printout.
template <PrintMode mode>
void PlayByPlay(AppSession& session) {
    if (mode == PrintMode::kPrint && session.gameInProgress()) {
        session.sound().PlayCue(sound_cue::kTimeOut);
    }
    PrintScoredGame(session, mode, PlayByPlayPrintoutOf);
}

constexpr PrintMode kPrint = PrintMode::kPrint;
constexpr PrintMode kPreview = PrintMode::kPreview;

const CommandHandlerRow kRows[] = {
    {Command::kPrinterSetup, PrinterSetup},
    {Command::kPrintGameSummary, GameSummary<kPrint>},
    {Command::kPrintScoringSummary, ScoringSummary<kPrint>},
    {Command::kPrintDriveSummary, DriveSummary<kPrint>},
    {Command::kPrintPlayByPlay, PlayByPlay<kPrint>},
    {Command::kPreviewGameSummary, GameSummary<kPreview>},
    {Command::kPreviewScoringSummary, ScoringSummary<kPreview>},
    {Command::kPreviewDriveSummary, DriveSummary<kPreview>},
    {Command::kPreviewPlayByPlay, PlayByPlay<kPreview>},
};

}  // namespace

std::span<const CommandHandlerRow> PrintCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
