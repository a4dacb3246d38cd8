// The entry dialogs at the keyboard and at their edge cases, typed into the
// dialogs: where the focus opens and where Tab goes, Enter for OK from an edit
// and Escape for Cancel; a duplicated number keeping the dialog open; the
// onside boxes; Touch Back filling the spots; a penalty's automatic first down.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/rush_dialog.h"
#include "app/entry/situation_dialogs.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/player_picker.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "engine_fakes.h"
#include "entry_dialog_cases.h"
#include "scripted_prompter.h"

namespace tally::app {
namespace {

using namespace testing_cases;

// Drives the entry dialogs with simulated keys and clicks, then checks the widgets, the dialog
// result and the book's play. The tests common to all the dialogs loop over KeyboardCases,
// building a new Fixture for each dialog so that nothing typed in one reaches the next; the others
// build one dialog directly to reach its own accessors. Where keys go to the focused widget, the
// dialog must first be shown, activated and waited for, or there may be no focus to type into.
struct KeyboardCase {
    const char* name;
    Make make;
    std::vector<QString> tabStops;  // objectNames: the first field, then each Tab
};

// The objectName of the focused widget, or of the widget it stands in for.
QString FocusName() {
    // Reads the widget's own name without its parents, so the numberEdit of one player picker
    // looks the same as that of another. With no focus it gives "(none)", which makes a comparison
    // fail with a readable message.
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString("(none)") : focus->objectName();
}

std::vector<KeyboardCase> KeyboardCases() {
    const auto entry = [](auto maker) -> Make {
        // The makers return unique_ptrs to different dialog classes; the return type spelled out
        // here converts each to unique_ptr<QDialog>, so that they all fit Make.
        return [maker](Fixture& f) -> std::unique_ptr<QDialog> { return maker(f); };
    };
    // The stops are only the start of each dialog's Tab order, so a list may end well before the
    // buttons.
    return {
        {"rush",
         entry(
             [](Fixture& f) { return std::make_unique<RushDialog>(f.book, f.services, f.clock); }),
         {"numberEdit", "playerList", "clear", "yardsMade"}},
        {"pass",
         entry(
             [](Fixture& f) { return std::make_unique<PassDialog>(f.book, f.services, f.clock); }),
         {"numberEdit", "playerList", "clear", "yardsMade"}},
        {"kick off",
         entry([](Fixture& f) {
             // Must precede the construction; the situation test also counts on it for its kick
             // off wording.
             f.book.SetKickOffPending(true);
             return std::make_unique<KickOffDialog>(f.book, f.services, f.clock);
         }),
         {"numberEdit", "playerList", "clear"}},
        {"punt",
         entry(
             [](Fixture& f) { return std::make_unique<PuntDialog>(f.book, f.services, f.clock); }),
         {"numberEdit", "playerList", "clear"}},
        {"field goal",
         entry([](Fixture& f) {
             return std::make_unique<FieldGoalDialog>(f.book, f.services, f.clock);
         }),
         {"numberEdit", "playerList", "clear", "good"}},
        {"offensive penalty",
         entry([](Fixture& f) {
             return std::make_unique<PenaltyDialog>(PenaltyDialog::Kind::kOffensive, f.book,
                                                    f.services, f.clock);
         }),
         {"penalty", "numberEdit", "playerList", "yards", "resultingDown", "resultingToGo"}},
        {"ball on",
         entry([](Fixture& f) { return std::make_unique<BallOnDialog>(f.book, f.services); }),
         {"numberEdit", "yardList"}},
        {"to go",
         entry([](Fixture& f) { return std::make_unique<ToGoDialog>(f.book, f.services); }),
         {"numberEdit", "yardsList"}},
    };
}

// QTest runs each private slot as a test of its own. The class has no fields, so the slots can run
// singly or in any order.
class EntryDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void focusOpensOnTheFirstFieldAndTabFollowsTheDialog() {
        for (const KeyboardCase& c : KeyboardCases()) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = c.make(f);
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            for (std::size_t i = 0; i < c.tabStops.size(); ++i) {
                // The first stop is checked before any key is sent, since it is where the focus
                // opens. Two stops, as for "ball on", therefore mean two checks and one Tab.
                if (i > 0)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY2(FocusName() == c.tabStops[i],
                         qPrintable(QString("%1: stop %2 is %3, not %4")
                                        .arg(c.name)
                                        .arg(i)
                                        .arg(FocusName(), c.tabStops[i])));
            }
        }
    }

    void enterIsOkFromAnEditAndEscapeIsCancel() {
        for (const KeyboardCase& c : KeyboardCases()) {
            for (const bool enter : {true, false}) {
                Fixture f;
                if (enter && QString(c.name) == "kick off")
                    continue;  // its OK runs Record Time, tested with the whole game
                // Copied before the dialog is made, so a change made by its constructor, and not
                // undone by Escape, would fail the comparison below as well.
                const Play before = f.book.play;
                std::unique_ptr<QDialog> dialog = c.make(f);
                dialog->show();
                QApplication::setActiveWindow(dialog.get());
                QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
                // Sent to the focused field and not to a button, which shows that the key works
                // from where the scorer is typing.
                QTest::keyClick(QApplication::focusWidget(),
                                enter ? Qt::Key_Return : Qt::Key_Escape);
                QVERIFY2(!dialog->isVisible(), c.name);
                QCOMPARE(dialog->result(), enter ? result::kOk : result::kCancel);
                // Only Cancel promises an untouched play; OK is expected to write to it.
                if (!enter)
                    QVERIFY2(f.book.play == before, c.name);
            }
        }
    }

