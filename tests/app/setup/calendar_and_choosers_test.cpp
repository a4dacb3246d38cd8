// The calendar dialog (month list, year control, day cells, heading, OK and
// Cancel) and the three choosers with their presets and answers.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "app/setup/calendar_dialog.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/team_choosers.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"

using namespace tally;
using namespace tally::app;
using tally::testing::RecordingSound;
using tally::testing::ScriptedPrompter;

namespace {

// Cells count from 0 in weeks that start on Sunday, so a day sits at the weekday of the 1st plus
// the day minus 1. For January 2000 the 1st is a Saturday, 6, which gives cell 6.
QPushButton* Cell(QWidget& dialog, int cell) {
    return dialog.findChild<QPushButton*>(QString("cell%1").arg(cell));
}
QString Heading(QWidget& dialog) {
    return dialog.findChild<QLabel*>("heading")->text();
}

// Returns the object name of the first checked radio, or an empty string when none is checked, so
// a missing preset fails the comparison instead of crashing.
QString Checked(QWidget& dialog) {
    for (auto* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            return radio->objectName();
        }
    }
    return {};
}

}  // namespace

// The calendar tests drive one dialog through its controls and read the heading, the cells and the
// caller's date. The chooser test runs a table of presets and answers through the three chooser
// classes, then checks their texts and width.
class CalendarAndChoosersTest : public QObject {
    Q_OBJECT

  private slots:
    void calendarLaysOutTheMonthAndFollowsTheControls() {
        // GameDate lists year, day, month in that order: this is 31 January 2000.
        GameDate date{2000, 31, 1};
        CalendarDialog dialog(date, 0, 3000);
        QCOMPARE(dialog.windowTitle(), QString("Select Date"));
        QCOMPARE(dialog.findChild<QComboBox*>("month")->count(), 12);
        QCOMPARE(dialog.findChild<QSpinBox*>("year")->maximum(), 3000);
        QCOMPARE(Heading(dialog), QString("Monday, January 31, 2000"));
        QCOMPARE(Cell(dialog, 5)->text(), QString());  // 1 January 2000 is a Saturday
        QCOMPARE(Cell(dialog, 6)->text(), QString("1"));
        // Emits the signal itself, because setCurrentIndex does not emit activated. The index
        // counts from 0, so 1 is February, and the list's own selection does not move.
        dialog.findChild<QComboBox*>("month")->activated(1);
        // February has no day 31, so the selected day drops to 29, the last one. The 1st is a
        // Tuesday, 2, which puts the 29th in cell 2 + 28 = 30.
        QCOMPARE(Heading(dialog), QString("Tuesday, February 29, 2000"));
        QCOMPARE(Cell(dialog, 30)->text(), QString("29"));
        QVERIFY(Cell(dialog, 30)->styleSheet().contains("red"));
        QCOMPARE(Cell(dialog, 31)->text(), QString());
        dialog.findChild<QSpinBox*>("year")->setValue(1900);
        // The dialog gives February 1900 a 29th, so the selected day survives the change of year.
        // The 1st falls in cell 4, and the 29th in cell 32, the same Thursday column.
        QCOMPARE(Heading(dialog), QString("Thursday, February 29, 1900"));

        Cell(dialog, 0)->click();  // before 1 February 1900: no day
        QCOMPARE(Heading(dialog), QString("Thursday, February 29, 1900"));
        // With the 1st in cell 4, cell 10 is day 10 - 4 + 1 = 7.
        Cell(dialog, 10)->click();
        QCOMPARE(Heading(dialog), QString("Wednesday, February 7, 1900"));
        QVERIFY(Cell(dialog, 10)->styleSheet().contains("red"));
        // Cell 32 held the 29th, selected until now; its style must be cleared so that two days
        // are not marked at once.
        QVERIFY(Cell(dialog, 32)->styleSheet().isEmpty());

        dialog.accept();
        QCOMPARE(dialog.result(), result::kOk);
        // The dialog was given this variable by reference, so the chosen day must be in it after
        // OK: day 7, month 2.
        QCOMPARE(date, (GameDate{1900, 7, 2}));
    }

    void calendarCancelPutsTheDateBack() {
        GameDate date{1999, 1, 1};
        CalendarDialog dialog(date, 0, 3000);
        QCOMPARE(Heading(dialog), QString("Friday, January 1, 1999"));
        // Moves to June first, so that Cancel has a change to undo.
        dialog.findChild<QComboBox*>("month")->activated(5);
        dialog.reject();
        QCOMPARE(dialog.result(), result::kCancel);
        QCOMPARE(date, (GameDate{1999, 1, 1}));
    }

