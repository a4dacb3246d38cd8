// The add player dialog: presets, adding to either team, the empty-name warning.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/setup/add_player.h"
#include "engine_fakes.h"
#include "support/modal_answerer.h"

using tally::Game;
using tally::Player;
using tally::app::AddPlayer;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;

namespace {

// The cue number the sound fake records for a click; the adding test compares the recorded list
// against it.
constexpr int kClick = 601;

// Sets only the name and number; the other fields keep whatever a default Player holds.
Player MakePlayer(const char* name, int number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    return p;
}

// The visitors wear 2 and 80 so that a new 44 has to land between them, and the home name holds an
// & to exercise the button text.
Game TwoTeams() {
    Game game;
    game.header.homeName.Set("A&M Aggies");
    game.header.visitorName.Set("Brenmoor Badgers");
    game.home.Add(MakePlayer("Hal Home", 10));
    game.visitor.Add(MakePlayer("Vic Low", 2));
    game.visitor.Add(MakePlayer("Vic High", 80));
    return game;
}

}  // namespace

// Each test builds a fresh roster, opens the dialog on it, drives the widgets by object name and
// then reads back both the dialog's result and the Game it was given. The prompter is shared
// between tests.
class AddPlayerTest : public QObject {
    Q_OBJECT
    tally::testing::ScriptedPrompter prompter;
    tally::testing::RecordingSound quiet;  // for dialogs whose clicks the test leaves alone

  private slots:
    // Qt Test calls init before every test function. Without the reset, prompts from an earlier
    // test would be counted in asked().size().
    void init() { prompter.ClearRecord(); }

    void opensWithItsPresets() {
        Game game = TwoTeams();
        AddPlayer dialog(game, {prompter, quiet});
        QCOMPARE(dialog.windowTitle(), QString("Add Player"));
        QCOMPARE(dialog.findChild<QComboBox*>("position")->currentText(), QString("Bench"));
        QCOMPARE(dialog.findChild<QComboBox*>("position")->count(), 26);
        QCOMPARE(dialog.findChild<QLineEdit*>("numberEdit")->text(), QString("00"));
        QCOMPARE(dialog.findChild<QComboBox*>("numberList")->currentIndex(), 0);
        auto* home = dialog.findChild<QRadioButton*>("home");
        QVERIFY(home->isChecked());
        // Qt takes a single & in button text as a shortcut mark, so the dialog has to double it.
        QCOMPARE(home->text(), QString("A&&M Aggies"));  // shown as "A&M Aggies"
        QCOMPARE(dialog.findChild<QRadioButton*>("visitor")->text(), QString("Brenmoor Badgers"));
    }

    void addsToTheChosenTeamInNumberOrder() {
        Game game = TwoTeams();
        RecordingSound sound;
        AddPlayer dialog(game, {prompter, sound});
        dialog.findChild<QLineEdit*>("name")->setText("Vic Middle");
        dialog.findChild<QLineEdit*>("numberEdit")->setText("44");
        dialog.findChild<QComboBox*>("position")->setCurrentIndex(20);
        dialog.findChild<QRadioButton*>("visitor")->click();
        // This click comes after the radio's, so two cues are expected; filling in the fields adds
        // none.
        ModalAnswerer::findButton(&dialog, "Add Player")->click();

        QCOMPARE(dialog.result(), AddPlayer::kOk);
        QCOMPARE(game.home.playerCount(), 1);
        QCOMPARE(game.visitor.playerCount(), 3);
        // 44 sorts between 2 and 80, so the new player is at index 1 and the old 80 moves to index
        // 2.
        QCOMPARE(game.visitor[1].name, "Vic Middle");
        QCOMPARE(game.visitor[1].number, 44);
        // The list index is stored unchanged as the offensive position, while the defensive one
        // stays 0.
        QCOMPARE(game.visitor[1].offensivePosition, 20);
        QCOMPARE(game.visitor[1].defensivePosition, 0);
        QCOMPARE(game.visitor[1].starterStatus, 0);
        QCOMPARE(sound.cues, std::vector<int>({kClick, kClick}));
    }

    void warnsOfAnEmptyNameAndStaysOpen() {
        Game game = TwoTeams();
        AddPlayer dialog(game, {prompter, quiet});
        // A dialog that was never shown reports isVisible() as false, so the check below that it
        // stayed open needs this.
        dialog.show();
        ModalAnswerer::findButton(&dialog, "Add Player")->click();
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(QString::fromStdString(prompter.asked()[0].title), QString("Please Enter Name"));
        QCOMPARE(QString::fromStdString(prompter.asked()[0].text),
                 QString("No Name Entered for player"));
        QVERIFY(prompter.asked()[0].icon == tally::MessageIcon::kWarning);
        QVERIFY(dialog.isVisible());
        QCOMPARE(game.home.playerCount(), 1);

        // A name already on the roster is taken as it is: 00 from the preset line.
        dialog.findChild<QLineEdit*>("name")->setText("Hal Home");
        ModalAnswerer::findButton(&dialog, "Add Player")->click();
        QCOMPARE(dialog.result(), AddPlayer::kOk);
        QCOMPARE(game.home.playerCount(), 2);
        // The preset text 00 is stored as -1, which keeps it apart from a plain 0 and sorts it
        // ahead of number 10, hence index 0.
        QCOMPARE(game.home[0].number, -1);
    }

    void cancelChangesNothing() {
        Game game = TwoTeams();
        // A full copy taken before the dialog opens, so the final comparison covers the whole Game
        // and not just the rosters.
        const Game before = game;
        AddPlayer dialog(game, {prompter, quiet});
        dialog.findChild<QLineEdit*>("name")->setText("Nobody");
        ModalAnswerer::findButton(&dialog, "Cancel")->click();
        QCOMPARE(dialog.result(), AddPlayer::kCancel);
        QVERIFY(game == before);
    }
};

QTEST_MAIN(AddPlayerTest)
#include "add_player_test.moc"
