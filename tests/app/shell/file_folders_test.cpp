// Where the file dialogs open: the user's documents folder the first time (not
// the program's folder, which is the current one here), then the folder last
// used for the same kind of file, in this run and the next; and Save, Save As
// and every Export say in the status line what they wrote.
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/reports/game_summary_window.h"
#include "app/session/shared_printer.h"
#include "core/model/game_file.h"
#include "core/settings/remembered_places.h"
#include "shell/scripted_program.h"
#include "support/examples.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ExamplePath;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;

namespace {

// A home of its own with a Documents folder, so that "the documents folder" is
// one the test knows.
class Home {
  public:
    Home() : previousHome_(qgetenv("HOME")) {
        qputenv("HOME", dir_.path().toUtf8());
        QDir(dir_.path()).mkpath("Documents");
    }
    ~Home() { qputenv("HOME", previousHome_); }
    QString documents() const { return QDir(dir_.path()).filePath("Documents"); }
    // A folder of the home holding a copy of the example `name`.
    QString folderWith(const QString& folder, const char* name) const {
        QDir(dir_.path()).mkpath(folder);
        const QString copy = QDir(QDir(dir_.path()).filePath(folder)).filePath(name);
        QFile::copy(ExamplePath(name), copy);
        return copy;
    }

  private:
    QTemporaryDir dir_;
    QByteArray previousHome_;
};

using Program = tally::testing::ScriptedProgram;

// Queues a Cancel for the next file dialog, noting the folder it opened on.
void CancelFileDialog(ModalAnswerer& answerer, QString* startedIn) {
    answerer.then("QFileDialog", "note the folder, cancel", [startedIn](QWidget* w) {
        *startedIn = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        static_cast<QDialog*>(w)->reject();
    });
}

}  // namespace

class FileFoldersTest : public QObject {
    Q_OBJECT

  private slots:
    // The file dialogs keep their history in a settings file whose folder Qt
    // takes once per process: one folder for the whole run, so no Home's
    // folder is written again after it was removed.
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void eachKindStartsWhereItsLastFileWasChosen() {
        Home home;
        ProgramFolder folder;
        Program program(folder);
        const QString team = home.folderWith("Teams", "kestrel-bay-otters.tem");
        QString first, again, picture, gone;
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(team, &first).rejectDialog("tally::app::TeamEdit");
            CancelFileDialog(answerer, &again);
            CancelFileDialog(answerer, &picture);
            program.window.RunCommand(Command::kEditTeam);
            program.window.RunCommand(Command::kEditTeam);
            program.window.RunCommand(Command::kChangeWallpaper);
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(first, home.documents());
        QVERIFY(first != QDir::currentPath());
        QCOMPARE(again, QFileInfo(team).absolutePath());
        QCOMPARE(picture, home.documents());  // another kind of file

        // A folder that is gone is not offered.
        QVERIFY(QDir(QFileInfo(team).absolutePath()).removeRecursively());
        {
            ModalAnswerer answerer;
            CancelFileDialog(answerer, &gone);
            program.window.RunCommand(Command::kEditTeam);
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(gone, home.documents());
    }

    void theLastFoldersOutliveTheProgram() {
        Home home;
        ProgramFolder folder;
        const QString game = home.folderWith("Season", "sample-game.gam");
        {
            Program program(folder);
            ModalAnswerer answerer;
            answerer.acceptFileDialog(game).rejectDialog("tally::app::GameEdit");
            program.window.RunCommand(Command::kEditGame);
            QVERIFY(answerer.allAnswered());
            QVERIFY(program.window.close());
        }
        RememberedPlaces stored;
        QVERIFY(ReadPlacesFile(folder.path(kPlacesFileName).toStdString(), stored));
        QCOMPARE(QString::fromStdString(stored.Folder("gam").value_or("")),
                 QFileInfo(game).absolutePath());

        Program next(folder);
        QString startedIn;
        ModalAnswerer answerer;
        CancelFileDialog(answerer, &startedIn);
        next.window.RunCommand(Command::kEditGame);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(startedIn, QFileInfo(game).absolutePath());
    }

    void theScoringFormSaysWhatSaveAndExportWrote() {
        Home home;
        ProgramFolder folder;
        Program program(folder);
        const QString game = home.folderWith("Season", "sample-game.gam");
        ScoringForm* form = program.StartGame(game);
        QVERIFY(form != nullptr);
        program.window.RunCommand(Command::kSaveGame);
        QCOMPARE(form->status()->text(), "Saved sample-game.gam");

        const QString copy = QDir(QFileInfo(game).absolutePath()).filePath("copy.gam");
        const QString plays = QDir(home.documents()).filePath("plays.txt");
        QString saveAsIn, exportIn;
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(copy, &saveAsIn);
            program.window.RunCommand(Command::kSaveGameAs);
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(saveAsIn, QFileInfo(game).absolutePath());  // where the game came from
        QCOMPARE(form->status()->text(), "Saved copy.gam");
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(plays, &exportIn);
            form->contextMenu()->actions().last()->trigger();
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(exportIn, home.documents());
        QVERIFY(QFileInfo::exists(plays));
        QCOMPARE(form->status()->text(), "Wrote plays.txt");
        program.prompter.AnswerYesNo(false);
        QVERIFY(form->close());
    }

    void thePdfPromptStartsWhereTheLastPdfWent() {
        Home home;
        QDir(home.documents()).mkpath("Printouts");
        const QString pdf = QDir(home.documents()).filePath("Printouts/summary.pdf");
        RememberedPlaces places;
        QString first, second;
        {
            QPrinter printer;
            ReportPrinter reports(printer, &places);
            ModalAnswerer answerer;
            answerer.acceptFileDialog(pdf, &first);
            QCOMPARE(reports.NextPdfPath(nullptr), pdf);
            QVERIFY(answerer.allAnswered());
        }
        {
            // Another run of the program asks again, where the last one went.
            QPrinter printer;
            ReportPrinter reports(printer, &places);
            ModalAnswerer answerer;
            CancelFileDialog(answerer, &second);
            QCOMPARE(reports.NextPdfPath(nullptr), QString());
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(first, home.documents());
        QCOMPARE(second, QFileInfo(pdf).absolutePath());
    }

    void exportSaysWhatItWroteAndStartsThereNextTime() {
        Home home;
        ProgramFolder folder;
        Program program(folder);
        Game game = Game::New();
        QVERIFY(Load(game, ExamplePath("sample-game.gam").toStdString()).ok());
        GameSummaryWindow window(program.window.session(), game);
        auto* status = window.findChild<QLabel*>("exportStatus");
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(), QString());

        QDir(home.documents()).mkpath("Reports");
        const QString out = QDir(home.documents()).filePath("Reports/summary.txt");
        QString first, second;
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(out, &first);
            ModalAnswerer::findButton(&window, "Export")->click();
            QVERIFY(answerer.allAnswered());
        }
        QVERIFY(QFileInfo::exists(out));
        QCOMPARE(first, home.documents());
        QCOMPARE(status->text(), "Wrote summary.txt");
        QCOMPARE(status->toolTip(), out);
        {
            ModalAnswerer answerer;
            CancelFileDialog(answerer, &second);
            ModalAnswerer::findButton(&window, "Export")->click();
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(second, QFileInfo(out).absolutePath());
    }

  private:
    QTemporaryDir config_;
};

QTEST_MAIN(FileFoldersTest)
#include "file_folders_test.moc"
