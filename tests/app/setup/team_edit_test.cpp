// The team dialog: starter lists and their preselection, OK and Cancel, the
// roster dialog round trip, the click cue and the keyboard mnemonics.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/setup/logo_static.h"
#include "app/setup/roster_edit.h"
#include "app/setup/team_edit.h"
#include "engine_fakes.h"
#include "setup/test_bitmap.h"
#include "support/modal_answerer.h"

using tally::Player;
using tally::Team;
using tally::app::LogoStatic;
using tally::app::RosterEdit;
using tally::app::TeamEdit;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;
using tally::testing::WriteQuadrantBitmap;

namespace {

constexpr int kClick = 601;

Player MakePlayer(const char* name, int number, int offense, int defense) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offense;
    p.defensivePosition = defense;
    return p;
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

QComboBox* List(TeamEdit& d, const char* name) {
    return d.findChild<QComboBox*>(name);
}

// Adds a player in the roster dialog, then leaves it with `closeWith`.
ModalAnswerer::Action AddInRoster(const QString& name, const QString& number,
                                  const QString& closeWith) {
    return [=](QWidget* w) {
        auto* roster = qobject_cast<RosterEdit*>(w);
        QVERIFY(roster != nullptr);
        roster->findChild<QLineEdit*>("name")->setText(name);
        roster->findChild<QLineEdit*>("numberEdit")->setText(number);
        // The fields still show the first player's positions, which the new one takes.
        ModalAnswerer::findButton(roster, "Add Player")->click();
        ModalAnswerer::findButton(roster, closeWith)->click();
    };
}

}  // namespace

