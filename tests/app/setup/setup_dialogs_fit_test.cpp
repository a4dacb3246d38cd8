// The game setup and the team, roster and player dialogs fit each screen, on
// the sample teams; the game setup still fits once teams are chosen into it.
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "app/setup/add_player.h"
#include "app/setup/calendar_dialog.h"
#include "app/setup/game_edit.h"
#include "app/setup/modify_player.h"
#include "app/setup/roster_edit.h"
#include "app/setup/team_edit.h"
#include "core/model/game_file.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "support/examples.h"
#include "support/modal_answerer.h"
#include "support/window_fit.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ExamplePath;
using tally::testing::ModalAnswerer;
using tally::testing::RecordingSound;
using tally::testing::SampleGame;
using tally::testing::ScriptedPrompter;

namespace {}  // namespace

class SetupDialogsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void gameSetupFitsBeforeAndAfterTheTeamsAreChosen() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = Game::New(GameDate{2026, 25, 12});
        GameEdit dialog({prompter, sound}, game);
        QVERIFY(tally::testing::ShowForFit(dialog));
        QVERIFY_FITS(dialog);
        // The summaries grow from nothing to three lines each while it is open.
        for (const auto& [button, file] : {std::pair{"selectHome", "kestrel-bay-otters.tem"},
                                           std::pair{"selectVisitor", "brenmoor-ravens.tem"}}) {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(ExamplePath(file));
            dialog.findChild<QPushButton*>(button)->click();
            QVERIFY(answerer.allAnswered());
        }
        QTest::qWait(50);
        QVERIFY_FITS(dialog);
    }

    void teamRosterAndPlayerDialogsFit() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Game game = SampleGame();
        QVERIFY(game.home.playerCount() > 20);
        Team team = game.home;
        {
            TeamEdit dialog(team, {prompter, sound});
            QVERIFY(tally::testing::ShowForFit(dialog));
            QVERIFY_FITS(dialog);
        }
        {
            RosterEdit dialog(team, {prompter, sound});
            QVERIFY(tally::testing::ShowForFit(dialog));
            QVERIFY_FITS(dialog);
        }
        {
            AddPlayer dialog(game, {prompter, sound});
            QVERIFY(tally::testing::ShowForFit(dialog));
            QVERIFY_FITS(dialog);
        }
        {
            ModifyPlayer dialog(game, {prompter, sound});
            QVERIFY(tally::testing::ShowForFit(dialog));
            QVERIFY_FITS(dialog);
        }
        {
            GameDate date{2026, 25, 12};
            CalendarDialog dialog(date, 0, 3000);
            QVERIFY(tally::testing::ShowForFit(dialog));
            QVERIFY_FITS(dialog);
        }
    }
};

QTEST_MAIN(SetupDialogsFitTest)
#include "setup_dialogs_fit_test.moc"
