// The scoring form on the sample game: what it shows as it opens, the template
// by screen height, the conversion captions, the right-click menu; Quit Game's
// three answers and a save that fails (the form stays open, nothing lost);
// every action in the journal before it shows, so a form that dies is
// recovered play for play, however often it dies and is recovered; a refused
// quick line writes nothing; a journal that cannot be begun or written is a
// standing warning; and Players > Modify Player while scoring.
#include <sys/resource.h>
#include <unistd.h>
#include <QBackingStore>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/scoring/scoring_form.h"
#include "app/shell/command_table.h"
#include "app/shell/main_window.h"
#include "core/log/journal.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/log/log_setup.h"
#include "core/model/game_file.h"
#include "core/reports/play_by_play_writer.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/modal_answerer.h"

namespace tally::app {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

ScorersLog SampleLog() {
    std::ifstream in(kExamples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    return ParseScorersLog(text.str());
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the paint events of the widgets it watches, and where the form was painted.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

struct FormFixture {
    testing::ProgramFolder folder;
    QVector<qsizetype> played;
    MainWindow window{folder.paths(), std::make_unique<testing::RecordingOutput>(&played)};
    testing::ScriptedPrompter prompter;
    testing::RecordingSound sound;
    DialogServices services{prompter, sound};
    QTemporaryDir games;
    std::string path = QDir(games.path()).filePath("sample.gam").toStdString();

    FormFixture() {
        std::filesystem::copy_file(kExamples / "sample-game.gam", path);
        Game game;
        Load(game, path);
        window.session().OpenGame(std::move(game));
    }
    Game& game() { return window.session().game()->game; }
    std::unique_ptr<ScoringForm> Open(ScoringForm::Template t = ScoringForm::Template::kFull) {
        auto form = std::make_unique<ScoringForm>(window.session(), services, t);
        form->Start();
        return form;
    }
};

class ScoringFormTest : public QObject {
    Q_OBJECT

  private slots:
    void opensOnTheSampleGame() {
        FormFixture f;
        auto form = f.Open();
        const Game& game = f.game();
        QCOMPARE(form->windowTitle(), QString("Brenmoor Ravens Versus Kestrel Bay Otters"));
        QCOMPARE(form->DisplayValue("score-home"), game.homeScore);
        QCOMPARE(form->DisplayValue("score-visitor"), game.visitorScore);
        const Scorebook& book = f.window.session().game()->book;
        QCOMPARE(form->DisplayValue("quarter"), book.state.quarter + 1);
        QCOMPARE(form->DisplayValue("down"), book.state.down + 1);
        QCOMPARE(form->DisplayValue("ball-on"), book.state.spot.yard);
        QCOMPARE(form->DisplayValue("to-go"), book.state.toGo);
        QCOMPARE(form->DisplayValue("time-outs-home"), TimeOutsLeft(book, Side::kHome));
        // The play list holds the play-by-play lines, the last one selected.
        const std::vector<std::string> lines = PlayByPlayLines(game, book.options());
        QCOMPARE(form->playList()->count(), static_cast<int>(lines.size()));
        for (int i = 0; i < form->playList()->count(); ++i)
            QCOMPARE(form->playList()->itemText(i).toStdString(),
                     lines[static_cast<std::size_t>(i)]);
        QCOMPARE(form->playList()->currentIndex(), form->playList()->count() - 1);
        QCOMPARE(form->contextMenu()->actions().size(), 7);  // five items, a rule, export
        QVERIFY(f.prompter.asked().empty());
    }

    void templateByScreenHeight() {
        QCOMPARE(ScoringForm::TemplateFor(599), ScoringForm::Template::kCompact);
        QCOMPARE(ScoringForm::TemplateFor(600), ScoringForm::Template::kFull);
    }

    void quitGameCancelNoAndYes() {
        {
            FormFixture f;
            auto form = f.Open();
            form->show();
            f.prompter.AnswerYesNoCancel(Answer::kCancel, "Save changes to game?");
            QVERIFY(!form->Quit());
            QVERIFY(form->isVisible());
            f.prompter.AnswerYesNoCancel(Answer::kNo, "Save changes to game?");
            QVERIFY(form->Quit());
            QVERIFY(!form->isVisible());
            QVERIFY(!std::filesystem::exists(JournalPath(f.path)));
        }
        {
            // A save that fails keeps the form open, on Quit Game and on the close box.
            FormFixture f;
            auto form = f.Open();
            form->show();
            f.game().path = "/nonexistent-folder/sample.gam";
            f.prompter.AnswerYesNoCancel(Answer::kYes, "Save changes to game?");
            QVERIFY(!form->Quit());
            QVERIFY(form->isVisible());
            f.prompter.AnswerYesNo(true, "Save changes to game?");
            form->close();
            QVERIFY(form->isVisible());
            // Both say why, as Save and Save As do.
            QCOMPARE(f.prompter.messages().size(), std::size_t(2));
            for (const std::string& message : f.prompter.messages()) {
                QVERIFY2(message.starts_with("The game file could not be written: ") &&
                             message.find("nonexistent-folder") != std::string::npos,
                         message.c_str());
            }
            f.prompter.AnswerYesNo(false, "Save changes to game?");
            form->close();
            QVERIFY(!form->isVisible());
        }
    }

    void aRenameWhileScoringShowsInThePlayListAndIsSaved() {
        FormFixture f;
        auto* form = new ScoringForm(f.window.session(), f.services, ScoringForm::Template::kFull,
                                     &f.window);
        form->Start();
        QStringList lines;
        for (int i = 0; i < form->playList()->count(); ++i)
            lines << form->playList()->itemText(i);
        // The first home player the recorded plays name.
        const std::vector<Player>& players = f.game().home.players();
        const auto named = std::find_if(players.begin(), players.end(), [&](const Player& p) {
            return lines.join('\n').contains(QString::fromStdString(p.name.str()));
        });
        QVERIFY(named != players.end());
        const int row = static_cast<int>(named - players.begin());
        const QString before = QString::fromStdString(named->name.str());

        testing::ModalAnswerer answerer;
        answerer.then("tally::app::ModifyPlayer", "rename a home player",
                      [row, before](QWidget* dialog) {
                          dialog->findChild<QListWidget*>("players")->setCurrentRow(row);
                          auto* name = dialog->findChild<QLineEdit*>("name");
                          QCOMPARE(name->text(), before);
                          name->setText("Zed Quillon");
                          qobject_cast<QDialog*>(dialog)->accept();
                      });
        f.window.RunCommand(Command::kModifyPlayer);
        QVERIFY(answerer.allAnswered());

        QStringList after;
        for (int i = 0; i < form->playList()->count(); ++i)
            after << form->playList()->itemText(i);
        QCOMPARE(after, lines.replaceInStrings(before, "Zed Quillon"));
        // The journal holds plays, not rosters: the change is on disk at once.
        Game saved;
        QVERIFY(Load(saved, f.path));
        QCOMPARE(QString::fromStdString(
                     saved.home.players().at(static_cast<std::size_t>(row)).name.str()),
                 QString("Zed Quillon"));
        // ... and the journal continues the file as saved, not the one before it.
        QVERIFY(InspectJournal(f.path).state != JournalState::kMismatch);
    }

    void everyActionIsInTheJournalBeforeItShows() {
        FormFixture f;
        const std::size_t plays = f.game().plays.size();
        auto form = f.Open();
        form->button("timeOutHome")->click();
        form->button("downUp")->click();
        QCOMPARE(f.game().plays.size(), plays + 1);
        // The form goes without a word (a crash): the journal has both actions.
        const Game live = f.game();
        form.reset();
        const Recovery recovery = RecoverJournal(f.path);
        QCOMPARE(recovery.actions, 3);  // start, the time-out, the down arrow
        QCOMPARE(recovery.replayed.game.plays.size(), plays + 1);
        QVERIFY(recovery.replayed.game.plays.back() == live.plays.back());
    }

    // The sample game's first quarter from the keyboard, on the quick-entry
    // line alone: the same plays as the log gives, and the journal replays to
    // them too. A refused line records nothing and stays for correction.
    void firstQuarterOnTheQuickEntryLine() {
        testing::ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played));
        std::ifstream in(kExamples / "sample-game.log");
        std::stringstream text;
        text << in.rdbuf();
        const ScorersLog log = ParseScorersLog(text.str());
        QTemporaryDir games;
        Game game = SetUpLoggedGame(log, kExamples);
        const std::string path = QDir(games.path()).filePath("quick.gam").toStdString();
        QVERIFY(Save(game, path));
        window.session().OpenGame(std::move(game));
        testing::ScriptedPrompter prompter;
        testing::RecordingSound sound;
        DialogServices services{prompter, sound};
        testing::ModalAnswerer answerer;
        // The form opens on a new game: who kicks off, then the kick off's dialog,
        // which the scorer closes to type the kick off instead.
        prompter.AnswerChooseTeam(TeamChoice::kVisitor);
        answerer.rejectDialog("tally::app::KickOffDialog");
        ScoringForm form(window.session(), services, ScoringForm::Template::kFull);
        form.Start();
        QVERIFY(answerer.allAnswered());

        std::size_t actions = 1;  // start
        for (; actions < log.actions.size(); ++actions) {
            const LogLine& line = log.actions[actions];
            const std::string typed =
                line.text == "rush rusher=6 yards=4 type=middle-rush tackler=68"
                    ? "r 6 +4 type=middle-rush t68"
                    : line.text;
            form.quickEntry()->setText(QString::fromStdString(typed));
            QVERIFY2(form.EnterQuickLine(), qPrintable(form.status()->text()));
            QVERIFY(form.quickEntry()->text().isEmpty());
            if (line.verb == "quarter")
                break;
        }
        ScorersLog quarter = log;
        quarter.actions.resize(actions + 1);
        const Game logged = ReplayScorersLog(quarter, kExamples).game;
        const Game& scored = window.session().game()->game;
        QCOMPARE(scored.plays.size(), logged.plays.size());
        for (std::size_t i = 0; i < scored.plays.size(); ++i)
            QVERIFY2(scored.plays[i] == logged.plays[i], qPrintable(QString::number(i + 1)));
        const Recovery recovery = RecoverJournal(path);
        QCOMPARE(recovery.replayed.game.plays.size(), logged.plays.size());
        QVERIFY(!recovery.stopped);

        const std::size_t before = scored.plays.size();
        form.quickEntry()->setText("pa 999 +5");
        QVERIFY(!form.EnterQuickLine());
        QCOMPARE(form.quickEntry()->text(), QString("pa 999 +5"));
        QCOMPARE(form.status()->text(),
                 QString("number 999 cannot be typed; name the player instead"));
        QCOMPARE(window.session().game()->game.plays.size(), before);
        prompter.AnswerYesNo(false, "Save changes to game?");
        form.close();
    }

    // Kill, recover, enter, kill, recover...: the form and the game in memory
    // are abandoned as a kill leaves them, at random moments (after a random
    // number of lines, or at the game setup a recovery opens); every next
    // start brings back every line acknowledged so far, for the right team.
    void everyKillAndRecoveryKeepsEveryAcknowledgedPlay() {
        testing::ProgramFolder folder;
        QVector<qsizetype> played;
        testing::ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played),
                          &prompter);
        const ScorersLog log = SampleLog();
        const std::string path = folder.path("loop.gam").toStdString();
        {
            Game game = SetUpLoggedGame(log, kExamples);
            QVERIFY(Save(game, path));
        }
        // The first quarter: lines that open no dialog of their own.
        std::size_t end = 1;
        while (log.actions[end].verb != "quarter")
            ++end;
        testing::ModalAnswerer answerer;
        const auto editGame = [&](bool first = false) {
            answerer.acceptFileDialog(QString::fromStdString(path));
            answerer.pressButton("tally::app::GameEdit", "startGame");
            if (first) {
                // Who kicks off, and the kick off typed, not entered.
                prompter.AnswerChooseTeam(TeamChoice::kVisitor);
                answerer.rejectDialog("tally::app::KickOffDialog");
            }
            window.RunCommand(Command::kEditGame);
        };
        editGame(true);
        std::mt19937 random(20261225);
        std::size_t typed = 1;  // actions of the log acknowledged, start on
        int sinceSave = 1;      // journal actions after its start: the kick off closed
        int kills = 0;
        while (typed < end) {
            ScoringForm* form = window.findChild<ScoringForm*>("scoringForm");
            QVERIFY(form != nullptr);
            const int lines = std::uniform_int_distribution<int>(typed == 1 ? 1 : 0, 4)(random);
            for (int i = 0; i < lines && typed < end; ++i, ++typed, ++sinceSave) {
                form->quickEntry()->setText(QString::fromStdString(log.actions[typed].text));
                QVERIFY2(form->EnterQuickLine(), qPrintable(form->status()->text()));
            }
            // The kill: nothing in memory survives, only the files.
            delete form;
            window.session().CloseGame();
            ++kills;
            const bool killedAtSetup = std::uniform_int_distribution<int>(0, 3)(random) == 0;
            if (sinceSave > 0) {
                const std::string count = sinceSave == 1 ? std::string("1 action")
                                                         : std::to_string(sinceSave) + " actions";
                prompter.AnswerYesNo(true, "This game has " + count +
                                               " entered after it was last saved. Recover them?");
                if (killedAtSetup)
                    answerer.rejectDialog("tally::app::GameEdit");
                else
                    answerer.pressButton("tally::app::GameEdit", "startGame");
                OfferRecoveryAtStart(window.session());
            }
            // Nothing to recover, or the setup killed: the scorer opens the game.
            if (sinceSave == 0 || killedAtSetup) {
                window.session().CloseGame();
                editGame();
            }
            sinceSave = 0;
            QVERIFY(answerer.allAnswered());
            prompter.VerifyDone();
            ScorersLog acknowledged = log;
            acknowledged.actions.resize(typed);
            const Game expected = ReplayScorersLog(acknowledged, kExamples).game;
            const Game& recovered = window.session().game()->game;
            QCOMPARE(recovered.plays.size(), expected.plays.size());
            for (std::size_t i = 0; i < expected.plays.size(); ++i)
                QVERIFY2(recovered.plays[i] == expected.plays[i],
                         qPrintable(QString::number(i + 1)));
        }
        QVERIFY(kills > 5);
        prompter.AnswerYesNo(false, "Save changes to game?");
        window.findChild<ScoringForm*>("scoringForm")->close();
    }

    // The lines refused after their play was recorded: neither the
    // game, nor the situation, nor the journal changes; the line stays.
    // After a play the form repaints its field and football; a button that did
    // not change is not painted again.
    void aPlayRepaintsTheFieldNotTheUnchangedButtons() {
        FormFixture f;
        auto form = f.Open();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        PaintCounter onForm, onButton;
        form->installEventFilter(&onForm);
        form->findChild<QPushButton*>("editPlay")->installEventFilter(&onButton);
        form->quickEntry()->setText("time-out home");
        QVERIFY(form->EnterQuickLine());
        QTRY_VERIFY(onForm.paints > 0);
        QCoreApplication::processEvents();
        QCOMPARE(onButton.paints, 0);
        const QRect button = form->findChild<QPushButton*>("editPlay")->geometry();
        QVERIFY(!onForm.painted.intersects(button));
        // What the screen shows is what a whole new paint of the form gives.
        QPaintDevice* store = form->backingStore()->paintDevice();
        QCOMPARE(store->devType(), int(QInternal::Image));
        const QImage shown = static_cast<QImage*>(store)->copy(form->rect());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 form->grab().toImage().convertToFormat(QImage::Format_RGB32));
        f.prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    void aRefusedQuickLineWritesNothing() {
        FormFixture f;
        auto form = f.Open();
        form->quickEntry()->setText("time-out home");
        QVERIFY(form->EnterQuickLine());
        for (const char* line : {"pa 83 +13 t64 fd", "r 6 +4 t68 clock=14:30",
                                 "quarter up kicking=home", "insert before 4"}) {
            const std::string journal = FileText(JournalPath(f.path).string());
            const std::vector<std::uint8_t> game = EncodeGame(f.game());
            const GameState state = f.window.session().game()->book.state;
            form->quickEntry()->setText(line);
            QVERIFY2(!form->EnterQuickLine(), line);
            QCOMPARE(form->quickEntry()->text(), QString(line));
            QVERIFY2(FileText(JournalPath(f.path).string()) == journal, line);
            QVERIFY2(EncodeGame(f.game()) == game, line);
            QVERIFY2(f.window.session().game()->book.state == state, line);
        }
        f.prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    // The status line beside the quick-entry line: a number nobody on the
    // roster wears is recorded and said; the next line recorded, the verbs.
    void theStatusLineSaysAStrangerThenHintsTheVerbs() {
        FormFixture f;
        auto form = f.Open();
        const Team& offense = f.game().TeamOf(f.window.session().game()->book.state.offense());
        int stranger = 1;
        while (std::any_of(offense.players().begin(), offense.players().end(),
                           [&](const Player& p) { return p.number == stranger; }))
            ++stranger;
        form->quickEntry()->setText(QString("r %1 +2").arg(stranger));
        QVERIFY2(form->EnterQuickLine(), qPrintable(form->status()->text()));
        QCOMPARE(form->status()->text(), QString("#%1 is not on the %2' roster")
                                             .arg(stranger)
                                             .arg(QString::fromStdString(offense.name.str())));
        form->quickEntry()->setText("time-out home");
        QVERIFY(form->EnterQuickLine());
        QVERIFY2(form->status()->text().startsWith("r rush, pa pass"),
                 qPrintable(form->status()->text()));
        f.prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    // What a save said stays in the status line when the typing comes back to
    // the quick-entry line from the menu or a file dialog; typing brings the
    // hints back.
    void aSavesWordStaysUntilTheScorerTypes() {
        FormFixture f;
        auto form = f.Open();
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->quickEntry()->setFocus();
        QVERIFY(form->status()->text().startsWith("r rush, pa pass"));
        QVERIFY(form->SaveTo(f.path));
        const QString saved = "Saved " + QFileInfo(QString::fromStdString(f.path)).fileName();
        QCOMPARE(form->status()->text(), saved);
        QWidget elsewhere;  // the main window's menu, the Save As dialog
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->quickEntry());
        QCOMPARE(form->status()->text(), saved);
        QTest::keyClicks(form->quickEntry(), "r");
        QVERIFY(form->status()->text() != saved);
        f.prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    // A full disc, as a file-size limit makes one: the warning stays over the
    // plays entered until the journal holds them all again.
    void aJournalThatCannotBeWrittenIsAStandingWarning() {
        FormFixture f;
        auto form = f.Open();
        QVERIFY(form->journalWarning()->isHidden());
        const std::size_t plays = f.game().plays.size();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit full = saved;
        full.rlim_cur = FileText(JournalPath(f.path).string()).size() + 20;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        for (int i = 0; i < 4; ++i) {
            form->quickEntry()->setText(i % 2 == 0 ? "time-out home" : "time-out visitor");
            QVERIFY(form->EnterQuickLine());
        }
        const QString warning = form->journalWarning()->text();
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        std::signal(SIGXFSZ, SIG_DFL);
        QVERIFY(!form->journalWarning()->isHidden());
        QVERIFY2(warning.startsWith("The journal could not be written: "), qPrintable(warning));
        QVERIFY2(warning.contains("lines are not in it yet"), qPrintable(warning));
        QVERIFY(FileText(JournalPath(f.path).string()).ends_with("\n"));
        // Room again: the next action writes what waited, and the warning goes.
        form->quickEntry()->setText("down up");
        QVERIFY(form->EnterQuickLine());
        QVERIFY(form->journalWarning()->isHidden());
        const Recovery recovery = RecoverJournal(f.path);
        QVERIFY(!recovery.stopped);
        QCOMPARE(recovery.actions, 6);  // start, four time-outs, the down arrow
        QCOMPARE(recovery.replayed.game.plays.size(), plays + 4);
        f.prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    // No journal can be begun beside the file: a box says so once and offers
    // Save As; the warning stays on the form until a journal is begun.
    void aJournalThatCannotBeBegunIsToldOnceAndSaveAsOffered() {
        struct Case {
            const char* name;
            bool readOnlyFolder;  // else a folder stands where the journal goes
            bool saveAs;
        };
        for (const Case& c : {Case{"a folder in the journal's place, Save As", false, true},
                              Case{"a folder in the journal's place, No", false, false},
                              Case{"a read-only folder, Save As", true, true}}) {
            if (c.readOnlyFolder && ::geteuid() == 0) {
                qInfo("%s: skipped as root, whose writes a folder's mode does not stop", c.name);
                continue;
            }
            FormFixture f;
            const QString games =
                QString::fromStdString(std::filesystem::path(f.path).parent_path());
            if (c.readOnlyFolder)
                std::filesystem::permissions(games.toStdString(), std::filesystem::perms(0555));
            else
                std::filesystem::create_directory(JournalPath(f.path));
            QTemporaryDir elsewhere;
            const QString other = QDir(elsewhere.path()).filePath("moved.gam");
            f.prompter.AnswerYesNo(c.saveAs);
            testing::ModalAnswerer answerer;
            if (c.saveAs)
                answerer.acceptFileDialog(other);
            auto form = f.Open();
            QVERIFY(answerer.allAnswered());
            QCOMPARE(f.prompter.asked().back().title, std::string("Journal"));
            QVERIFY(f.prompter.asked().back().text.starts_with(
                "The journal of this game cannot be begun beside its file: "));
            form->quickEntry()->setText("time-out home");
            QVERIFY(form->EnterQuickLine());  // no second box
            QCOMPARE(form->journalWarning()->isHidden(), c.saveAs);
            if (c.saveAs) {
                QCOMPARE(f.game().path, other.toStdString());
                QCOMPARE(RecoverJournal(other.toStdString()).actions, 2);  // start, the time-out
            } else {
                QVERIFY(form->journalWarning()->text().startsWith("No journal: "));
            }
            if (c.readOnlyFolder)
                std::filesystem::permissions(games.toStdString(), std::filesystem::perms(0755));
            f.prompter.AnswerYesNo(false, "Save changes to game?");
            form->close();
        }
    }

    // A crash while scoring: at the next start the game is offered for
    // recovery; No keeps the journal aside and opens the saved game.
    void theNextStartOffersTheJournalACrashLeft() {
        testing::ProgramFolder folder;
        QVector<qsizetype> played;
        testing::ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played),
                          &prompter);
        const std::string path = folder.path("crashed.gam").toStdString();
        std::filesystem::copy_file(kExamples / "sample-game.gam", path);
        {
            JournalWriter journal;
            QVERIFY(journal.Start(path, LeagueOptions{}));
            QVERIFY(journal.Append("start"));
            QVERIFY(journal.Append("time-out home"));
            QVERIFY(journal.Append("time-out visitor"));
        }
        folder.write("scoring-game.txt", QByteArray::fromStdString(path));
        prompter.AnswerYesNo(false,
                             "This game has 2 actions entered after it was last saved. "
                             "Recover them?");
        testing::ModalAnswerer answerer;
        answerer.rejectDialog("tally::app::GameEdit");
        OfferRecoveryAtStart(window.session());
        QVERIFY(answerer.allAnswered());
        QVERIFY(!std::filesystem::exists(JournalPath(path)));
        QVERIFY(folder.read("scoring-game.txt").isEmpty());
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::ScoringFormTest)
#include "scoring_form_test.moc"
