// The File > Print and File > Print Preview commands and Printer Setup. Each
// print item builds its printouts and hands them to the printing (see
// app/print/session_printing.h); its preview item shows the same pages.
#include <QPrintDialog>
#include <optional>

#include "app/print/session_printing.h"
#include "app/session/app_session.h"
#include "app/shell/chosen_game.h"
#include "app/shell/command_table.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/show_refusal.h"
#include "app/widgets/team_choosers.h"
#include "core/model/game_save.h"
#include "core/print/printouts.h"
#include "core/print/report_recipes.h"

namespace tally::app {
namespace {

void PrinterSetup(AppSession& session) {
    QPrintDialog dialog(&session.printer(), &session.window());
    dialog.setWindowTitle("Printer Setup");
    dialog.exec();
}

// The printouts of the game being scored; nothing without one.
void PrintScoredGame(AppSession& session, PrintMode mode, GameReportKind kind) {
    if (const ScoredGame* scored = session.game()) {
        RunPrintJob(session,
                    {{MakeGameReport(kind, scored->game, session.leagueOptions()).printout}}, mode);
    }
}

template <PrintMode mode>
void GameSummary(AppSession& session) {
    PrintScoredGame(session, mode, GameReportKind::kGameSummary);
}

template <PrintMode mode>
void ScoringSummary(AppSession& session) {
    PrintScoredGame(session, mode, GameReportKind::kScoringSummary);
}

template <PrintMode mode>
void DriveSummary(AppSession& session) {
    PrintScoredGame(session, mode, GameReportKind::kDriveSummary);
}

// The scoring form's print play by play: its cue, then the printout.
template <PrintMode mode>
void PlayByPlay(AppSession& session) {
    if (mode == PrintMode::kPrint && session.gameInProgress()) {
        session.sound().PlayCue(sound_cue::kTimeOut);
    }
    PrintScoredGame(session, mode, GameReportKind::kPlayByPlay);
}

// Print roster (118) and print starters (119): the game being scored, saved to
// its own file first, or a game file chosen now; then which team or both.
template <PrintMode mode, bool starters>
void RosterOrStarters(AppSession& session) {
    if (ScoredGame* scored = session.game()) {
        // The rosters are in memory; the scorer learns the file is behind, and why.
        if (const std::optional<Refusal> refused =
                SaveGameFile(scored->game, scored->game.path, "Save Game")) {
            ShowRefusal(session.prompter(), *refused);
        }
    }
    std::optional<Game> read;
    const Game* game = ScoredOrChosenGame(session, read);
    if (game == nullptr) {
        return;
    }
    PickTeam2 chooser(session.services(), starters ? "Which Team?" : "Which Roster?",
                      game->header.homeName.str(), game->header.visitorName.str(), result::kBoth,
                      &session.window());
    const int choice = chooser.exec();
    if (choice == result::kCancel) {
        return;
    }
    const RosterTeams teams = RosterTeamsOfChoice(choice);
    if constexpr (starters) {
        RunPrintJob(session, {GameStartersPrintouts(*game, teams)}, mode);
    } else {
        RunPrintJob(session, {{GameRosterPrintout(*game, teams)}}, mode);
    }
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
    {Command::kPrintRoster, RosterOrStarters<kPrint, false>},
    {Command::kPrintStarters, RosterOrStarters<kPrint, true>},
    {Command::kPreviewRoster, RosterOrStarters<kPreview, false>},
    {Command::kPreviewStarters, RosterOrStarters<kPreview, true>},
};

}  // namespace

std::span<const CommandHandlerRow> PrintCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