class TeamEditTest : public QObject {
    Q_OBJECT
    tally::testing::ScriptedPrompter prompter;
    tally::testing::RecordingSound quiet;  // for dialogs whose clicks the test leaves alone

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(WriteQuadrantBitmap(dir_.filePath("team.bmp")));
    }

    void listsShowTheRosterWithStartersPreselected() {
        Team team = Fixture();
        TeamEdit dialog(team, {prompter, quiet});
        QCOMPARE(dialog.windowTitle(), QString("Edit Team"));
        QCOMPARE(dialog.findChild<QLineEdit*>("name")->text(), QString("Brenmoor Badgers"));
        QCOMPARE(dialog.findChild<QLineEdit*>("coach")->text(), QString("Pat Head"));
        const QStringList lines = {" 9, Sam Boot, K", "00 Zed Zero, QB", " 3, Sam Boot, P",
                                   "12, Lou Line, LB"};
        for (const char* name :
             {"starterQuarterback", "starterPunter", "starterKicker", "starterFieldGoalKicker"}) {
            QCOMPARE(Items(List(dialog, name)), lines);
        }
        QCOMPARE(List(dialog, "starterQuarterback")->currentIndex(), 1);
        // Two players carry the kicker's name: the later one is chosen.
        QCOMPARE(List(dialog, "starterKicker")->currentIndex(), 2);
        QCOMPARE(List(dialog, "starterPunter")->currentIndex(), -1);  // "sam boot": no match
        QCOMPARE(List(dialog, "starterFieldGoalKicker")->currentIndex(), -1);
        QVERIFY(dialog.findChild<LogoStatic*>("logo")->hasPicture());
    }

    void okStoresTextsAndChosenStarters() {
        Team team = Fixture();
        RecordingSound sound;
        TeamEdit dialog(team, {prompter, sound});
        dialog.findChild<QLineEdit*>("name")->setText("Brenmoor Badgers Football Club");
        dialog.findChild<QLineEdit*>("assistant")->setText("Vic Aide");
        List(dialog, "starterPunter")->setCurrentIndex(2);
        List(dialog, "starterQuarterback")->setCurrentIndex(3);
        ModalAnswerer::findButton(&dialog, "OK")->click();

        QCOMPARE(dialog.result(), TeamEdit::kOk);
        QCOMPARE(team.name, "Brenmoor Badgers Footbal");  // 24 characters
        QCOMPARE(team.coach, "Pat Head");
        QCOMPARE(team.assistant, "Vic Aide");
        QCOMPARE(team.starterPunter, "Sam Boot");
        QCOMPARE(team.starterQuarterback, "Lou Line");
        QCOMPARE(team.starterKicker, "Sam Boot");
        // A list without a choice leaves its starter as it was.
        QCOMPARE(team.starterFieldGoalKicker, "Nobody Here");
        QCOMPARE(team.reserved1, 0);
        QCOMPARE(sound.cues, std::vector<int>({kClick}));
    }

    void cancelLeavesTextsButClearsTheReservedWord() {
        Team team = Fixture();
        const Team before = team;
        TeamEdit dialog(team, {prompter, quiet});
        dialog.findChild<QLineEdit*>("name")->setText("Other");
        List(dialog, "starterPunter")->setCurrentIndex(0);
        ModalAnswerer::findButton(&dialog, "Cancel")->click();
        QCOMPARE(dialog.result(), TeamEdit::kCancel);
        Team expected = before;
        expected.reserved1 = 0;
        QVERIFY(team == expected);

        // Escape and the close box cancel too.
        Team again = Fixture();
        TeamEdit escaped(again, {prompter, quiet});
        escaped.show();
        QVERIFY(QTest::qWaitForWindowActive(&escaped));
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QCOMPARE(escaped.result(), TeamEdit::kCancel);
        QCOMPARE(again.reserved1, 0);
    }

    void editRosterCopiesBackOnlyOnOk() {
        Team team = Fixture();
        TeamEdit dialog(team, {prompter, quiet});
        List(dialog, "starterPunter")->setCurrentIndex(2);

        ModalAnswerer answerer;
        answerer.then("tally::app::RosterEdit", "add a player, cancel",
                      AddInRoster("Al Extra", "40", "Cancel"));
        ModalAnswerer::findButton(&dialog, "Edit Roster")->click();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(team.playerCount(), 4);
        QCOMPARE(team[0].name, "Sam Boot");  // not even sorted
        QCOMPARE(List(dialog, "starterKicker")->count(), 4);
        QCOMPARE(List(dialog, "starterPunter")->currentIndex(), 2);

        answerer.then("tally::app::RosterEdit", "add a player, OK",
                      AddInRoster("Al Extra", "40", "OK"));
        ModalAnswerer::findButton(&dialog, "Edit Roster")->click();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(team.playerCount(), 5);
        QCOMPARE(team[0].name, "Zed Zero");  // the roster dialog sorted it
        QCOMPARE(team[4].name, "Al Extra");
        QCOMPARE(Items(List(dialog, "starterKicker")).last(), QString("40, Al Extra, QB"));
        // Choices follow their players to their new lines.
        QCOMPARE(List(dialog, "starterQuarterback")->currentIndex(), 0);
        QCOMPARE(List(dialog, "starterKicker")->currentText(), QString(" 9, Sam Boot, K"));
        QCOMPARE(List(dialog, "starterPunter")->currentText(), QString(" 9, Sam Boot, K"));
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void newLogoLoadsTheChosenFile() {
        Team team = Fixture();
        team.logoPath.Set(dir_.filePath("team.bmp").toStdString());
        const QString chosen = dir_.filePath("other.bmp");
        QVERIFY(WriteQuadrantBitmap(chosen));
        TeamEdit dialog(team, {prompter, quiet});
        ModalAnswerer answerer;
        answerer.acceptFileDialog(chosen);
        ModalAnswerer::findButton(&dialog, "New Logo...")->click();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(QString::fromStdString(team.logoPath.str()), chosen);
        QCOMPARE(dialog.findChild<LogoStatic*>("logo")->path(), chosen);
        // The logo stays even when the dialog is cancelled; the caller decides.
        ModalAnswerer::findButton(&dialog, "Cancel")->click();
        QCOMPARE(QString::fromStdString(team.logoPath.str()), chosen);
    }

    void mnemonicsPressTheirButtons() {
        Team team = Fixture();
        TeamEdit dialog(team, {prompter, quiet});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ModalAnswerer answerer;
        answerer.pressButton("tally::app::RosterEdit", "Cancel").rejectDialog("QFileDialog");
        QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(answerer.seen().size() == 1);
        QCOMPARE(answerer.seen()[0].title, QString("Player 1 out of 4 in Roster"));
        dialog.activateWindow();  // the offscreen platform does not hand activation back
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(answerer.seen().size() == 2);
        QCOMPARE(answerer.seen()[1].className, QString("QFileDialog"));
        dialog.activateWindow();  // the offscreen platform does not hand activation back
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(dialog.result(), TeamEdit::kOk);
        QVERIFY(answerer.unexpected().isEmpty());
    }

  private:
    Team Fixture() const {
        Team team;
        team.name.Set("Brenmoor Badgers");
        team.coach.Set("Pat Head");
        team.logoPath.Set(dir_.filePath("team.bmp").toStdString());
        team.reserved1 = 7;
        team.Add(MakePlayer("Sam Boot", 9, 2, 0));
        team.Add(MakePlayer("Zed Zero", -1, 1, 0));
        team.Add(MakePlayer("Sam Boot", 3, 0, 4));
        team.Add(MakePlayer("Lou Line", 12, 0, 13));
        team.starterQuarterback.Set("Zed Zero");
        team.starterKicker.Set("Sam Boot");
        team.starterPunter.Set("sam boot");
        team.starterFieldGoalKicker.Set("Nobody Here");
        return team;
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(TeamEditTest)
#include "team_edit_test.moc"
