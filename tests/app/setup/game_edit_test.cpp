// The game setup dialog over the core's rules: what it shows, the limits of its
// edits, choosing and editing teams, the season buttons, the calendar, and
// what OK, Start Game and Cancel leave in the game.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "app/setup/game_edit.h"
#include "app/widgets/dialog_result.h"
#include "core/model/team_file.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "support/modal_answerer.h"
#include "temp_dir.h"

using namespace tally;
using tally::app::GameEdit;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;
using tally::testing::ScriptedPrompter;
using tally::testing::TempDir;

namespace {

const GameDate kToday{2026, 7, 4};  // 7 April 2026

Team MakeTeam(const char* name, const char* coach) {
    Team team;
    team.name.Set(name);
    team.coach.Set(coach);
    team.assistant.Set("Ames");
    team.logoPath.Set(TALLYFOLD_PROGRAM_DIR "/default.bmp");
    return team;
}

QLineEdit* Edit(QWidget& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(name);
}
QString Summary(QWidget& dialog, const char* name) {
    return dialog.findChild<QLabel*>(name)->text();
}
void Press(QWidget& dialog, const char* objectName) {
    dialog.findChild<QPushButton*>(objectName)->click();
}

// A game as read from a file: both teams there, the header stored.
Game StoredGame() {
    Game game = Game::New(GameDate{1998, 31, 10});
    game.home = MakeTeam("Lions", "Hart");
    game.visitor = MakeTeam("Bears", "Kidd");
    game.header.homeName = game.home.name;
    game.header.visitorName = game.visitor.name;
    game.header.site.Set("Elm Park");
    game.header.hour = 9;
    game.header.minute = 5;
    game.header.season = 1998;
    game.isNew = 0;
    return game;
}

}  // namespace

class GameEditTest : public QObject {
    Q_OBJECT

