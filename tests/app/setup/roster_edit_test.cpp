// The roster dialog: adding, updating, deleting and clearing, the number edit,
// the starter lists, the click cue and the keyboard mnemonics.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/setup/roster_edit.h"
#include "core/model/codes.h"
#include "engine_fakes.h"
#include "support/modal_answerer.h"
#include "temp_dir.h"

#include <fstream>

using tally::Player;
using tally::Team;
using tally::app::RosterEdit;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;
using tally::testing::TempDir;

namespace {

constexpr int kClick = 601;

Player MakePlayer(const char* name, int number, int offense, int defense, int status = 0) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offense;
    p.defensivePosition = defense;
    p.starterStatus = status;
    return p;
}

// Three players out of number order, so that opening the dialog sorts them.
Team ThreePlayers() {
    Team team;
    team.Add(MakePlayer("Carl Center", 20, 5, 0, 1));
    team.Add(MakePlayer("Al Quarter", 5, 1, 0, 1));
    team.Add(MakePlayer("Bo Backer", 10, 0, 13, 2));
    return team;
}

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

// The dialog's controls, found the way a scorer sees them.
struct Controls {
    explicit Controls(RosterEdit& d)
        : roster(d.findChild<QListWidget*>("roster")),
          offense(d.findChild<QListWidget*>("offensiveStarters")),
          defense(d.findChild<QListWidget*>("defensiveStarters")),
          name(d.findChild<QLineEdit*>("name")),
          offensivePosition(d.findChild<QComboBox*>("offensivePosition")),
          defensivePosition(d.findChild<QComboBox*>("defensivePosition")),
          numberEdit(d.findChild<QLineEdit*>("numberEdit")),
          numberList(d.findChild<QComboBox*>("numberList")),
          clearData(d.findChild<QCheckBox*>("clearData")),
          add(ModalAnswerer::findButton(&d, "Add Player")),
          update(ModalAnswerer::findButton(&d, "Update Player")),
          remove(ModalAnswerer::findButton(&d, "Delete")),
          ok(ModalAnswerer::findButton(&d, "OK")),
          cancel(ModalAnswerer::findButton(&d, "Cancel")) {
        for (int code = 0; code < 4; ++code) {
            status[code] = d.findChild<QRadioButton*>(QString("status%1").arg(code));
        }
    }
    bool complete() const {
        return roster && offense && defense && name && offensivePosition && defensivePosition &&
               numberEdit && numberList && clearData && add && update && remove && ok && cancel &&
               status[0] && status[1] && status[2] && status[3];
    }
    int checkedStatus() const {
        for (int code = 0; code < 4; ++code) {
            if (status[code]->isChecked()) {
                return code;
            }
        }
        return -1;
    }
    void fill(const QString& playerName, const QString& number, int offensiveCode,
              int defensiveCode, int statusCode) {
        name->setText(playerName);
        numberEdit->setText(number);
        offensivePosition->setCurrentIndex(offensiveCode);
        defensivePosition->setCurrentIndex(defensiveCode);
        status[statusCode]->setChecked(true);
    }

    QListWidget* roster;
    QListWidget* offense;
    QListWidget* defense;
    QLineEdit* name;
    QComboBox* offensivePosition;
    QComboBox* defensivePosition;
    QLineEdit* numberEdit;
    QComboBox* numberList;
    QCheckBox* clearData;
    QAbstractButton* add;
    QAbstractButton* update;
    QAbstractButton* remove;
    QAbstractButton* ok;
    QAbstractButton* cancel;
    QRadioButton* status[4] = {};
};

void VerifyCleared(const RosterEdit& dialog, const Controls& c) {
    QCOMPARE(dialog.windowTitle(), QString("No Player Selected"));
    QCOMPARE(dialog.currentPlayer(), -1);
    QVERIFY(c.name->text().isEmpty());
    QVERIFY(c.numberEdit->text().isEmpty());
    QCOMPARE(c.offensivePosition->currentIndex(), -1);
    QCOMPARE(c.defensivePosition->currentIndex(), -1);
    QCOMPARE(c.numberList->currentIndex(), -1);
    QVERIFY(c.roster->selectedItems().isEmpty());
    QVERIFY(c.offense->selectedItems().isEmpty());
    QVERIFY(c.defense->selectedItems().isEmpty());
    QCOMPARE(c.checkedStatus(), 0);
}

}  // namespace

class RosterEditTest : public QObject {
    Q_OBJECT
    tally::testing::ScriptedPrompter prompter;
    tally::testing::RecordingSound quiet;  // for dialogs whose clicks the test leaves alone

  private slots:
    void init() { prompter.ClearRecord(); }

