// The modify player dialog: renames reach the recorded plays on OK, moving on
// keeps name and number only, the team radios, the empty-name warning, Cancel.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "app/setup/modify_player.h"
#include "engine_fakes.h"
#include "support/modal_answerer.h"

using tally::Game;
using tally::Play;
using tally::Player;
using tally::app::ModifyPlayer;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;

namespace {

constexpr int kClick = 601;

Player MakePlayer(const char* name, int number, int offense) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offense;
    return p;
}

// One play naming both home players and a visitor.
Game TwoTeams() {
    Game game;
    game.header.homeName.Set("Home Hawks");
    game.header.visitorName.Set("Road Runners");
    game.home.Add(MakePlayer("Al Arm", 7, 1));
    game.home.Add(MakePlayer("Bo Legs", 22, 6));
    game.visitor.Add(MakePlayer("Vic Tackle", 55, 0));
    Play play;
    play.players[0] = game.home[0];
    play.players[1] = game.home[1];
    play.players[2] = game.visitor[0];
    game.plays = {play};
    return game;
}

QStringList Names(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text();
    }
    return names;
}

}  // namespace

class ModifyPlayerTest : public QObject {
    Q_OBJECT
    tally::testing::ScriptedPrompter prompter;
    tally::testing::RecordingSound quiet;  // for dialogs whose clicks the test leaves alone

  private slots:
    void init() { prompter.ClearRecord(); }

    void opensOnTheFirstHomePlayer() {
        Game game = TwoTeams();
        ModifyPlayer dialog(game, {prompter, quiet});
        QCOMPARE(dialog.windowTitle(), QString("Edit Player"));
        QCOMPARE(Names(dialog.findChild<QListWidget*>("players")),
                 QStringList({"Al Arm", "Bo Legs"}));
        QCOMPARE(dialog.findChild<QListWidget*>("players")->currentRow(), 0);
        QCOMPARE(dialog.findChild<QLineEdit*>("name")->text(), QString("Al Arm"));
        QCOMPARE(dialog.findChild<QLineEdit*>("numberEdit")->text(), QString("7"));
        QCOMPARE(dialog.findChild<QComboBox*>("position")->currentText(), QString("Quarterback"));
        QCOMPARE(dialog.findChild<QRadioButton*>("home")->text(), QString("Home Hawks"));
    }

    void okCarriesARenameIntoThePlays() {
        Game game = TwoTeams();
        RecordingSound sound;
        ModifyPlayer dialog(game, {prompter, sound});
        auto* players = dialog.findChild<QListWidget*>("players");
        players->setCurrentRow(1);
        dialog.findChild<QLineEdit*>("name")->setText("Bo Runner");
        dialog.findChild<QLineEdit*>("numberEdit")->setText("00");
        dialog.findChild<QComboBox*>("position")->setCurrentIndex(7);
        ModalAnswerer::findButton(&dialog, "OK")->click();

        QCOMPARE(dialog.result(), ModifyPlayer::kOk);
        QCOMPARE(game.home[0], MakePlayer("Bo Runner", -1, 7));  // sorted: 00 first
        QCOMPARE(game.home[1].name, "Al Arm");
        QCOMPARE(game.plays[0].players[1], MakePlayer("Bo Runner", -1, 7));
        QCOMPARE(game.plays[0].players[0].name, "Al Arm");
        QCOMPARE(sound.cues, std::vector<int>({kClick}));  // the list plays nothing
    }

    void movingOnKeepsNameAndNumberButNotPosition() {
        Game game = TwoTeams();
        ModifyPlayer dialog(game, {prompter, quiet});
        auto* players = dialog.findChild<QListWidget*>("players");
        dialog.findChild<QLineEdit*>("name")->setText("Al Cannon");
        dialog.findChild<QLineEdit*>("numberEdit")->setText("12");
        dialog.findChild<QComboBox*>("position")->setCurrentIndex(20);
        players->setCurrentRow(1);
        QCOMPARE(Names(players), QStringList({"Al Cannon", "Bo Legs"}));
        QCOMPARE(dialog.findChild<QLineEdit*>("name")->text(), QString("Bo Legs"));
        QCOMPARE(players->currentRow(), 1);

        // Moving on with an emptied name keeps the player's name.
        dialog.findChild<QLineEdit*>("name")->clear();
        players->setCurrentRow(0);
        QCOMPARE(Names(players), QStringList({"Al Cannon", "Bo Legs"}));

        ModalAnswerer::findButton(&dialog, "OK")->click();
        QCOMPARE(game.home[0], MakePlayer("Al Cannon", 12, 1));
        QCOMPARE(game.plays[0].players[0], MakePlayer("Al Cannon", 12, 1));
        QCOMPARE(game.home[1].name, "Bo Legs");
    }