  private slots:
    void opensOnTheStoredHeaderWithItsLimits() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        QCOMPARE(dialog.windowTitle(), QString("Edit Game Information"));
        const struct {
            const char* name;
            const char* text;
            int maxLength;
        } edits[] = {{"date", "10/31/1998", 14}, {"time", "09:05", 10},  {"site", "Elm Park", 24},
                     {"referee", " ", 24},       {"backJudge", " ", 24}, {"season", "1998", 6}};
        for (const auto& e : edits) {
            QCOMPARE(Edit(dialog, e.name)->text(), QString(e.text));
            QCOMPARE(Edit(dialog, e.name)->maxLength(), e.maxLength);
        }
        QCOMPARE(Summary(dialog, "homeSummary"),
                 QString("Name: Lions\nCoach: Hart\nAssistant: Ames\n"));
        QCOMPARE(Summary(dialog, "visitorSummary"),
                 QString("Name: Bears\nCoach: Kidd\nAssistant: Ames\n"));
        const struct {
            const char* name;
            const char* caption;
        } buttons[] = {{"dateButton", "Date:"},           {"seasonUp", "&Up"},
                       {"seasonDown", "D&own"},           {"selectHome", "&Select Team"},
                       {"selectVisitor", "Select &Team"}, {"editHome", "&Edit Team"},
                       {"editVisitor", "E&dit Team"},     {"ok", "&OK"},
                       {"startGame", "St&art Game"},      {"cancel", "&Cancel"}};
        for (const auto& b : buttons) {
            QCOMPARE(dialog.findChild<QPushButton*>(b.name)->text(), QString(b.caption));
        }
    }

    void seasonButtonsStepAndWrap() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        Edit(dialog, "season")->setText("9998");
        Press(dialog, "seasonUp");
        QCOMPARE(Edit(dialog, "season")->text(), QString(" 9999"));
        Edit(dialog, "season")->setText("0");
        Press(dialog, "seasonDown");
        QCOMPARE(Edit(dialog, "season")->text(), QString(" 9999"));
        QCOMPARE(sound.cues, (std::vector<int>{601, 601}));
    }

    void newGameRefusesOkAndStartGameUntilBothTeamsAreChosen() {
        TempDir folder;
        Team ravens = MakeTeam("Ravens", "Roe");
        ravens.path = folder.File("ravens.tem");
        QVERIFY(SaveTeamFile(ravens).ok());

        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = Game::New(kToday);
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        QCOMPARE(Edit(dialog, "date")->text(), QString("4/7/2026"));
        QCOMPARE(Summary(dialog, "homeSummary"), QString());

        Press(dialog, "editVisitor");
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(QString::fromStdString(ravens.path));
            Press(dialog, "selectHome");
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(Summary(dialog, "homeSummary"),
                 QString("Name: Ravens\nCoach: Roe\nAssistant: Ames\n"));
        QCOMPARE(game.home.name.str(), std::string("Ravens"));

        Press(dialog, "ok");
        Press(dialog, "startGame");
        using Asked = ScriptedPrompter::Asked;
        using Kind = ScriptedPrompter::Kind;
        QCOMPARE(prompter.asked(),
                 (std::vector<Asked>{{Kind::kMessage, "You must first select a team.",
                                      "Team Not Selected", std::nullopt, MessageIcon::kWarning},
                                     {Kind::kMessage, "Teams Not Selected.", "Cannot Save",
                                      std::nullopt, MessageIcon::kNone},
                                     {Kind::kMessage, "You must first select teams.",
                                      "Team Not Selected", std::nullopt, MessageIcon::kWarning}}));
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(game.isNew, std::uint8_t{1});
        QCOMPARE(game.header.homeName.str(), std::string());  // nothing stored yet
    }

    void aDamagedTeamFileIsNotTaken() {
        TempDir folder;
        const std::string path = folder.File("short.tem");
        std::ofstream(path, std::ios::binary) << "not a team";
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(QString::fromStdString(path));
            Press(dialog, "selectVisitor");
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(prompter.asked().size(), std::size_t{1});
        QVERIFY(
            prompter.asked()[0].text.starts_with("The team file could not be read completely."));
        QCOMPARE(game.visitor.name.str(), std::string("Bears"));
        QCOMPARE(Summary(dialog, "visitorSummary"),
                 QString("Name: Bears\nCoach: Kidd\nAssistant: Ames\n"));
    }

    void startGameStoresTheTypedValuesWithItsOwnCue() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        Edit(dialog, "time")->setText("9:5");
        Edit(dialog, "site")->setText("Harbour Field");
        Edit(dialog, "umpire")->setText("Ugo");
        Edit(dialog, "season")->setText(" 1999");
        Press(dialog, "startGame");
        QCOMPARE(dialog.result(), app::result::kStartGame);
        QCOMPARE(sound.cues, (std::vector<int>{606}));
        QCOMPARE(game.header.hour, 9);
        QCOMPARE(game.header.minute, 5);
        QCOMPARE(game.header.site.str(), std::string("Harbour Field"));
        QCOMPARE(game.header.umpire.str(), std::string("Ugo"));
        QCOMPARE(game.header.season, 1999);
        QCOMPARE(game.isNew, std::uint8_t{1});

        Game again = StoredGame();
        GameEdit okDialog({prompter, sound}, again, nullptr, kToday);
        Edit(okDialog, "site")->setText("Quay");
        Press(okDialog, "ok");
        QCOMPARE(okDialog.result(), app::result::kOk);
        QCOMPARE(again.header.site.str(), std::string("Quay"));
    }

    void cancelKeepsAnEditedTeamButNotTheTypedValues() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        {
            ModalAnswerer answerer;
            answerer.then("tally::app::TeamEdit", "edit the coach", [](QWidget* teamDialog) {
                teamDialog->findChild<QLineEdit*>("coach")->setText("Moreau");
                ModalAnswerer::findButton(teamDialog, "OK")->click();
            });
            Press(dialog, "editHome");
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(Summary(dialog, "homeSummary"),
                 QString("Name: Lions\nCoach: Moreau\nAssistant: Ames\n"));
        Edit(dialog, "site")->setText("Nowhere");
        Press(dialog, "cancel");
        QCOMPARE(dialog.result(), app::result::kCancel);
        QCOMPARE(game.home.coach.str(), std::string("Moreau"));
        QCOMPARE(game.header.site.str(), std::string("Elm Park"));
    }

    void theCalendarOpensOnTheTypedDateOrToday() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = StoredGame();
        GameEdit dialog({prompter, sound}, game, nullptr, kToday);
        const struct {
            const char* typed;
            const char* heading;
            bool ok;
            const char* after;
        } cases[] = {{"1/1/1999", "Friday, January 1, 1999", true, "1/1/1999"},
                     {"13/1/1999", "Tuesday, April 7, 2026", true, "4/7/2026"},
                     {"garbage", "Tuesday, April 7, 2026", false, "garbage"}};
        for (const auto& c : cases) {
            Edit(dialog, "date")->setText(c.typed);
            QString heading;
            ModalAnswerer answerer;
            answerer.then("Select Date", "calendar", [&](QWidget* calendar) {
                heading = calendar->findChild<QLabel*>("heading")->text();
                ModalAnswerer::findButton(calendar, c.ok ? "ok" : "cancel")->click();
            });
            Press(dialog, "dateButton");
            QVERIFY(answerer.allAnswered());
            QCOMPARE(heading, QString(c.heading));
            QCOMPARE(Edit(dialog, "date")->text(), QString(c.after));
        }
    }
};

QTEST_MAIN(GameEditTest)
#include "game_edit_test.moc"