    void choosersPresetAndAnswer() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        const DialogServices services{prompter, sound};
        // Each row names the radio expected to be checked at the start, the one to pick and the
        // result code. A preset of 0 makes PickTeam2 start on "both", and kBoth makes PickOne,
        // which lacks that radio, start on "second".
        const struct {
            const char* name;
            // A factory and not a finished dialog, so each one is built only when its row runs;
            // the loop takes ownership of the pointer.
            std::function<ChooserDialog*()> make;
            const char* preChecked;
            const char* pick;  // radio to check before OK; empty for Cancel
            int result;
        } cases[] = {
            {"PickTeam home preset", [&] { return new PickTeam(services, "Q?", "A", "B", true); },
             "first", "first", result::kFirstChoice},
            {"PickTeam visitor preset",
             [&] { return new PickTeam(services, "Q?", "A", "B", false); }, "second", "second",
             result::kSecondChoice},
            {"PickTeam cancel", [&] { return new PickTeam(services, "Q?", "A", "B", true); },
             "first", "", result::kCancel},
            {"PickTeam2 home preset",
             [&] { return new PickTeam2(services, "Q?", "A", "B", result::kFirstChoice); }, "first",
             "both", result::kBoth},
            {"PickTeam2 visitor preset",
             [&] { return new PickTeam2(services, "Q?", "A", "B", result::kSecondChoice); },
             "second", "first", result::kFirstChoice},
            {"PickTeam2 other preset", [&] { return new PickTeam2(services, "Q?", "A", "B", 0); },
             "both", "second", result::kSecondChoice},
            {"PickOne first preset",
             [&] {
                 return new PickOne(services, "Print All Stats or the Stat Selected?", "All Stats",
                                    "Selected", result::kFirstChoice);
             },
             "first", "first", result::kFirstChoice},
            {"PickOne other preset",
             [&] { return new PickOne(services, "Q?", "A", "B", result::kBoth); }, "second",
             "second", result::kSecondChoice},
        };
        for (const auto& c : cases) {
            std::unique_ptr<ChooserDialog> dialog(c.make());
            // The row's name is the failure message, since every row fails on the same source
            // line.
            QVERIFY2(Checked(*dialog) == c.preChecked, c.name);
            if (*c.pick == 0) {
                dialog->reject();
            } else {
                dialog->findChild<QRadioButton*>(c.pick)->click();
                dialog->accept();
            }
            QVERIFY2(dialog->result() == c.result, c.name);
        }
        // One cue for each row, eight in all. The cancelled row clicks no radio and still counts,
        // so the cue cannot depend on a radio click. The parentheses matter: braces would make a
        // list of two numbers, 8 and 601.
        QCOMPARE(sound.cues, std::vector<int>(std::size(cases), 601));

        PickTeam2 both(services, "Which team?", "A&M", "Ravens", 0);
        QCOMPARE(both.windowTitle(), QString("Choose A Team"));
        QCOMPARE(both.findChild<QRadioButton*>("first")->text(), QString("A&&M"));
        // The single & here is a real shortcut mark, unlike the doubled one in the team name
        // above.
        QCOMPARE(both.findChild<QRadioButton*>("both")->text(), QString("&Both"));
        QCOMPARE(both.findChild<QLabel*>("question")->text(), QString("Which team?"));
        PickOne one(services, "Print All Stats or the Stat Selected?", "All Stats", "Selected",
                    result::kFirstChoice);
        // PickOne shows its question as the window title, where PickTeam2 has a fixed title and
        // puts the question in a label.
        QCOMPARE(one.windowTitle(), QString("Print All Stats or the Stat Selected?"));
        // Wide enough that a title bar shows the whole title.
        for (ChooserDialog* chooser :
             {static_cast<ChooserDialog*>(&both), static_cast<ChooserDialog*>(&one)}) {
            // Showing the dialog lays it out, so its width is final only after this call.
            chooser->show();
            QVERIFY2(chooser->width() >=
                         chooser->fontMetrics().horizontalAdvance(chooser->windowTitle()) +
                             kTitleBarRoom,
                     qPrintable(chooser->windowTitle()));
        }
        QVERIFY(one.findChild<QRadioButton*>("both") == nullptr);
    }
};

QTEST_MAIN(CalendarAndChoosersTest)
#include "calendar_and_choosers_test.moc"