    void aDuplicatedNumberStopsOkWithTheDialogOpen() {
        Fixture f;
        // A two-digit number whose first digit names a player by itself, so that
        // typing it passes through that player's line.
        const auto& roster = f.game.home.players();
        // Counts the players with a number. For a player wearing 34, the search below asks for
        // exactly one wearing 3, since 34 / 10 is 3.
        const auto wears = [&](int n) {
            return std::count_if(roster.begin(), roster.end(),
                                 [n](const Player& p) { return p.number == n; });
        };
        const auto found = std::find_if(roster.begin(), roster.end(), [&](const Player& p) {
            return p.number >= 10 && wears(p.number / 10) == 1;
        });
        QVERIFY(found != roster.end());
        // A copy with the same number and another name. It is added before the dialog is built, so
        // the picker has both players from the start.
        Player twin = *found;
        twin.name.Set("Twin Of The First");
        f.game.home.Add(twin);
        // Empties the record so that the count of one below covers only what this dialog asks,
        // over the typing and Enter together.
        f.prompter.ClearRecord();
        RushDialog dialog(f.book, f.services, f.clock);
        dialog.show();
        QTest::keyClicks(dialog.rusher()->numberEdit(), QString::number(twin.number));
        QTest::keyClick(dialog.rusher()->numberEdit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.prompter.messages().size(), std::size_t{1});
        QCOMPARE(f.prompter.asked().back().title, DuplicatedNumberTitle(twin.number));
        // Choosing one of the two in the list lets OK through.
        dialog.rusher()->list()->setCurrentIndex(0);
        // QComboBox emits activated only when a user chooses a row, not on setCurrentIndex, so the
        // test emits it to stand for the choice.
        emit dialog.rusher()->list()->activated(0);
        QTest::keyClick(dialog.rusher()->numberEdit(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result::kOk);
    }

    void kickOffButtonsFollowTheCoreRules() {
        Fixture f;
        f.book.SetKickOffPending(true);
        KickOffDialog dialog(f.book, f.services, f.clock);
        QCheckBox* successful = dialog.onsideBox(OnsideBox::kSuccessful);
        QCheckBox* unsuccessful = dialog.onsideBox(OnsideBox::kUnsuccessful);
        // The boxes exclude each other, yet both may be off: the second click moves the tick to
        // unsuccessful, and the third clears it. An exclusive button group would not allow that
        // last step.
        successful->click();
        unsuccessful->click();
        QVERIFY(!successful->isChecked());
        QVERIFY(unsuccessful->isChecked());
        unsuccessful->click();
        QVERIFY(!unsuccessful->isChecked());
        // KickOffDialog's own result() gives the group of result buttons and hides
        // QDialog::result(), the number the other tests compare.
        dialog.result()->button(1)->click();  // Touch Back
        QCOMPARE(dialog.kickedTo()->yardLineEdit()->text(), QString("0"));
        // The expected spot is computed from the book's options, because the touchback line
        // depends on them.
        QCOMPARE(dialog.finalSpot()->yardLineEdit()->text(),
                 QString::fromStdString(TouchbackYardLine(f.book.options())));
    }

    void everyEntryDialogSaysTheSituationInOneLine() {
        for (const KeyboardCase& c : KeyboardCases()) {
            Fixture f;
            // Downs are stored from zero, so 1 reads as "2nd" in the line below, while toGo is
            // shown as it stands.
            f.book.state.down = 1;
            f.book.state.toGo = 7;
            f.book.state.spot = YardLine{34, YardLine::kVisitorHalf};
            std::unique_ptr<QDialog> dialog = c.make(f);
            const auto* line = dialog->findChild<QLabel*>("situation");
            QVERIFY2(line != nullptr, c.name);
            // The kick off's case makes a kick off due, which has no down.
            const QString situation = std::string_view(c.name) == "kick off"
                                          ? "%1 to kick off from the %2' 34, 1st Q"
                                          : "%1 ball, 2nd and 7 on the %2' 34, 1st Q";
            QCOMPARE(line->text(), situation.arg(ToQString(f.game.header.homeName.str()),
                                                 ToQString(f.game.header.visitorName.str())));
        }
    }

    void defensiveHoldingProposesAnAutomaticFirstDown() {
        Fixture f;
        // Third down, counting from zero, with 8 to go. The 5 yards proposed below would not gain
        // the line, so a resulting first and 10 can only come from the automatic first down.
        f.book.state.down = 2;
        f.book.state.toGo = 8;
        // The Fixture made its play before these changes, so the play is made again from the new
        // down and distance.
        NewPlayTemplate(f.book);
        PenaltyDialog dialog(PenaltyDialog::Kind::kDefensive, f.book, f.services, f.clock);
        const int holding = dialog.penalty()->findText("Holding/IllegalUseOfHands");
        // findText gives -1 when no row has the text; the check also refuses the first row.
        QVERIFY(holding > 0);
        dialog.penalty()->setCurrentIndex(holding);
        emit dialog.penalty()->activated(holding);
        QCOMPARE(dialog.yards()->text(), QString("5"));
        QCOMPARE(dialog.resultingDown()->text(), QString("1"));
        QCOMPARE(dialog.resultingToGo()->text(), QString("10"));
    }
};

}  // namespace
}  // namespace tally::app

// Supplies main with the application object the widgets need. The .moc include must follow because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tally::app::EntryDialogsTest)
#include "entry_dialogs_test.moc"
