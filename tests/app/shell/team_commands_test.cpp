// The File > Team commands driven through their dialogs: import, new and edit.
#include "app/shell/team_commands.h"

#include <QLineEdit>
#include <QTest>

#include "core/model/team_file.h"
#include "shell_fixture.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;

namespace {

const QByteArray kImportText =
    "Brenmoor Ravens\nHal Ostrander\nPerrin Vale\nJones,QB,12\nReed,WR,-1\nAlvarez,K,7\n";

Team Loaded(const QString& path) {
    Team team;
    LoadTeamFile(team, path.toStdString());
    return team;
}

}  // namespace

class TeamCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void importWritesTheTeamFileAndSaysSo() {
        ProgramFolder folder;
        folder.write("ravens.txt", kImportText);
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.txt"))
            .acceptFileDialog(folder.path("ravens"))
            .pressMessageBoxButton(QMessageBox::Ok);
        ImportTeamCommand(nullptr);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen()[2].title, QString("Import Successful!"));
        QCOMPARE(answerer.seen()[2].text, QString("Team File successfully created"));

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
        answerer.acceptFileDialog(folder.path("bad.txt")).pressMessageBoxButton(QMessageBox::Ok);
        ImportTeamCommand(nullptr);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen()[1].title, QString("Invalid Data!"));
        QCOMPARE(answerer.seen()[1].text,
                 QString("Line 4 has errors; See 'Teams and Rosters' in Help"));
        QVERIFY(answerer.unexpected().isEmpty());  // no save dialog followed
    }

    void aTeamFileThatCannotBeWrittenIsReported() {
        ProgramFolder folder;
        folder.write("ravens.txt", kImportText);
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("ravens.txt"))
            .acceptFileDialog(folder.path("gone/ravens.tem"))
            .pressMessageBoxButton(QMessageBox::Ok);
        ImportTeamCommand(nullptr);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen()[2].title, QString("Brenmoor Football Tallyfold"));
        QVERIFY(answerer.seen()[2].text.startsWith("The team file could not be written."));
        QVERIFY(answerer.unexpected().isEmpty());  // and no success message
    }

    void cancellingTheOpenDialogEndsTheImport() {
        ProgramFolder folder;
        ModalAnswerer answerer;
        answerer.rejectDialog();
        ImportTeamCommand(nullptr);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void newTeamIsWrittenWhereTheSaveDialogSays() {
        ProgramFolder folder;
        ModalAnswerer answerer;
        answerer
            .then("type a name and press OK",
                  [](QWidget* dialog) {
                      dialog->findChild<QLineEdit*>("name")->setText("Kestrel Bay Otters");
                      ModalAnswerer::findButton(dialog, "OK")->click();
                  })
            .acceptFileDialog(folder.path("otters.tem"));
        NewTeamCommand(nullptr, nullptr);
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
            .then("rename, then cancel",
                  [](QWidget* dialog) {
                      dialog->findChild<QLineEdit*>("name")->setText("Renamed");
                      ModalAnswerer::findButton(dialog, "Cancel")->click();
                  })
            .acceptFileDialog(folder.path("ravens.tem"))
            .then("rename, then OK", [](QWidget* dialog) {
                dialog->findChild<QLineEdit*>("name")->setText("Renamed");
                ModalAnswerer::findButton(dialog, "OK")->click();
            });
        EditTeamCommand(nullptr, nullptr);
        QCOMPARE(folder.read("ravens.tem"), original);
        EditTeamCommand(nullptr, nullptr);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(QString::fromStdString(Loaded(folder.path("ravens.tem")).name.str()),
                 QString("Renamed"));
    }

    void editingADamagedTeamFileWarnsFirst() {
        ProgramFolder folder;
        folder.write("short.tem", QByteArray(40, 'x'));
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("short.tem"))
            .pressMessageBoxButton(QMessageBox::Ok)
            .rejectDialog();
        EditTeamCommand(nullptr, nullptr);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.seen()[1].text.startsWith("The team file could not be read completely."));
        QCOMPARE(folder.read("short.tem"), QByteArray(40, 'x'));
    }
};

QTEST_MAIN(TeamCommandsTest)
#include "team_commands_test.moc"
