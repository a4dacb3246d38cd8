// The Qt prompter: each of the core's questions and messages becomes a message
// box with its title, text, icon and buttons, and the button pressed is the answer.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/shell/qt_prompter.h"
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

    void chooseTeamOffersBothNamesWithThePreselectedOneDefault() {
        QtPrompter prompter(nullptr, [] {
            return std::pair<std::string, std::string>{"A&M", "Ravens"};
        });
        const struct {
            Side preselected;
            const char* press;  // a caption, or empty for Cancel
            TeamChoice choice;
            const char* defaultButton;
        } cases[] = {{Side::kHome, "A&&M", TeamChoice::kHome, "A&&M"},
                     {Side::kVisitor, "Ravens", TeamChoice::kVisitor, "Ravens"},
                     {Side::kHome, "", TeamChoice::kCancel, "A&&M"}};
        for (const auto& c : cases) {
            BoxLook look;
            ModalAnswerer answerer;
            const QString press = c.press;
            answerer.then("Choose A Team", "choose", LookAndPress(look, [press](QMessageBox* box) {
                              for (QAbstractButton* b : box->buttons()) {
                                  if (press.isEmpty()
                                          ? box->standardButton(b) == QMessageBox::Cancel
                                          : b->text() == press) {
                                      b->click();
                                      return;
                                  }
                              }
                              box->reject();
                          }));
            QCOMPARE(prompter.ChooseTeam("Who Kicks Off in First Half?", c.preselected), c.choice);
            QCOMPARE(answerer.seen()[0].title, QString("Choose A Team"));
            QCOMPARE(answerer.seen()[0].text, QString("Who Kicks Off in First Half?"));
            QCOMPARE(look.customButtons, QStringList({"A&&M", "Ravens"}));
            QCOMPARE(look.defaultButton, QString(c.defaultButton));
        }
    }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
