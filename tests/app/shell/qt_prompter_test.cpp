// The Qt prompter: each of the core's questions and messages becomes a message
// box with its title, text, icon and buttons, and the button pressed is the answer.
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/session/qt_prompter.h"
#include "engine_fakes.h"
#include "support/modal_answerer.h"

using tally::Answer;
using tally::MessageIcon;
using tally::Side;
using tally::TeamChoice;
using tally::app::QtPrompter;
using tally::testing::ModalAnswerer;

namespace {

struct BoxLook {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList customButtons;
    QString defaultButton;
};

// Notes how the box looks, then presses `press` (a standard button or a caption).
ModalAnswerer::Action LookAndPress(BoxLook& look, std::function<void(QMessageBox*)> press) {
    return [&look, press](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box != nullptr);
        look.icon = box->icon();
        look.buttons = box->standardButtons();
        for (QAbstractButton* b : box->buttons()) {
            if (box->standardButton(b) == QMessageBox::NoButton) {
                look.customButtons << b->text();
            }
        }
        look.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        press(box);
    };
}

std::function<void(QMessageBox*)> Press(QMessageBox::StandardButton which) {
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

}  // namespace

class QtPrompterTest : public QObject {
    Q_OBJECT

  private slots:
    void messagesShowTheirIconWithAnOkButton() {
        const struct {
            MessageIcon icon;
            QMessageBox::Icon shown;
        } cases[] = {{MessageIcon::kNone, QMessageBox::NoIcon},
                     {MessageIcon::kInformation, QMessageBox::Information},
                     {MessageIcon::kWarning, QMessageBox::Warning},
                     {MessageIcon::kQuestion, QMessageBox::Question}};
        for (const auto& c : cases) {
            QtPrompter prompter(nullptr);
            BoxLook look;
            ModalAnswerer answerer;
            answerer.then("Number 12 is Duplicated in Roster", "OK",
                          LookAndPress(look, Press(QMessageBox::Ok)));
            prompter.ShowMessage("Select Passer from Drop Down List",
                                 "Number 12 is Duplicated in Roster", c.icon);
            QVERIFY(answerer.allAnswered());
            QCOMPARE(answerer.seen()[0].title, QString("Number 12 is Duplicated in Roster"));
            QCOMPARE(answerer.seen()[0].text, QString("Select Passer from Drop Down List"));
            QCOMPARE(look.icon, c.shown);
            QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    void questionsAnswerWithTheButtonPressed() {
        QtPrompter prompter(nullptr);
        BoxLook look;
        {
            ModalAnswerer answerer;
            answerer.then("/tmp/x.txt", "Yes", LookAndPress(look, Press(QMessageBox::Yes)))
                .then("First Down?", "No", LookAndPress(look, Press(QMessageBox::No)));
            QVERIFY(prompter.AskYesNo("Overwrite Existing File?", "/tmp/x.txt",
                                      MessageIcon::kQuestion));
            QCOMPARE(look.icon, QMessageBox::Question);
            QCOMPARE(look.buttons, QMessageBox::Yes | QMessageBox::No);
            QVERIFY(!prompter.AskYesNo("Did Play Result in First Down", "First Down?"));
            QCOMPARE(answerer.seen()[1].title, QString("First Down?"));
        }

        const struct {
            QMessageBox::StandardButton press;
            Answer answer;
        } three[] = {{QMessageBox::Yes, Answer::kYes},
                     {QMessageBox::No, Answer::kNo},
                     {QMessageBox::Cancel, Answer::kCancel}};
        for (const auto& c : three) {
            ModalAnswerer again;
            again.then("Quit Game", "answer", LookAndPress(look, Press(c.press)));
            QCOMPARE(prompter.AskYesNoCancel("Save Game?", "Quit Game"), c.answer);
            QCOMPARE(look.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(look.icon, QMessageBox::NoIcon);
        }
    }

    void chooseTeamAsksWithThePickTeamChooser() {
        tally::testing::RecordingSound sound;
        QtPrompter prompter(
            nullptr,
            [] {
                return std::pair<std::string, std::string>{"A&M", "Ravens"};
            },
            &sound);
        const struct {
            Side preselected;
            const char* pick;  // the radio to check, or empty for Cancel
            TeamChoice choice;
            const char* preChecked;
        } cases[] = {{Side::kHome, "second", TeamChoice::kVisitor, "first"},
                     {Side::kVisitor, "", TeamChoice::kHome, "second"},
                     {Side::kHome, nullptr, TeamChoice::kCancel, "first"}};
        for (const auto& c : cases) {
            QString checked;
            QStringList captions;
            ModalAnswerer answerer;
            answerer.then("Choose A Team", "choose", [&](QWidget* w) {
                auto* dialog = qobject_cast<QDialog*>(w);
                QVERIFY(dialog != nullptr);
                for (auto* radio : dialog->findChildren<QRadioButton*>()) {
                    captions << radio->text();
                    if (radio->isChecked()) {
                        checked = radio->objectName();
                    }
                }
                if (c.pick == nullptr) {
                    ModalAnswerer::findButton(dialog, "cancel")->click();
                    return;
                }
                if (*c.pick != 0) {
                    dialog->findChild<QRadioButton*>(c.pick)->click();
                } else {
                    dialog->findChild<QRadioButton*>("first")->click();
                }
                ModalAnswerer::findButton(dialog, "ok")->click();
            });
            QCOMPARE(prompter.ChooseTeam("Who Kicks Off in First Half?", c.preselected), c.choice);
            QCOMPARE(answerer.seen()[0].title, QString("Choose A Team"));
            QCOMPARE(captions, QStringList({"A&&M", "Ravens"}));
            QCOMPARE(checked, QString(c.preChecked));
            QCOMPARE(sound.cues.back(), 601);
        }
    }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
