#include "tools/screenshots/scoring_screenshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/play_edit_dialogs.h"
#include "app/entry/rush_dialog.h"
#include "app/entry/situation_dialogs.h"
#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/engine/scorebook.h"
#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"

namespace tally::app {

namespace {

// The game of `path` whole, or, for `last` 0 or more, as it stood at the end of
// quarter `last` (0-based): the scorer's log beside `gameFile` replayed up to
// that quarter's "quarter up", so the form shows a state the program reaches.
Game GameAfter(const QString& gameFile, const QString& path, int last) {
    Game game = Game::New();
    Load(game, path.toStdString());
    const QFileInfo info(gameFile);
    QFile logFile(info.dir().filePath(info.completeBaseName() + ".log"));
    if (last >= 0 && logFile.open(QIODevice::ReadOnly)) {
        try {
            ScorersLog log = ParseScorersLog(logFile.readAll().toStdString());
            int ends = 0;
            const auto end =
                std::find_if(log.actions.begin(), log.actions.end(), [&](const LogLine& line) {
                    return line.verb == "quarter" && !line.words.empty() && line.words[0] == "up" &&
                           ends++ == last;
                });
            log.actions.erase(end, log.actions.end());
            game = ReplayScorersLog(log, info.dir().path().toStdString()).game;
        } catch (const LogError&) {
            // A log that does not replay: the whole game, then.
        }
    }
    game.path = path.toStdString();
    return game;
}

template <typename Dialog, typename... Args>
void ShootDialog(const ShootWindow& shoot, const QString& name, Args&&... args) {
    Dialog dialog(std::forward<Args>(args)...);
    shoot(dialog, name);
}

// An entry dialog opens on a new play, as recording a play opens it.
template <typename Dialog, typename... Args>
void ShootEntry(const ShootWindow& shoot, const QString& name, Scorebook& book, Args&&... args) {
    NewPlayTemplate(book);
    ShootDialog<Dialog>(shoot, name, std::forward<Args>(args)...);
}

void ShootDialogs(const ShootWindow& shoot, ScoringForm& form, AppSession& session) {
    Scorebook& book = session.game()->book;
    // The play the next entry starts from, as the form's buttons make it.
    NewPlayTemplate(book);
    const DialogServices services = session.services();
    DialogClockRecorder clock(&form);
    ShootEntry<RushDialog>(shoot, "entry-rush", book, book, services, clock, &form);
    ShootEntry<PassDialog>(shoot, "entry-pass", book, book, services, clock, &form);
    ShootEntry<KickOffDialog>(shoot, "entry-kick-off", book, book, services, clock, &form);
    ShootEntry<PuntDialog>(shoot, "entry-punt", book, book, services, clock, &form);
    ShootEntry<FieldGoalDialog>(shoot, "entry-field-goal", book, book, services, clock, &form);
    ShootEntry<PenaltyDialog>(shoot, "entry-offensive-penalty", book,
                              PenaltyDialog::Kind::kOffensive, book, services, clock, &form);
    ShootEntry<PenaltyDialog>(shoot, "entry-defensive-penalty", book,
                              PenaltyDialog::Kind::kDefensive, book, services, clock, &form);
    ShootDialog<BallOnDialog>(shoot, "ball-on", book, services, &form);
    ShootDialog<ToGoDialog>(shoot, "to-go", book, services, &form);
    ShootDialog<RecordTimeDialog>(shoot, "record-time", &form);
    // Edit Play on the second play, a pass, as the play list's Edit opens it.
    const Game& game = session.game()->game;
    if (game.plays.size() > 2) {
        book.play = game.plays[2];
        ShootDialog<EditPlayWindow>(shoot, "edit-play", book, services, &form);
    }
    ShootDialog<InsertPlayWindow>(shoot, "insert-play", services, &form);
}

}  // namespace

void ShootScoring(const ShootWindow& shoot, MainWindow& window, const QString& gameFile) {
    QTemporaryDir scratch;
    const QString copy = QDir(scratch.path()).filePath(QFileInfo(gameFile).fileName());
    if (!QFile::copy(gameFile, copy)) {
        return;
    }
    AppSession& session = window.session();
    const struct {
        const char* name;
        FormTemplate layout;
        int lastQuarter;
        bool indoor;
        bool dialogs;
    } shots[] = {
        {"scoring-form-quarter-1", FormTemplate::kFull, 0, false, true},
        {"scoring-form-quarter-4", FormTemplate::kFull, 3, false, false},
        {"scoring-form-compact-quarter-1", FormTemplate::kCompact, 0, false, false},
        {"scoring-form-compact-quarter-4", FormTemplate::kCompact, 3, false, false},
        {"scoring-form-indoor", FormTemplate::kFull, 1, true, false},
    };
    const bool indoor = session.leagueOptions().indoorField;
    for (const auto& shot : shots) {
        session.leagueOptions().indoorField = shot.indoor;
        session.OpenGame(GameAfter(gameFile, copy, shot.lastQuarter));
        {
            // Dropped rather than closed: closing would ask whether to save.
            auto form =
                std::make_unique<ScoringForm>(session, session.services(), shot.layout, &window);
            form->Start();
            shoot(*form, shot.name);
            if (shot.dialogs) {
                ShootDialogs(shoot, *form, session);
            }
        }
        session.CloseGame();
    }
    session.leagueOptions().indoorField = indoor;
}

}  // namespace tally::app
