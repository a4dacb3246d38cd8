// The Statistics commands and the two the scoring form sends about the open
// statistics windows; see command_table.h for adding one.
//
// Every report window over the game being scored (the game, scoring and drive
// summaries, the individual and team statistics) opens without blocking the
// scoring form, all of them at once if the scorer likes, and follows each
// action on it (gameChanged) until the form closes them. Over saved games the
// statistics windows are modal.
#include <QDialog>
#include <QDir>
#include <memory>

#include "app/reports/game_summary_window.h"
#include "app/reports/score_box_window.h"
#include "app/reports/show_stats_window.h"
#include "app/reports/stat_files_dialog.h"
#include "app/reports/team_stat_window.h"
#include "app/session/app_session.h"
#include "app/shell/command_table.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/team_choosers.h"

namespace tally::app {
namespace {

template <class Window, class... Args>
void ShowModal(AppSession& session, Args&&... args) {
    Window window(session, std::forward<Args>(args)..., &session.window());
    session.AddReportWindow(&window, true);
    window.exec();
}

// Beside the scoring form, until the scorer or the form closes it.
template <class Window, class... Args>
void ShowBesideForm(AppSession& session, Args&&... args) {
    auto* window = new Window(session, std::forward<Args>(args)..., &session.window());
    window->setAttribute(Qt::WA_DeleteOnClose);
    session.AddReportWindow(window, true);
    window->show();
}

void GameSummary(AppSession& session) {
    if (const ScoredGame* scored = session.game()) {
        ShowBesideForm<GameSummaryWindow>(session, scored->game);
    }
}

template <ScoreBoxWindow::Kind kind>
void ScoreBoxSummary(AppSession& session) {
    if (const ScoredGame* scored = session.game()) {
        ShowBesideForm<ScoreBoxWindow>(session, scored->game, kind);
    }
}

// The team of the game being scored to analyse, preset on the side with the
// ball; nothing on Cancel.
std::optional<Stat> ChooseScoredTeam(AppSession& session, const ScoredGame& scored) {
    const GameHeader& h = scored.game.header;
    PickTeam ask(session.services(), "Choose Team for Stats Calculation", h.homeName.str(),
                 h.visitorName.str(), scored.book.state.homeHasBall, &session.window());
    const int choice = ask.exec();
    if (choice == result::kCancel) {
        return std::nullopt;
    }
    Stat stat;
    stat.teamName.Set(choice == result::kFirstChoice ? h.homeName.view() : h.visitorName.view());
    return stat;
}

// With no game scored: the games and the team of the game selection dialog.
std::optional<Stat> ChooseSavedGames(AppSession& session) {
    StatFilesDialog dialog(session.services(), QDir::currentPath(), &session.window());
    if (dialog.exec() != result::kOk) {
        return std::nullopt;
    }
    return dialog.stat();
}

// A damaged game among those chosen adds nothing; the scorer is told which.
void TellSkipped(AppSession& session, const GameReadReport& report) {
    if (report.allRead()) {
        return;
    }
    std::string text;
    for (const SkippedGame& skipped : report.skipped) {
        text += "skipped: " + skipped.Said() + "\n";
    }
    session.prompter().ShowMessage(text, "Games Not Read", MessageIcon::kWarning);
}

void IndividualStatistics(AppSession& session) {
    if (const ScoredGame* scored = session.game()) {
        std::optional<Stat> stat = ChooseScoredTeam(session, *scored);
        if (stat) {
            stat->Compute(scored->game, session.leagueOptions());
            ShowBesideForm<ShowStatsWindow>(session, std::move(*stat));
        }
    } else if (std::optional<Stat> stat = ChooseSavedGames(session)) {
        TellSkipped(session, stat->Compute(session.leagueOptions()));
        ShowModal<ShowStatsWindow>(session, std::move(*stat));
    }
}

void TeamStatistics(AppSession& session) {
    if (const ScoredGame* scored = session.game()) {
        if (std::optional<Stat> stat = ChooseScoredTeam(session, *scored)) {
            ShowBesideForm<TeamStatWindow>(session, std::move(*stat));
        }
    } else if (std::optional<Stat> stat = ChooseSavedGames(session)) {
        TeamStatWindow window(session, std::move(*stat), &session.window());
        session.AddReportWindow(&window, true);
        TellSkipped(session, window.lastRead());
        window.exec();
    }
}

const CommandHandlerRow kRows[] = {
    {Command::kGameSummary, GameSummary},
    {Command::kScoringSummary, ScoreBoxSummary<ScoreBoxWindow::Kind::kScoringSummary>},
    {Command::kDriveSummary, ScoreBoxSummary<ScoreBoxWindow::Kind::kDriveSummary>},
    {Command::kIndividualStatistics, IndividualStatistics},
    {Command::kTeamStatistics, TeamStatistics},
    {Command::kCloseStatisticsWindows,
     [](AppSession& session) { session.CloseStatisticsWindows(); }},
    {Command::kRefreshStatisticsWindows,
     [](AppSession& session) { session.RefreshStatisticsWindows(); }},
};

}  // namespace

std::span<const CommandHandlerRow> ReportCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
