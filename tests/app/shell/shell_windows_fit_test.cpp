// The main window and the League Options dialog fit each screen, the dialog
// under every rule set it offers.
#include <QComboBox>
#include <QTest>

#include "app/shell/league_options_dialog.h"
#include "app/shell/main_window.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/window_fit.h"

using namespace tally;
using namespace tally::app;

class ShellWindowsFitTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindowFits() {
        tally::testing::ProgramFolder folder;
        QVector<qsizetype> played;
        tally::testing::ScriptedPrompter prompter;
        MainWindow window{folder.paths(),
                          std::make_unique<tally::testing::RecordingOutput>(&played), &prompter};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY_FITS(window);
    }

    void leagueOptionsFitUnderEveryRuleSet() {
        tally::testing::ScriptedPrompter prompter;
        tally::testing::RecordingSound sound;
        LeagueOptions options;
        LeagueOptionsDialog dialog(options, {prompter, sound});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* rules = dialog.findChild<QComboBox*>("rules");
        QVERIFY(rules && rules->count() > 1);
        for (int row = 0; row < rules->count(); ++row) {
            rules->setCurrentIndex(row);
            QCoreApplication::processEvents();
            QVERIFY_FITS(dialog);
        }
    }
};

QTEST_MAIN(ShellWindowsFitTest)
#include "shell_windows_fit_test.moc"
