// The kit's dialog base and button row: the click rule, the result codes, and
// an OK that may keep the dialog open.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/dialog_buttons.h"
#include "app/widgets/help_window.h"
#include "app/widgets/kit_dialog.h"
#include "engine_fakes.h"

using tally::app::AddDialogButtons;
using tally::app::DialogButtons;
using tally::app::DialogServices;
using tally::app::HelpButton;
using tally::app::KitDialog;
using tally::testing::RecordingSound;
using tally::testing::ScriptedPrompter;
namespace result = tally::app::result;

namespace {

constexpr int kClick = 601;

class Probe : public KitDialog {
  public:
    Probe(const DialogServices& services, OkClick okClick, HelpButton help = HelpButton::kNone)
        : KitDialog(services, nullptr, okClick) {
        buttons = AddDialogButtons(*this, Qt::Horizontal, help);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons.row);
    }
    DialogButtons buttons;
    bool okAllowed = true;
    int okCalls = 0;
    int cancelCalls = 0;

  protected:
    bool Ok() override {
        ++okCalls;
        return okAllowed;
    }
    void Cancelled() override { ++cancelCalls; }
};

}  // namespace

class KitDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void okAndCancelClickAndEndWithTheirCodes() {
        const struct {
            const char* name;
            KitDialog::OkClick okClick;
            bool pressOk;
            int result;
            std::vector<int> cues;
        } cases[] = {
            {"OK", KitDialog::OkClick::kKit, true, result::kOk, {kClick}},
            {"entry OK: the core clicks", KitDialog::OkClick::kCore, true, result::kOk, {}},
            {"Cancel", KitDialog::OkClick::kKit, false, result::kCancel, {kClick}},
            {"entry Cancel", KitDialog::OkClick::kCore, false, result::kCancel, {kClick}},
        };
        for (const auto& c : cases) {
            ScriptedPrompter prompter;
            RecordingSound sound;
            Probe dialog({prompter, sound}, c.okClick);
            dialog.show();
            (c.pressOk ? dialog.buttons.ok : dialog.buttons.cancel)->click();
            QVERIFY2(!dialog.isVisible(), c.name);
            QCOMPARE(dialog.result(), c.result);
            QVERIFY2(sound.cues == c.cues, c.name);
            QCOMPARE(dialog.okCalls + dialog.cancelCalls, 1);
        }
    }

    void keysReachOkAndCancel() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Probe dialog({prompter, sound}, KitDialog::OkClick::kKit);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), result::kOk);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), result::kCancel);
        QCOMPARE(sound.cues, std::vector<int>({kClick, kClick}));
        QCOMPARE(dialog.buttons.ok->text(), QString("&OK"));
        QCOMPARE(dialog.buttons.cancel->text(), QString("&Cancel"));
        QVERIFY(dialog.buttons.help == nullptr);
    }

    // Closed by the scorer, a dialog gives the focus back to the field it was
    // opened from; closed while the scorer is in another window, it leaves
    // that window in front.
    void closingGivesTheFocusBackOnlyFromTheFront() {
        for (const bool fromElsewhere : {false, true}) {
            ScriptedPrompter prompter;
            RecordingSound sound;
            QWidget opener;
            auto* field = new QLineEdit(&opener);
            (new QVBoxLayout(&opener))->addWidget(field);
            QWidget elsewhere;
            (new QVBoxLayout(&elsewhere))->addWidget(new QLineEdit(&elsewhere));
            opener.show();
            QApplication::setActiveWindow(&opener);
            QVERIFY(QTest::qWaitForWindowActive(&opener));
            field->setFocus();
            Probe dialog({prompter, sound}, KitDialog::OkClick::kKit);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QWidget* front = fromElsewhere ? &elsewhere : &opener;
            if (fromElsewhere) {
                elsewhere.show();
                QApplication::setActiveWindow(&elsewhere);
                QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            }
            dialog.done(result::kOk);
            QTRY_VERIFY(QApplication::activeWindow() == front);
            if (!fromElsewhere)
                QTRY_VERIFY(QApplication::focusWidget() == field);
            QTest::qWait(50);
            QVERIFY2(QApplication::activeWindow() == front, fromElsewhere ? "elsewhere" : "opener");
        }
    }

    void refusedOkKeepsTheDialogOpen() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Probe dialog({prompter, sound}, KitDialog::OkClick::kKit);
        dialog.okAllowed = false;
        dialog.show();
        dialog.buttons.ok->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.okCalls, 1);
        QCOMPARE(sound.cues, std::vector<int>({kClick}));
        dialog.okAllowed = true;
        dialog.buttons.ok->click();
        QVERIFY(!dialog.isVisible());
    }

    void helpClicksAndOpensTheContentsBesideTheDialog() {
        ScriptedPrompter prompter;
        RecordingSound sound;
        Probe dialog({prompter, sound}, KitDialog::OkClick::kCore, HelpButton::kContents);
        dialog.show();
        QCOMPARE(dialog.buttons.help->text(), QString("&Help"));
        dialog.buttons.help->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(sound.cues, std::vector<int>({kClick}));
        auto* help = dialog.window()->findChild<tally::app::HelpWindow*>();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
    }
};

QTEST_MAIN(KitDialogTest)
#include "kit_dialog_test.moc"
