// The File > Game and Players commands: new and edited games, saving the game
// being scored, adding and modifying its players. See command_table.h for
// adding one.
//
// Design note: the scoring form is a window of its own (a child window of the
// main window, deleted when it closes), so that the menu's "in progress"
// commands and the statistics windows stay usable while a game is scored.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/scoring/scoring_form.h"
#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "app/setup/add_player.h"
#include "app/setup/game_edit.h"
#include "app/setup/modify_player.h"
#include "app/shell/chosen_game.h"
#include "app/shell/command_table.h"
#include "app/shell/team_commands.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/show_refusal.h"
#include "core/log/journal.h"
#include "core/log/log_error.h"
#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/game_save.h"
#include "core/reports/game_xml.h"

namespace tally::app {
namespace {

const QString kGameFilter = "Game Files (*.gam)";
constexpr const char* kExportXmlTitle = "Export Game as XML";

ScoringForm* OpenForm(AppSession& session) {
    return session.window().findChild<ScoringForm*>("scoringForm");
}

// Beside the settings file while a game is scored: the game's path, so that
// the next start finds the journal a crash left. Gone once the form closes.
QString ScoringMarker(const AppSession& session) {
    const QString settings = session.paths().settingsFile;
    return settings.isEmpty() ? QString() : QFileInfo(settings).dir().filePath("scoring-game.txt");
}

// Scoring a game: the game becomes the one in progress and the form opens.
void ScoreGame(AppSession& session, Game game) {
    session.OpenGame(std::move(game));
    const QScreen* screen = session.window().screen();
    const int height = screen != nullptr ? screen->size().height() : 768;
    auto* form = new ScoringForm(session, session.services(), ScoringForm::TemplateFor(height),
                                 &session.window());
    form->setAttribute(Qt::WA_DeleteOnClose);
    const QString marker = ScoringMarker(session);
    if (!marker.isEmpty()) {
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QString::fromStdString(session.game()->game.path).toUtf8());
    }
    // Its questions stand over the form, so the main window never comes over it.
    session.SetFrontWindow(form);
    QObject::connect(form, &ScoringForm::closed, &session, [&session, marker] {
        session.SetFrontWindow(nullptr);
        if (!marker.isEmpty())
            QFile::remove(marker);
        session.CloseGame();
    });
    form->show();
    form->Start();
}

// The game file written, or the scorer told why not: a game is never scored
// on a file that does not exist. The game is then that file's, which its
// journal and every later save go to.
bool WriteNewGame(AppSession& session, Game& game, const std::string& path) {
    if (const std::optional<Refusal> refused = SaveGameFile(game, path, "New Game")) {
        ShowRefusal(session.prompter(), *refused);
        return false;
    }
    game.path = path;
    return true;
}

void NewGame(AppSession& session) {
    Game game = Game::New(Today());
    GameEdit setup(session.services(), game, &session.window());
    // OK and Start Game both ask for the file while the setup is still open: a
    // folder that refuses it, or a cancelled file dialog, loses nothing typed.
    setup.SetAcceptStep([&](int) {
        const QString path = AskSaveFile(&setup, kGameFilter, "gam", &session.places());
        return !path.isEmpty() && WriteNewGame(session, game, path.toStdString());
    });
    // Only Start Game goes on to scoring.
    if (setup.exec() == result::kStartGame)
        ScoreGame(session, std::move(game));
}

// What the journal beside the file says, asked before the game opens: the
// actions entered after the last save put back, or kept aside. Recovered
// actions go to the game file at once and a new journal begins from it, so a
// second crash finds them in the file; the old journal stays until that save
// has succeeded. False when the game is not to be opened.
bool OfferRecovery(AppSession& session, Game& game, const std::string& path, JournalCheck check) {
    Prompter& prompter = session.prompter();
    if (check.state == JournalState::kMismatch || check.state == JournalState::kUnreadable) {
        std::filesystem::path aside;
        const FileResult setAside = SetJournalAside(path, &aside);
        prompter.ShowMessage(NotAppliedMessage(check, setAside, aside), "Journal",
                             MessageIcon::kWarning);
        return true;
    }
    if (check.state != JournalState::kRecoverable)
        return true;
    const std::string count =
        check.actions == 1 ? "1 action" : std::to_string(check.actions) + " actions";
    if (!prompter.AskYesNo(
            "This game has " + count + " entered after it was last saved. Recover them?",
            "Recover Game?", MessageIcon::kQuestion)) {
        SetJournalAside(path);
        return true;
    }
    Recovery& recovery = *check.recovery;
    if (FileResult r = Save(recovery.replayed.game, path); !r) {
        prompter.ShowMessage("The recovered game could not be saved: " + r.reason +
                                 "\nIts journal is kept and offered again.",
                             "Journal", MessageIcon::kWarning);
        return false;
    }
    // The old journal now names a file replaced: a new one continues the saved game.
    JournalWriter().Start(path, recovery.replayed.options);
    // The game as its file holds it, which is what the next journal replays onto.
    if (!Load(game, path))
        game = std::move(recovery.replayed.game);
    if (const auto note = StoppedNote(recovery))
        prompter.ShowMessage(*note, "Journal", MessageIcon::kWarning);
    return true;
}

void EditGameFile(AppSession& session, const QString& path,
                  std::optional<JournalCheck> check = std::nullopt) {
    Game game = Game::New(Today());
    if (!Load(game, path.toStdString()))
        session.prompter().ShowMessage("Can't load game !", "File corrupt ?");
    if (!OfferRecovery(session, game, path.toStdString(),
                       check ? std::move(*check) : InspectJournal(path.toStdString())))
        return;
    GameEdit setup(session.services(), game, &session.window());
    // OK writes the edited information back to the game's own file; so does
    // Start Game, as the journal continues the file as it is on disk. The
    // setup stays open when it cannot.
    setup.SetAcceptStep([&](int) { return WriteNewGame(session, game, game.path); });
    if (setup.exec() == result::kStartGame)
        ScoreGame(session, std::move(game));
}

void EditGame(AppSession& session) {
    const QString path = AskOpenFile(&session.window(), kGameFilter, "gam", &session.places());
    if (!path.isEmpty())
        EditGameFile(session, path);
}

void SaveGame(AppSession& session) {
    if (ScoringForm* form = OpenForm(session))
        form->SaveTo(session.game()->game.path);
}

void SaveGameAs(AppSession& session) {
    ScoringForm* form = OpenForm(session);
    if (form == nullptr)
        return;
    const QString path = AskSaveFile(form, kGameFilter, "gam", &session.places());
    if (!path.isEmpty())
        form->SaveTo(path.toStdString());
}

// Add Player and Modify Player change the rosters of the game being scored.
// The journal records plays, not rosters, so a change is saved at once: a
// crash afterwards never replays plays that name a player the file lacks.
template <typename Dialog>
void ChangePlayers(AppSession& session) {
    ScoredGame* scored = session.game();
    if (scored == nullptr)
        return;
    ScoringForm* form = OpenForm(session);
    QWidget* parent = form != nullptr ? static_cast<QWidget*>(form) : &session.window();
    Dialog dialog(scored->game, session.services(), parent);
    if (dialog.exec() != result::kOk || form == nullptr)
        return;
    form->SaveTo(scored->game.path);
    form->scoring().Changed();
}

// File > Game > Export Game as XML (122): the game being scored, or a game
// file chosen now, as the XML game file offices exchange.
void ExportGameXml(AppSession& session) {
    std::optional<Game> read;
    const Game* game = ScoredOrChosenGame(session, read);
    if (game == nullptr) {
        return;
    }
    const QString out =
        AskSaveFile(&session.window(), "XML Game Files (*.xml)", "xml", &session.places());
    if (out.isEmpty()) {
        return;
    }
    if (ReplaceVerdict verdict = CheckReplaceable(out.toStdString(), FileKind::kOther);
        !verdict.allowed) {
        session.prompter().ShowMessage(verdict.reason, kExportXmlTitle, MessageIcon::kWarning);
        return;
    }
    const std::string xml = GameXml(*game, session.leagueOptions());
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size());
    if (const FileResult written = ReplaceFile(out.toStdString(), bytes); !written) {
        session.prompter().ShowMessage("Can't write " + out.toStdString() + ": " + written.reason,
                                       kExportXmlTitle, MessageIcon::kWarning);
    }
}