    void opensSortedWithTheFirstPlayerShown() {
        Team team = ThreePlayers();
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        QVERIFY(c.complete());
        QCOMPARE(Lines(c.roster),
                 QStringList({" 5, Al Quarter, QB", "10, Bo Backer, LB", "20, Carl Center, C"}));
        QCOMPARE(Lines(c.offense), QStringList({" 5, Al Quarter, QB", "20, Carl Center, C"}));
        QCOMPARE(Lines(c.defense), QStringList({"10, Bo Backer, LB"}));
        QCOMPARE(team[0].name, "Al Quarter");

        QCOMPARE(dialog.windowTitle(), QString("Player 1 out of 3 in Roster"));
        QCOMPARE(c.roster->currentRow(), 0);
        QCOMPARE(c.offense->currentRow(), 0);
        QVERIFY(c.defense->selectedItems().isEmpty());
        QCOMPARE(c.name->text(), QString("Al Quarter"));
        QCOMPARE(c.offensivePosition->currentText(), QString("Quarterback"));
        QCOMPARE(c.defensivePosition->currentText(), QString("Bench"));
        QCOMPARE(c.numberEdit->text(), QString("5"));
        QCOMPARE(c.numberList->currentText(), QString("5"));
        QCOMPARE(c.checkedStatus(), 1);

        // The position lists hold the 26 positions in code order.
        QCOMPARE(c.offensivePosition->count(), 26);
        QCOMPARE(c.offensivePosition->itemText(0), QString("Bench"));
        QCOMPARE(c.defensivePosition->itemText(25), QString("Defensive Back"));
        QCOMPARE(c.numberList->itemText(0), QString("00"));
        QCOMPARE(c.numberList->itemText(8), QString("7"));
    }

    void opensEmptyWithNoPlayerSelected() {
        Team team;
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        VerifyCleared(dialog, c);
    }

    void addsPlayersAndWarnsOfDuplicateNames() {
        Team team;
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        c.fill("Joe Back", "00", 6, 0, 1);
        c.add->click();
        QCOMPARE(team.playerCount(), 1);
        QCOMPARE(team[0], MakePlayer("Joe Back", -1, 6, 0, 1));
        QCOMPARE(Lines(c.roster), QStringList({"00, Joe Back, RB"}));
        QCOMPARE(Lines(c.offense), QStringList({"00, Joe Back, RB"}));
        VerifyCleared(dialog, c);
        QCOMPARE(sound.cues, std::vector<int>({kClick}));

        c.fill("Joe Back", "12", 1, 0, 0);
        c.add->click();
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(QString::fromStdString(prompter.asked()[0].title), QString("Duplicate Player"));
        QCOMPARE(QString::fromStdString(prompter.asked()[0].text),
                 QString("Already a Player on Roster with that Name"));
        QVERIFY(prompter.asked()[0].icon == tally::MessageIcon::kWarning);
        QCOMPARE(team.playerCount(), 1);

        // Exact comparison: another letter case is another player.
        c.fill("joe back", "12", 1, 0, 0);
        c.add->click();
        QCOMPARE(team.playerCount(), 2);
        QCOMPARE(Lines(c.roster), QStringList({"00, Joe Back, RB", "12, joe back, QB"}));

        // One character is ignored without a word.
        c.fill("J", "3", 1, 0, 0);
        c.add->click();
        QCOMPARE(team.playerCount(), 2);
        QCOMPARE(prompter.asked().size(), 1u);
    }

