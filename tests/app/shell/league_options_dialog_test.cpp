// The League Options dialog: what it preselects, and what OK and Cancel store.
#include "app/shell/league_options_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/engine/sound_player.h"
#include "engine_fakes.h"

using namespace tally;
using namespace tally::app;

namespace {

class CountingSound final : public SoundPlayer {
  public:
    void PlayCue(int cue) override { cues.append(cue); }
    QList<int> cues;
};

QComboBox* List(QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(name);
}

QStringList Lines(const QComboBox* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i) {
        lines << box->itemText(i);
    }
    return lines;
}

}  // namespace

class LeagueOptionsDialogTest : public QObject {
    Q_OBJECT
    tally::testing::ScriptedPrompter prompter;
    tally::testing::RecordingSound quiet;  // for dialogs whose clicks the test leaves alone
  private slots:
    void init() { prompter.ClearRecord(); }

    void preselectsTheFirstLineBeginningWithTheValue_data() {
        QTest::addColumn<int>("timeOuts");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("kickOff");
        QTest::addColumn<QString>("shownTimeOuts");
        QTest::addColumn<QString>("shownMinutes");
        QTest::addColumn<QString>("shownKickOff");
        QTest::newRow("defaults") << 3 << 15 << 35 << "3"
                                  << "15"
                                  << "35";
        QTest::newRow("one and two") << 1 << 2 << 0 << "1"
                                     << "2"
                                     << "0";
        // Values off the lists: "30" is the first line beginning with 3; nothing begins with 0.
        QTest::newRow("off the lists") << 0 << 25 << 3 << ""
                                       << ""
                                       << "30";
    }
    void preselectsTheFirstLineBeginningWithTheValue() {
        QFETCH(int, timeOuts);
        QFETCH(int, minutes);
        QFETCH(int, kickOff);
        LeagueOptions options;
        options.timeOutsPerHalf = timeOuts;
        options.minutesPerQuarter = minutes;
        options.kickOffFrom = kickOff;
        LeagueOptionsDialog dialog(options, {prompter, quiet});
        QTEST(List(dialog, "timeOuts")->currentText(), "shownTimeOuts");
        QTEST(List(dialog, "minutes")->currentText(), "shownMinutes");
        QTEST(List(dialog, "kickOff")->currentText(), "shownKickOff");
        QCOMPARE(List(dialog, "safetyKick")->currentText(), QString("25"));
        QVERIFY(dialog.findChild<QRadioButton*>("outdoorField")->isChecked());
        QCOMPARE(Lines(List(dialog, "timeOuts")).size(), 10);
        QCOMPARE(Lines(List(dialog, "minutes")).last(), QString("20"));
    }

    void indoorTakesEffectAfterTheYardLinesAreLimited() {
        LeagueOptions options;  // outdoor: half length 50
        CountingSound sound;
        {
            LeagueOptionsDialog dialog(options, {prompter, sound});
            QCOMPARE(Lines(List(dialog, "kickOff")).last(), QString("50"));
            List(dialog, "kickOff")->setCurrentText("40");
            List(dialog, "safetyKick")->setCurrentText("50");
            dialog.findChild<QRadioButton*>("indoorField")->setChecked(true);
            dialog.findChild<QPushButton*>("ok")->click();
            QCOMPARE(dialog.result(), LeagueOptionsDialog::kOk);
        }
        QVERIFY(options.indoorField);
        QCOMPARE(options.halfLength(), 25);
        // Limited by the 50 in force when the dialog opened.
        QCOMPARE(options.kickOffFrom, 40);
        QCOMPARE(options.safetyKickFrom, 50);
        QCOMPARE(sound.cues, QList<int>{sound_cue::kClick});

        LeagueOptionsDialog again(options, {prompter, sound});
        QCOMPARE(Lines(List(again, "kickOff")), (QStringList{"0", "5", "10", "15", "20", "25"}));
        QVERIFY(again.findChild<QRadioButton*>("indoorField")->isChecked());
        // 40 and 50 are off the new lists: no line is chosen, and OK limits them.
        QCOMPARE(List(again, "kickOff")->currentIndex(), -1);
        again.findChild<QPushButton*>("ok")->click();
        QCOMPARE(options.kickOffFrom, 0);
        QCOMPARE(options.safetyKickFrom, 0);
    }

    void theTouchBackLineIsChosenFromItsList() {
        LeagueOptions options;
        {
            LeagueOptionsDialog dialog(options, {prompter, quiet});
            QCOMPARE(Lines(List(dialog, "touchBack")), (QStringList{"20", "25", "30", "35"}));
            QCOMPARE(List(dialog, "touchBack")->currentText(), QString("20"));
            List(dialog, "touchBack")->setCurrentText("30");
            dialog.findChild<QPushButton*>("ok")->click();
        }
        QCOMPARE(options.kickOffTouchBackTo, 30);
        LeagueOptionsDialog again(options, {prompter, quiet});
        QCOMPARE(List(again, "touchBack")->currentText(), QString("30"));
    }

    // Choosing a rule set fills the lines it sets; each can still be changed before OK.
    void aRuleSetFillsItsLinesAndEachStaysChangeable() {
        LeagueOptions options;
        {
            LeagueOptionsDialog dialog(options, {prompter, quiet});
            QCOMPARE(Lines(List(dialog, "rules")),
                     (QStringList{"Classic", "High School", "College", "Professional"}));
            QCOMPARE(List(dialog, "rules")->currentText(), QString("Classic"));
            QComboBox* rules = List(dialog, "rules");
            rules->setCurrentIndex(2);
            emit rules->activated(2);
            QCOMPARE(List(dialog, "kickOff")->currentText(), QString("35"));
            QCOMPARE(List(dialog, "touchBack")->currentText(), QString("25"));
            QCOMPARE(List(dialog, "tryFrom")->currentText(), QString("3"));
            QCOMPARE(List(dialog, "overtime")->currentText(), QString("Ball Placed"));
            QCOMPARE(List(dialog, "overtimeFrom")->currentText(), QString("25"));
            List(dialog, "overtimeFrom")->setCurrentText("15");
            dialog.findChild<QPushButton*>("ok")->click();
        }
        LeagueOptions college;
        college.ApplyRuleSet(RuleSet::kCollege);
        college.overtimeFrom = 15;
        QCOMPARE(options, college);
        LeagueOptionsDialog again(options, {prompter, quiet});
        QCOMPARE(List(again, "rules")->currentText(), QString("College"));
        QCOMPARE(List(again, "overtimeFrom")->currentText(), QString("15"));
    }

    void anEmptyChoiceReadsAsZeroAndIsRaised() {
        LeagueOptions options;
        options.timeOutsPerHalf = 0;  // no line begins with 0
        LeagueOptionsDialog dialog(options, {prompter, quiet});
        dialog.findChild<QPushButton*>("ok")->click();
        QCOMPARE(options.timeOutsPerHalf, 1);
    }

    void cancelChangesNothing() {
        LeagueOptions options;
        CountingSound sound;
        LeagueOptionsDialog dialog(options, {prompter, sound});
        List(dialog, "minutes")->setCurrentText("7");
        dialog.findChild<QRadioButton*>("indoorField")->setChecked(true);
        dialog.findChild<QPushButton*>("cancel")->click();
        QCOMPARE(dialog.result(), LeagueOptionsDialog::kCancel);
        QCOMPARE(options, LeagueOptions{});
        QCOMPARE(sound.cues, QList<int>{sound_cue::kClick});
    }
};

QTEST_MAIN(LeagueOptionsDialogTest)
#include "league_options_dialog_test.moc"
