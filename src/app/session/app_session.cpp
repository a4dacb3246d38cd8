/*
 * Holds the game being scored and keeps what depends on it in step through signals. Opening or
 * closing a game composes a webcast at once, while a change to it hands the work to the live
 * page's thread, whose result returns as a queued call. Both ways draw a number from the same
 * edition counter and end in Serve, which drops whatever arrives out of date. The printers are
 * made when first asked for, and report windows are held by weak pointers that are checked at each
 * use.
 */
#include "app/session/app_session.h"

#include <QDialog>
#include <QPrinter>

#include "app/session/module_audio_output.h"
#include "app/session/shared_printer.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/list_rows.h"
#include "core/reports/live_webcast.h"

namespace tally::app {

AppSession::AppSession(const ShellPaths& paths, QWidget& window,
                       std::unique_ptr<AudioOutput> output, Prompter* prompter)
    : paths_(paths),
      window_(&window),
      sound_(output ? std::move(output) : std::make_unique<ModuleAudioOutput>(paths.moduleDir)),
      qtPrompter_(&window,
                  [this] {
                      // The names are read each time they are asked for, so they follow the game
                      // open at that moment; with none open both are empty.
                      if (!game_) {
                          return std::pair<std::string, std::string>{};
                      }
                      return std::pair{game_->game.header.homeName.str(),
                                       game_->game.header.visitorName.str()};
                  }),
      prompter_(prompter != nullptr ? prompter : &qtPrompter_),
      liveServer_(paths.moduleDir) {
    connect(this, &AppSession::gameChanged, this, &AppSession::RewriteLivePage);
    // Told on the page's own thread; shown on this one.
    livePage_.OnFailure([this](const std::string& failure) {
        // The text is copied into the queued call because `failure` is only a reference and the
        // call runs after this callback has returned.
        QMetaObject::invokeMethod(
            this, [this, message = ToQString(failure)] { emit livePageFailed(message); },
            Qt::QueuedConnection);
    });
    // Composed on the page's thread; served from this one, where the server answers.
    livePage_.OnServed([this](std::uint64_t edition, LiveWebcast cast) {
        QMetaObject::invokeMethod(
            this,
            [this, edition, cast = std::move(cast)]() mutable { Serve(edition, std::move(cast)); },
            Qt::QueuedConnection);
    });
    // A served page follows each change (through RewriteLivePage), and shows
    // the game once opened and the idle page once it is closed.
    connect(this, &AppSession::gameOpenedOrClosed, this, &AppSession::PublishLiveGame);
}

// Defined here, where QPrinter and ReportPrinter are complete types, as their unique_ptrs need.
// Members go in reverse order of declaration, so the report printer is destroyed before the
// printer it was built on.
AppSession::~AppSession() = default;

std::optional<std::string> AppSession::ApplyServing() {
    if (!settings_.serving.on) {
        liveServer_.Stop();
        return std::nullopt;
    }
    std::optional<std::string> failure = liveServer_.Start(settings_.serving);
    // A server that has just started needs something to serve before the next play; after a failed
    // start this call returns without doing anything.
    PublishLiveGame();
    return failure;
}

void AppSession::PublishLiveGame() {
    if (!liveServer_.listening()) {
        return;
    }
    Serve(++editions_,
          game_ ? ComposeLiveWebcast(game_->game, game_->book.state, game_->book.options())
                : IdleLiveWebcast());
}

void AppSession::Serve(std::uint64_t edition, LiveWebcast cast) {
    // Say a change asks for edition 7 and the game is then closed, publishing the idle page as 8:
    // when 7 arrives late, 7 <= 8 drops it. Listening is checked again because the server may have
    // stopped while the webcast was being composed.
    if (edition <= served_ || !liveServer_.listening()) {
        return;
    }
    served_ = edition;
    liveServer_.Publish(std::move(cast));
}

QPrinter& AppSession::printer() {
    if (printer_ == nullptr) {
        printer_ = std::make_unique<QPrinter>();
    }
    return *printer_;
}

ReportPrinter& AppSession::reportPrinter() {
    if (reportPrinter_ == nullptr) {
        reportPrinter_ = std::make_unique<ReportPrinter>(printer(), &places_);
    }
    return *reportPrinter_;
}

// The old game is destroyed first, so pointers and references to it are dead once this is called.
// The signal comes only after the new game is in place, and once even when one replaces another.
ScoredGame& AppSession::OpenGame(Game game) {
    game_.reset();
    game_.emplace(std::move(game), settings_.league);
    emit gameOpenedOrClosed();
    return *game_;
}

void AppSession::CloseGame() {
    if (game_) {
        game_.reset();
        emit gameOpenedOrClosed();
    }
}

void AppSession::AddReportWindow(QWidget* window, bool statistics) {
    reports_.append({window, statistics});
}

QList<QWidget*> AppSession::reportWindows() const {
    QList<QWidget*> open;
    for (const ReportWindow& r : reports_) {
        // A null pointer means the window was deleted, an invisible one that it was closed but
        // still exists; neither counts as open.
        if (r.window != nullptr && r.window->isVisible()) {
            open.append(r.window);
        }
    }
    return open;
}

bool AppSession::statisticsWindowOpen() const {
    for (const ReportWindow& r : reports_) {
        if (r.statistics && r.window != nullptr && r.window->isVisible()) {
            return true;
        }
    }
    return false;
}

void AppSession::CloseStatisticsWindows() {
    for (const ReportWindow& r : reports_) {
        if (!r.statistics || r.window == nullptr || !r.window->isVisible()) {
            continue;
        }
        // done() sets the dialog's result and ends an exec() that may be waiting on it; other
        // windows are simply closed.
        if (auto* dialog = qobject_cast<QDialog*>(r.window.data())) {
            dialog->done(result::kOk);
        } else {
            r.window->close();
        }
    }
}

void AppSession::RefreshStatisticsWindows() {
    if (gameInProgress()) {
        emit statisticsRefresh();
    }
}

void AppSession::RewriteLivePage() {
    if (game_) {
        // The edition is taken when the change happens, not when the page is composed, so numbers
        // follow the order of play. Without a listening server none is used up.
        livePage_.RewriteLater(game_->game, game_->book.state, game_->book.options(),
                               liveServer_.listening() ? std::optional(++editions_) : std::nullopt);
    }
}

void AppSession::RunCommand(Command command) const {
    if (runner_) {
        runner_(command);
    }
}

}  // namespace tally::app