    void readsTheNumberEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosenLine");  // chosen in the list first, -1 for none
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownBack");
        QTest::newRow("00") << "00" << -1 << -1 << "00";
        QTest::newRow("123 is limited") << "123" << -1 << 99 << "99";
        QTest::newRow("-5 is limited") << "-5" << -1 << -1 << "00";
        QTest::newRow("0") << "0" << -1 << 0 << "0";
        QTest::newRow("empty edit takes the list") << "" << 8 << 7 << "7";
        QTest::newRow("empty edit, 00 line") << "" << 0 << -1 << "00";
    }
    void readsTheNumberEdit() {
        QFETCH(QString, typed);
        QFETCH(int, chosenLine);
        QFETCH(int, stored);
        QFETCH(QString, shownBack);
        Team team;
        team.Add(MakePlayer("Only One", 44, 1, 0));
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        c.numberList->setCurrentIndex(chosenLine);
        c.numberEdit->setText(typed);
        c.update->click();
        QCOMPARE(team[0].number, stored);
        QCOMPARE(c.numberEdit->text(), shownBack);
        QCOMPARE(c.numberList->currentText(), shownBack);
    }

    void choosingInTheNumberListCopiesItsLine() {
        Team team;
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        for (const auto& [line, text] : {std::pair{0, "00"}, {13, "12"}, {1, "0"}}) {
            c.numberList->setCurrentIndex(line);
            emit c.numberList->activated(line);
            QCOMPARE(c.numberEdit->text(), QString(text));
        }
        QVERIFY(sound.cues.empty());
    }

    void updateResortsAndKeepsTheLineIndex() {
        Team team = ThreePlayers();
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        QCOMPARE(c.name->text(), QString("Al Quarter"));
        c.numberEdit->setText("50");
        c.update->click();

        QCOMPARE(Lines(c.roster),
                 QStringList({"10, Bo Backer, LB", "20, Carl Center, C", "50, Al Quarter, QB"}));
        QCOMPARE(team[2].number, 50);
        // Line 0 stays current; it now holds the next player.
        QCOMPARE(dialog.currentPlayer(), 0);
        QCOMPARE(c.roster->currentRow(), 0);
        QCOMPARE(dialog.windowTitle(), QString("Player 1 out of 3 in Roster"));
        QCOMPARE(c.name->text(), QString("Bo Backer"));
        QCOMPARE(c.defense->currentRow(), 0);
        QVERIFY(c.offense->selectedItems().isEmpty());
        QCOMPARE(c.checkedStatus(), 2);
    }

    void choosingALineStoresTheFieldsFirst() {
        Team team = ThreePlayers();
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        c.fill("Al Passer", "5", 1, 10, 3);
        c.roster->setCurrentRow(2);

        QCOMPARE(team[0], MakePlayer("Al Passer", 5, 1, 10, 3));
        QCOMPARE(Lines(c.defense), QStringList({" 5, Al Passer, S", "10, Bo Backer, LB"}));
        QCOMPARE(dialog.currentPlayer(), 2);
        QCOMPARE(dialog.windowTitle(), QString("Player 3 out of 3 in Roster"));
        QCOMPARE(c.name->text(), QString("Carl Center"));
        QCOMPARE(c.offense->currentRow(), 1);
        QCOMPARE(sound.cues, std::vector<int>({kClick}));
    }

    void choosingAStarterSelectsHisPlayer() {
        // A two-way starter's defensive line names another position than his roster line.
        Team team = ThreePlayers();
        team[1].defensivePosition = 25;
        team[1].starterStatus = 3;
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        QCOMPARE(Lines(c.defense), QStringList({" 5, Al Quarter, DB", "10, Bo Backer, LB"}));
        c.roster->setCurrentRow(2);
        c.defense->setCurrentRow(0);
        QCOMPARE(dialog.currentPlayer(), 0);
        QCOMPARE(c.roster->currentRow(), 0);
        QCOMPARE(c.offense->currentRow(), 0);
        QCOMPARE(c.name->text(), QString("Al Quarter"));
        c.offense->setCurrentRow(1);
        QCOMPARE(dialog.currentPlayer(), 2);
        QCOMPARE(c.name->text(), QString("Carl Center"));
        QVERIFY(c.defense->selectedItems().isEmpty());
    }

    void deleteRemovesTheChosenPlayerOnly() {
        Team team = ThreePlayers();
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        c.roster->setCurrentRow(1);
        c.remove->click();
        QCOMPARE(Lines(c.roster), QStringList({" 5, Al Quarter, QB", "20, Carl Center, C"}));
        VerifyCleared(dialog, c);

        // Nothing chosen: nothing deleted.
        c.remove->click();
        QCOMPARE(team.playerCount(), 2);

        c.roster->setCurrentRow(0);
        c.remove->click();
        c.roster->setCurrentRow(0);
        c.remove->click();
        QCOMPARE(team.playerCount(), 0);
        QVERIFY(Lines(c.roster).isEmpty());
        VerifyCleared(dialog, c);
    }

    void clearDataEmptiesTheFieldsSilently() {
        Team team = ThreePlayers();
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        c.status[3]->setChecked(true);
        c.clearData->click();
        VerifyCleared(dialog, c);
        QVERIFY(!c.clearData->isChecked());
        QVERIFY(sound.cues.empty());
        // With no current player, Update stores nothing.
        c.fill("Somebody", "77", 2, 2, 3);
        c.update->click();
        QCOMPARE(team[0].name, "Al Quarter");
        QCOMPARE(team.playerCount(), 3);
    }

    void okStoresTheFieldsWithoutSortingAndCancelCloses() {
        Team team = ThreePlayers();
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        c.numberEdit->setText("50");
        c.ok->click();
        QCOMPARE(dialog.result(), RosterEdit::kOk);
        QCOMPARE(team[0].name, "Al Quarter");
        QCOMPARE(team[0].number, 50);
        QCOMPARE(sound.cues, std::vector<int>({kClick}));

        RosterEdit again(team, {prompter, quiet});
        Controls d(again);
        d.name->setText("Changed");
        d.cancel->click();
        QCOMPARE(again.result(), RosterEdit::kCancel);
        QVERIFY(!team.players().empty());
        QVERIFY(!(team[0].name == "Changed"));
    }

    void longStoredNamesSurviveBrowsing() {
        Team team;
        team.Add(MakePlayer("Abcdefghij Klmnopqrstuvw", 1, 1, 0));
        team.Add(MakePlayer("Second", 2, 1, 0));
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        QCOMPARE(c.name->text(), QString("Abcdefghij Klmnopqrstuvw"));
        c.roster->setCurrentRow(1);
        QCOMPARE(team[0].name, "Abcdefghij Klmnopqrstuvw");
    }

    // Enter in the name or number edit keeps the dialog open and keeps the
    // typed player: added when none is shown, the shown one updated.
    void enterInAnEditAddsOrUpdatesInsteadOfClosing_data() {
        QTest::addColumn<bool>("playerShown");
        QTest::addColumn<QString>("edit");
        QTest::newRow("new player, name") << false << "name";
        QTest::newRow("new player, number") << false << "numberEdit";
        QTest::newRow("shown player, name") << true << "name";
        QTest::newRow("shown player, number") << true << "numberEdit";
    }
    void enterInAnEditAddsOrUpdatesInsteadOfClosing() {
        QFETCH(bool, playerShown);
        QFETCH(QString, edit);
        Team team = ThreePlayers();
        RecordingSound sound;
        RosterEdit dialog(team, {prompter, sound});
        Controls c(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (!playerShown) {
            c.clearData->click();
        }
        c.name->setText("Eve Enter");
        c.numberEdit->setText("99");
        auto* target = dialog.findChild<QLineEdit*>(edit);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(team.playerCount(), playerShown ? 3 : 4);
        const Player& typed = team[static_cast<std::size_t>(team.playerCount() - 1)];
        QCOMPARE(typed.name, "Eve Enter");
        QCOMPARE(typed.number, 99);
        QCOMPARE(sound.cues.back(), kClick);
    }

    void mnemonicsActOnTheirControls() {
        Team team = ThreePlayers();
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // A button pressed by its mnemonic clicks a moment later, as on screen.
        QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(c.status[2]->isChecked());
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(c.status[3]->isChecked());
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(team[0].starterStatus, 3);

        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(dialog.windowTitle(), QString("No Player Selected"));
        c.name->setText("Dee Keyboard");
        c.numberEdit->setText("8");
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(team.playerCount(), 4);
        QTRY_COMPARE(team[1].name, "Dee Keyboard");

        c.roster->setCurrentRow(1);
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(team.playerCount(), 3);

        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(dialog.result(), RosterEdit::kCancel);
        QTRY_VERIFY(!dialog.isVisible());
    }

    // Import... asks before replacing the roster and says which rows it could
    // not read; No leaves the roster as it was.
    void importReplacesTheRosterOnlyWhenTheScorerAccepts() {
        TempDir folder;
        const std::string csv = folder.File("otters.csv");
        std::ofstream(csv) << "No;Name;Pos\n7;Ada Quill;QB\nX;Bo Lark;RB\n00;Cy Moor;LB\n";
        Team team = ThreePlayers();
        RosterEdit dialog(team, {prompter, quiet});
        Controls c(dialog);
        QAbstractButton* import = ModalAnswerer::findButton(&dialog, "Import...");
        QVERIFY(import != nullptr);

        for (const bool accept : {false, true}) {
            prompter.ClearRecord();
            prompter.AnswerYesNo(accept);
            ModalAnswerer answerer;
            answerer.acceptFileDialog(QString::fromStdString(csv));
            import->click();
            QVERIFY(answerer.allAnswered());
            QCOMPARE(prompter.asked().size(), 1u);
            const std::string& question = prompter.asked()[0].text;
            QVERIFY(question.find("line 3: the number 'X'") != std::string::npos);
            QVERIFY(question.find("Replace the 3 players") != std::string::npos);
        }
        QCOMPARE(Lines(c.roster), QStringList({"00, Cy Moor, LB", " 7, Ada Quill, QB"}));
        QCOMPARE(team.playerCount(), 2);
        QCOMPARE(team[0].defensivePosition, tally::position::kLinebacker);
    }
};

QTEST_MAIN(RosterEditTest)
#include "roster_edit_test.moc"
