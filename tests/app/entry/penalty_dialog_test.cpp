// The penalty dialogs over their core forms: Resulting Down and To Go follow
// the yards actually enforced (typed yards, half the distance, a typed final
// spot) until the scorer types them, and "Foul before the series began",
// proposed after a play that ended the series, makes the result first and 10
// or goal. What the dialog shows is what OK records.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <optional>

#include "app/entry/penalty_dialog.h"
#include "app/widgets/spot_group.h"
#include "entry_dialog_cases.h"

namespace tally::app {
namespace {

using namespace testing_cases;
using Kind = PenaltyDialog::Kind;

// Picks a foul as the scorer would, with the list index serving as the foul's code. The check
// refuses index 0 as well as the -1 that findText gives for a missing name. On failure it leaves
// this helper alone, and the caller goes on with the test already marked as failed.
void ChooseFoul(PenaltyDialog& dialog, const char* name) {
    const int code = dialog.penalty()->findText(name);
    QVERIFY2(code > 0, name);
    dialog.penalty()->setCurrentIndex(code);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit dialog.penalty()->activated(code);
}

// Selecting the old text first makes the keys replace it: "4" typed over "10" gives "4", not
// "104". Key clicks also emit textEdited, which setText would not.
void TypeOver(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// One row of the table. Rows are filled by position, so a new field must go into each row at the
// same place. Downs are counted from 0 in the state and from 1 in the text: down 1 is shown as
// "2".
struct Case {
    const char* name;
    Kind kind;
    YardLine spot;  // the home team has the ball
    int down;       // counted from 0
    int toGo;
    // When empty, no play is added to the game before the dialog opens.
    std::optional<std::int32_t> playBefore;  // its type, the home team's ball
    // Read only when playBefore is set. False makes the earlier play the visitors', so the home
    // team has the ball through a change of possession.
    bool homeKeptTheBall = true;
    std::function<void(PenaltyDialog&)> act;
    // An expected result, not an input: it is compared after act has run.
    bool beforeSeries;      // the box as the scorer leaves it
    const char* shownDown;  // Resulting Down and To Go as OK is pressed
    const char* shownToGo;
    int downAfter;  // what OK records, counted from 0
    int toGoAfter;
};

std::vector<Case> Cases() {
    const YardLine own8{8, YardLine::kHomeHalf};
    const YardLine own30{30, YardLine::kHomeHalf};
    const YardLine their6{6, YardLine::kVisitorHalf};
    const YardLine their20{20, YardLine::kVisitorHalf};
    return {
        {"a 4-yard offensive foul on the 8 leaves first and 14", Kind::kOffensive, own8, 0, 10,
         std::nullopt, true,
         [](PenaltyDialog& d) {
             // Half the distance from the 8 is 4 yards, so the 10 to go becomes 10 + 4 = 14.
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             TypeOver(d.yards(), "4");
         },
         false, "1", "14", 0, 14},
        {"a typed final spot gives the distance", Kind::kOffensive, own30, 1, 6, std::nullopt, true,
         [](PenaltyDialog& d) {
             // From the 30 back to the 22 is 8 yards, and 6 + 8 = 14.
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             TypeOver(d.finalSpot()->yardLineEdit(), "22");
         },
         false, "2", "14", 1, 14},
        {"a foul at the end of a long run, enforced beyond the line to gain: a new series",
         Kind::kOffensive, own30, 0, 10, std::nullopt, true,
         [](PenaltyDialog& d) {
             // First and 10 on the 30 puts the line to gain on the 40. The visitors' 45 lies 15
             // yards past it, so the result is first and 10 and not a longer distance.
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             d.finalSpot()->visitorRadio()->click();
             TypeOver(d.finalSpot()->yardLineEdit(), "45");
         },
         false, "1", "10", 0, 10},
        {"a distance the scorer types stands", Kind::kOffensive, own30, 1, 6, std::nullopt, true,
         [](PenaltyDialog& d) {
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             // The distance is typed before the yards: the 4 yards would give 6 + 4 = 10, but 12
             // must stay.
             TypeOver(d.resultingToGo(), "12");
             TypeOver(d.yards(), "4");
         },
         false, "2", "12", 1, 12},
        {"a foul chosen again after a typed distance is proposed afresh", Kind::kOffensive, own30,
         1, 6, std::nullopt, true,
         [](PenaltyDialog& d) {
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             TypeOver(d.resultingToGo(), "12");
             // A second choice of foul drops the typed 12, and the distance follows the yards
             // again: 6 + 4 = 10.
             ChooseFoul(d, "False Start");
             TypeOver(d.yards(), "4");
         },
         false, "2", "10", 1, 10},
        {"half the distance by the defence inside the 10", Kind::kDefensive, their6, 2, 6,
         std::nullopt, true,
         [](PenaltyDialog& d) {
             ChooseFoul(d, "Offside");
             // Third and 6 on the 6 moves 3 yards to third and 3; the down does not change.
             TypeOver(d.yards(), "3");
         },
         false, "3", "3", 2, 3},
        {"a return foul after the kick off starts the series from the enforced spot",
         Kind::kOffensive, own30, 0, 10, play_type::kKickOff, true,
         [](PenaltyDialog& d) { ChooseFoul(d, "Holding/Illegal Use Of Hands"); }, true, "1", "10",
         0, 10},
        {"the scorer clears the proposal: the yards add to the distance", Kind::kOffensive, own30,
         0, 10, play_type::kKickOff, true,
         [](PenaltyDialog& d) {
             ChooseFoul(d, "Holding/Illegal Use Of Hands");
             // A click toggles, so this clears the box only because choosing the foul has just
             // ticked it. The 10 yards of the foul then add to the distance: 10 + 10 = 20.
             d.beforeSeries()->click();
         },
         false, "1", "20", 0, 20},
        {"a personal foul after the change of possession gives first and goal", Kind::kDefensive,
         their20, 0, 10, play_type::kRush, false,
         [](PenaltyDialog& d) { ChooseFoul(d, "Unnecessary Roughness"); }, true, "1", "5", 0, 5},
        {"a false start after a first down is in the new series", Kind::kOffensive, own30, 0, 10,
         play_type::kRush, true, [](PenaltyDialog& d) { ChooseFoul(d, "False Start"); }, false, "1",
         "15", 0, 15},
    };
}

class PenaltyDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs each row on a fresh fixture, checking the dialog's texts before OK and the book after
    // it. A failed check leaves the whole slot, so rows after the first bad one are not tried.
    void theDistanceFollowsTheYardsEnforcedAndAFoulBeforeTheSeriesStartsIt() {
        for (const Case& c : Cases()) {
            Fixture f;
            f.book.state.homeHasBall = true;
            f.book.state.spot = c.spot;
            f.book.state.down = c.down;
            f.book.state.toGo = c.toGo;
            if (c.playBefore) {
                Play before;
                before.playType = *c.playBefore;
                before.homeHasBall = c.homeKeptTheBall ? 1 : 0;
                // A rush kept by the same team ended the series with a first down.
                before.firstDownType = c.homeKeptTheBall ? first_down_type::kFirstDown : 0;
                // First and 10 on the 30 is the same state in the kick-off and false start rows;
                // this play is what tells them apart.
                f.game.plays.push_back(before);
            }
            NewPlayTemplate(f.book);
            PenaltyDialog dialog(c.kind, f.book, f.services, f.clock);
            // Without this the later check that the dialog is no longer visible would pass even if
            // OK had been refused.
            dialog.show();
            c.act(dialog);
            QVERIFY2(dialog.beforeSeries()->isChecked() == c.beforeSeries, c.name);
            QVERIFY2(dialog.resultingDown()->text() == c.shownDown, c.name);
            QVERIFY2(
                dialog.resultingToGo()->text() == c.shownToGo,
                qPrintable(QString("%1: to go %2").arg(c.name, dialog.resultingToGo()->text())));
            // Return in the To Go field stands for OK. A dialog that refuses the entry stays open
            // and fails the next check.
            QTest::keyClick(dialog.resultingToGo(), Qt::Key_Return);
            QVERIFY2(!dialog.isVisible(), c.name);
            QVERIFY2(f.book.state.down == c.downAfter, c.name);
            QVERIFY2(
                f.book.state.toGo == c.toGoAfter,
                qPrintable(QString("%1: %2 to go recorded").arg(c.name).arg(f.book.state.toGo)));
        }
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::PenaltyDialogTest)
#include "penalty_dialog_test.moc"
