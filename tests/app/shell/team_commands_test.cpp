// The File > Team commands driven through their dialogs: import, new and edit.
#include "app/shell/team_commands.h"
#include <QFile>

#include <QLineEdit>
#include <QTest>

#include "core/model/team_file.h"
#include "engine_fakes.h"
#include "shell_fixture.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingSound;
using tally::testing::ScriptedPrompter;

namespace {

const QByteArray kImportText =
    "Brenmoor Ravens\nHal Ostrander\nPerrin Vale\nJones,QB,12\nReed,WR,-1\nAlvarez,K,7\n";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

Team Loaded(const QString& path) {
    Team team;
    LoadTeamFile(team, path.toStdString());
    return team;
}

}  // namespace

class TeamCommandsTest : public QObject {
    Q_OBJECT
    ScriptedPrompter prompter;
    RecordingSound sound;
    DialogServices services{prompter, sound};

  private slots:
    void init() { prompter.ClearRecord(); }
    void cleanup() { prompter.VerifyDone(); }

    void importWritesTheTeamFileAndSaysSo() {
        ProgramFolder folder;
        folder.write("ravens.txt", kImportText);
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.txt"))
            .acceptFileDialog(folder.path("ravens"));
        ImportTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(Q(prompter.asked()[0].title), QString("Import Successful!"));
        QCOMPARE(Q(prompter.asked()[0].text), QString("Team File successfully created"));
        QVERIFY(prompter.asked()[0].icon == MessageIcon::kNone);

        const Team team = Loaded(folder.path("ravens.tem"));
        QCOMPARE(QString::fromStdString(team.name.str()), QString("Brenmoor Ravens"));
        QCOMPARE(team.playerCount(), 3);
        QCOMPARE(team[0].number, -1);  // 00 first, then 7 and 12
        QCOMPARE(team[2].number, 12);
    }

    void importOfABadLineShowsItsNumberAndWritesNothing() {
        ProgramFolder folder;
        folder.write("bad.txt", "Ravens\nCoach\nAssistant\nJones,QB,100\n");
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("bad.txt"));
        ImportTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(Q(prompter.asked()[0].title), QString("Invalid Data!"));
        QCOMPARE(Q(prompter.asked()[0].text),
                 QString("Line 4 has errors; See 'Teams and Rosters' in Help"));
        QVERIFY(answerer.unexpected().isEmpty());  // no save dialog followed
    }

    void aTeamFileThatCannotBeWrittenIsReported() {
        ProgramFolder folder;
        folder.write("ravens.txt", kImportText);
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.txt"))
            .acceptFileDialog(folder.path("gone/ravens.tem"));
        ImportTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);  // and no success message
        QCOMPARE(Q(prompter.asked()[0].title), QString("Brenmoor Football Tallyfold"));
        QVERIFY(Q(prompter.asked()[0].text).startsWith("The team file could not be written."));
        QVERIFY(prompter.asked()[0].icon == MessageIcon::kWarning);
        QVERIFY(answerer.unexpected().isEmpty());
    }

    // A game file named as the team's file by mistake is never written over.
    void aGameFileIsNeverReplacedByATeam() {
        ProgramFolder folder;
        folder.write("ravens.txt", kImportText);
        QVERIFY(QFile::copy(QString(TALLYFOLD_SOURCE_DIR) + "/examples/sample-game.gam",
                            folder.path("week1.gam")));
        QFile game(folder.path("week1.gam"));
        QVERIFY(game.open(QIODevice::ReadOnly));
        const QByteArray before = game.readAll();
        game.close();
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.txt"))
            .acceptFileDialog(folder.path("week1.gam"));
        ImportTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);  // and no success message
        QVERIFY2(
            Q(prompter.asked()[0].text).contains("week1.gam is a game file; a team file never"),
            qPrintable(Q(prompter.asked()[0].text)));
        QVERIFY(game.open(QIODevice::ReadOnly));
        QCOMPARE(game.readAll(), before);
    }

    void cancellingTheOpenDialogEndsTheImport() {
        ProgramFolder folder;
        ModalAnswerer answerer;
        answerer.rejectDialog("QFileDialog");
        ImportTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void newTeamIsWrittenWhereTheSaveDialogSays() {
        ProgramFolder folder;
        ModalAnswerer answerer;
        answerer
            .then("Edit Team", "type a name and press OK",
                  [](QWidget* dialog) {
                      dialog->findChild<QLineEdit*>("name")->setText("Kestrel Bay Otters");
                      ModalAnswerer::findButton(dialog, "OK")->click();
                  })
            .acceptFileDialog(folder.path("otters.tem"));
        NewTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
        const Team team = Loaded(folder.path("otters.tem"));
        QCOMPARE(QString::fromStdString(team.name.str()), QString("Kestrel Bay Otters"));
        QCOMPARE(QString::fromStdString(team.logoPath.str()), QString("default.bmp"));
    }

    void editTeamWritesBackOnOkOnly() {
        ProgramFolder folder;
        Team team;
        team.name = NameText("Ravens");
        team.path = folder.path("ravens.tem").toStdString();
        QVERIFY(SaveTeamFile(team).ok());
        const QByteArray original = folder.read("ravens.tem");

        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.tem"))
            .then("Edit Team", "rename, then cancel",
                  [](QWidget* dialog) {
                      dialog->findChild<QLineEdit*>("name")->setText("Renamed");
                      ModalAnswerer::findButton(dialog, "Cancel")->click();
                  })
            .acceptFileDialog(folder.path("ravens.tem"))
            .then("Edit Team", "rename, then OK", [](QWidget* dialog) {
                dialog->findChild<QLineEdit*>("name")->setText("Renamed");
                ModalAnswerer::findButton(dialog, "OK")->click();
            });
        EditTeamCommand(nullptr, services);
        QCOMPARE(folder.read("ravens.tem"), original);
        EditTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(QString::fromStdString(Loaded(folder.path("ravens.tem")).name.str()),
                 QString("Renamed"));
    }

    void editingADamagedTeamFileWarnsFirst() {
        ProgramFolder folder;
        folder.write("short.tem", QByteArray(40, 'x'));
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("short.tem")).rejectDialog("Edit Team");
        EditTeamCommand(nullptr, services);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);
        QVERIFY(
            Q(prompter.asked()[0].text).startsWith("The team file could not be read completely."));
        QVERIFY(prompter.asked()[0].icon == MessageIcon::kWarning);
        QCOMPARE(folder.read("short.tem"), QByteArray(40, 'x'));
    }
};

QTEST_MAIN(TeamCommandsTest)
#include "team_commands_test.moc"