    void theRadiosSwitchTeamsAfterStoring() {
        Game game = TwoTeams();
        RecordingSound sound;
        ModifyPlayer dialog(game, {prompter, sound});
        dialog.findChild<QLineEdit*>("numberEdit")->setText("8");
        dialog.findChild<QRadioButton*>("visitor")->click();
        QCOMPARE(Names(dialog.findChild<QListWidget*>("players")), QStringList({"Vic Tackle"}));
        QCOMPARE(dialog.findChild<QLineEdit*>("name")->text(), QString("Vic Tackle"));
        dialog.findChild<QLineEdit*>("name")->setText("Vic Wall");
        dialog.findChild<QRadioButton*>("visitor")->click();  // already shown: stays
        QCOMPARE(dialog.findChild<QLineEdit*>("name")->text(), QString("Vic Wall"));
        dialog.findChild<QRadioButton*>("home")->click();
        QCOMPARE(dialog.findChild<QLineEdit*>("numberEdit")->text(), QString("8"));
        ModalAnswerer::findButton(&dialog, "OK")->click();

        QCOMPARE(game.home[0].number, 8);
        QCOMPARE(game.visitor[0].name, "Vic Wall");
        QCOMPARE(game.plays[0].players[2].name, "Vic Wall");
        QCOMPARE(sound.cues, std::vector<int>({kClick, kClick, kClick, kClick}));
    }

    void anEmptyNameOnOkWarnsAndKeepsThePlayer() {
        Game game = TwoTeams();
        ModifyPlayer dialog(game, {prompter, quiet});
        dialog.show();
        dialog.findChild<QLineEdit*>("name")->clear();
        ModalAnswerer::findButton(&dialog, "OK")->click();
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(QString::fromStdString(prompter.asked()[0].title), QString("Please Enter Name"));
        QCOMPARE(QString::fromStdString(prompter.asked()[0].text),
                 QString("No Name Entered for player"));
        QVERIFY(prompter.asked()[0].icon == tally::MessageIcon::kWarning);
        QVERIFY(dialog.isVisible());

        // The refused OK stored nothing: leaving the player and accepting keeps his name.
        dialog.findChild<QListWidget*>("players")->setCurrentRow(1);
        ModalAnswerer::findButton(&dialog, "OK")->click();
        QCOMPARE(dialog.result(), ModifyPlayer::kOk);
        QCOMPARE(game.home[0].name, "Al Arm");
        QCOMPARE(game.plays[0].players[0].name, "Al Arm");
    }

    void cancelLeavesTheGameUntouched() {
        Game game = TwoTeams();
        const Game before = game;
        ModifyPlayer dialog(game, {prompter, quiet});
        dialog.findChild<QLineEdit*>("name")->setText("Changed");
        dialog.findChild<QListWidget*>("players")->setCurrentRow(1);
        ModalAnswerer::findButton(&dialog, "Cancel")->click();
        QCOMPARE(dialog.result(), ModifyPlayer::kCancel);
        QVERIFY(game == before);
    }

    void aTeamWithoutPlayersIsSafe() {
        Game game = TwoTeams();
        game.visitor = tally::Team{};
        ModifyPlayer dialog(game, {prompter, quiet});
        dialog.findChild<QRadioButton*>("visitor")->click();
        QVERIFY(dialog.findChild<QLineEdit*>("name")->text().isEmpty());
        ModalAnswerer::findButton(&dialog, "OK")->click();
        QCOMPARE(dialog.result(), ModifyPlayer::kOk);
        QCOMPARE(game.home.playerCount(), 2);
    }
};

QTEST_MAIN(ModifyPlayerTest)
#include "modify_player_test.moc"
