// The game selection dialog over a folder of game files: its listing and
// folders, the chosen games and teams, its refusals and limit, and the
// statistics of saved games it leads to, a damaged game named afterwards.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "app/reports/stat_files_dialog.h"
#include "app/reports/team_stat_window.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/reports/figures_panel.h"
#include "core/stats/team_versus_opponents.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;
using tally::testing::ScriptedPrompter;

namespace {

// Builds folders of game files from the bytes of one sample game and drives the game chooser over
// them through its methods and child widgets. Season lays out the files, Fixture supplies the
// prompter and sound that the dialog takes as its services, and Rows and Items turn lists and
// combo boxes into string lists to compare. Refusals are read from the prompter's recorded
// messages. The last test takes the whole path instead, from the command through the chooser to
// the statistics window, with a modal answerer acting inside each.
QByteArray SampleBytes() {
    QFile file(QDir(TALLYFOLD_SOURCE_DIR).filePath("examples/sample-game.gam"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The folder must exist already, since opening a file does not create it. The file is closed when
// the function ends, so its bytes can be read by the next statement.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

QStringList Items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        out << box->itemText(i);
    }
    return out;
}

// A season folder: two games, a folder holding a third, a game cut short in
// its plays, and a file that is not a game.
struct Season {
    // The folder is deleted together with the Season, so a Season has to outlive the dialog that
    // lists it.
    QTemporaryDir dir;
    Season() {
        const QByteArray game = SampleBytes();
        // b.gam is written before a.gam, yet the tests expect a.gam first, so the listing cannot
        // simply follow the order of creation.
        Write(path("b.gam"), game);
        Write(path("a.gam"), game);
        // 400 bytes reach past the 284 that stopsAtTheGameLimit uses as a header, so the teams can
        // be read while the plays break off.
        Write(path("cut.gam"), game.left(400));
        Write(path("notes.txt"), "not a game");
        QDir(dir.path()).mkdir("week2");
        Write(path("week2/c.gam"), game);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

// services is built from the two members above it, so it has to stay declared after them.
struct Fixture {
    ScriptedPrompter prompter;
    tally::testing::RecordingSound sound;
    DialogServices services{prompter, sound};
};

}  // namespace

class StatFilesDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void listsFoldersAndGamesAndEntersFolders() {
        Season season;
        Fixture f;
        StatFilesDialog dialog(f.services, season.dir.path());
        auto* files = dialog.findChild<QListWidget*>("files");
        auto* teams = dialog.findChild<QLabel*>("teamsUnderCursor");
        // The parent and the folders come first, in brackets, then the games; notes.txt is left
        // out. This order fixes the row numbers used in these tests: 1 is week2 and 2 is a.gam.
        QCOMPARE(Rows(files), QStringList({"[..]", "[week2]", "a.gam", "b.gam", "cut.gam"}));

        GameHeader header;
        QVERIFY(ReadGameHeader(season.path("a.gam").toStdString(), header));
        files->setCurrentRow(2);
        QCOMPARE(teams->text(), QString::fromStdString(header.visitorName.str() + "\nvs\n" +
                                                       header.homeName.str()));

        files->setCurrentRow(1);
        dialog.Open();
        QCOMPARE(Rows(files), QStringList({"[..]", "c.gam"}));
        files->setCurrentRow(0);
        dialog.Open();
        // Going in and up again must give the season folder's own path, not one that ends in
        // "week2/..".
        QCOMPARE(dialog.folder(), QDir(season.dir.path()).absolutePath());
    }

    void choosesGamesAndTeams() {
        Season season;
        Fixture f;
        StatFilesDialog dialog(f.services, season.dir.path());
        auto* files = dialog.findChild<QListWidget*>("files");
        auto* chosen = dialog.findChild<QListWidget*>("chosenGames");
        auto* team = dialog.findChild<QComboBox*>("teamToAnalyze");

        files->setCurrentRow(2);
        dialog.SelectGame();
        dialog.SelectGame();  // the same file is listed once
        QCOMPARE(Rows(chosen), QStringList({season.path("a.gam")}));
        GameHeader header;
        QVERIFY(ReadGameHeader(season.path("a.gam").toStdString(), header));
        // The home team comes first here, the reverse of the label under the cursor, which names
        // the visitor first.
        QCOMPARE(Items(team), QStringList({QString::fromStdString(header.homeName.str()),
                                           QString::fromStdString(header.visitorName.str())}));

        // a.gam is already chosen and must not be added again, and the folder rows are passed
        // over, so the list grows from one game to three.
        dialog.SelectAll();
        // The game cut short in its plays still has a readable header.
        QCOMPARE(Rows(chosen),
                 QStringList({season.path("a.gam"), season.path("b.gam"), season.path("cut.gam")}));
        QCOMPARE(team->count(), 2);

        chosen->setCurrentRow(0);
        dialog.RemoveGame();
        QCOMPARE(Rows(chosen), QStringList({season.path("b.gam"), season.path("cut.gam")}));
        QCOMPARE(team->count(), 2);  // both teams still play in the others
    }

    void refusesWithoutGamesOrTeam() {
        Season season;
        Fixture f;
        StatFilesDialog dialog(f.services, season.dir.path());
        // The dialog has to be visible first, because staying visible after accept() is how a
        // refusal is recognised.
        dialog.show();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        dialog.findChild<QListWidget*>("files")->setCurrentRow(2);
        dialog.SelectGame();
        // Index -1 leaves the box with no current team although a game is chosen, which leads to
        // the second refusal.
        dialog.findChild<QComboBox*>("teamToAnalyze")->setCurrentIndex(-1);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        // One message for each refusal, in order: first no game, then no team.
        QCOMPARE(f.prompter.messages(),
                 std::vector<std::string>(
                     {std::string(kNoGameSelected.text), std::string(kNoTeamSelected.text)}));

        dialog.findChild<QComboBox*>("teamToAnalyze")->setCurrentIndex(1);
        dialog.accept();
        QCOMPARE(dialog.result(), int(result::kOk));
        QCOMPARE(dialog.stat().gameFiles,
                 std::vector<std::string>({season.path("a.gam").toStdString()}));
        QCOMPARE(dialog.stat().teamName.str(),
                 dialog.findChild<QComboBox*>("teamToAnalyze")->itemText(1).toStdString());
    }

    void stopsAtTheGameLimit() {
        QTemporaryDir dir;
        // The header alone is enough for a game to be chosen, which keeps this large number of
        // files small.
        const QByteArray header = SampleBytes().left(284);
        // The <= writes one file more than the limit, so the last one has to be refused. Names are
        // padded to four digits, as in g0012.gam.
        for (std::size_t i = 0; i <= GameSelection::kMaxGames; ++i) {
            Write(QDir(dir.path()).filePath(QString("g%1.gam").arg(i, 4, 10, QChar('0'))), header);
        }
        Fixture f;
        StatFilesDialog dialog(f.services, dir.path());
        dialog.SelectAll();
        QCOMPARE(dialog.findChild<QListWidget*>("chosenGames")->count(),
                 int(GameSelection::kMaxGames));
        // The limit is reported once, and the games chosen up to it are kept.
        QCOMPARE(f.prompter.messages(),
                 std::vector<std::string>({std::string(kTooManyGames.text)}));
    }

    void teamStatisticsOfSavedGamesNameADamagedGame() {
        Season season;
        ProgramFolder folder;
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        window.FinishStartUp();
        // The command is given no folder, so the current directory is what brings the chooser to
        // the season's files.
        QDir::setCurrent(season.dir.path());

        // Filled inside the steps below, because the statistics window is closed by the time
        // RunCommand returns.
        QString title;
        QStringList points;
        ModalAnswerer answerer;
        // The steps are listed in the order the dialogs appear: the chooser first, then the
        // statistics window that its acceptance opens.
        answerer
            .then("Select Applicable Games To Analyze", "choose every game and a team",
                  [&](QWidget* w) {
                      auto* dialog = qobject_cast<StatFilesDialog*>(w);
                      dialog->SelectAll();
                      dialog->findChild<QComboBox*>("teamToAnalyze")->setCurrentIndex(0);
                      dialog->accept();
                  })
            .then("tally::app::TeamStatWindow", "read the figures and close", [&](QWidget* w) {
                title = w->windowTitle();
                points = w->findChild<QLabel*>("leftFigures")->text().split('\n');
                qobject_cast<QDialog*>(w)->accept();
            });
        window.RunCommand(Command::kTeamStatistics);
        QVERIFY(answerer.allAnswered());
        QVERIFY(title.endsWith(" Versus Opponents"));
        const std::vector<std::string> shown = prompter.messages();
        // Only the cut game is reported. Its header let it be chosen, and the fault in its plays
        // comes to light when the whole file is read.
        QCOMPARE(shown.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(shown[0]).startsWith("skipped: " + season.path("cut.gam") +
                                                             ": "),
                 shown[0].c_str());
        // Two whole games of the three were added up.
        Game game = Game::New();
        Load(game, season.path("a.gam").toStdString());
        Stat stat;
        // The team was picked by its place in the box, so its name is recovered from the title:
        // the text before " Versus".
        stat.teamName.Set(title.left(title.indexOf(" Versus")).toStdString());
        TeamStat once;
        ComputeTeamVersusOpponents(once, stat, game, Period::WholeGame(), window.leagueOptions());
        QCOMPARE(points.front().toInt(),
                 2 * QString::fromStdString(TeamFigureColumn(once.team).front()).toInt());
    }
};

QTEST_MAIN(StatFilesDialogTest)
#include "stat_files_dialog_test.moc"