const std::vector<CommandHandlerRow> kRows = {
    {Command::kNewGame, NewGame},
    {Command::kEditGame, EditGame},
    {Command::kSaveGame, SaveGame},
    {Command::kSaveGameAs, SaveGameAs},
    {Command::kExportGameXml, ExportGameXml},
    {Command::kAddPlayer, ChangePlayers<AddPlayer>},
    {Command::kModifyPlayer, ChangePlayers<ModifyPlayer>},
};

}  // namespace

std::span<const CommandHandlerRow> GameCommandHandlers() {
    return kRows;
}

void OfferRecoveryAtStart(AppSession& session) {
    const QString marker = ScoringMarker(session);
    QFile file(marker);
    if (marker.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString path = QString::fromUtf8(file.readAll());
    file.close();
    QFile::remove(marker);
    // Only a journal that still matches its file and holds actions is offered;
    // Edit game asks the question and does the rest.
    JournalCheck check = InspectJournal(path.toStdString());
    if (check.state == JournalState::kRecoverable || check.state == JournalState::kMismatch)
        EditGameFile(session, path, std::move(check));
}

void OpenFileAtStart(AppSession& session, const QString& path) {
    // What the file holds decides; its name only when it holds neither, so a
    // missing or damaged file is reported as Edit team or Edit game reports it.
    const FileKind kind = KindOfFile(path.toStdString());
    if (kind == FileKind::kTeam ||
        (kind != FileKind::kGame && path.endsWith(".tem", Qt::CaseInsensitive))) {
        EditTeamFile(&session.window(), session.services(), path);
    } else if (!session.gameInProgress()) {
        EditGameFile(session, path);
    }
}

}  // namespace tally::app
