// Every question stands over the window in front, the entry dialog or the
// scoring form, never over the main window behind them; once it is answered
// that window is active again and the focus is back on the field it left.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "app/entry/situation_dialogs.h"
#include "app/session/qt_prompter.h"
#include "support/modal_answerer.h"

namespace tally::app {
namespace {

// A main window, the scoring form over it, and an entry dialog over the form,
// each with two fields.
struct Windows {
    QWidget main;
    QWidget form{&main, Qt::Window};
    QDialog entry{&form};
    QLineEdit* formField;
    QLineEdit* entryField;

    Windows() {
        main.setObjectName("main");
        form.setObjectName("form");
        entry.setObjectName("entry");
        entry.setWindowModality(Qt::ApplicationModal);
        for (QWidget* window : {&form, static_cast<QWidget*>(&entry)}) {
            auto* column = new QVBoxLayout(window);
            column->addWidget(new QLineEdit(window));
            column->addWidget(new QLineEdit(window));
        }
        formField = form.findChildren<QLineEdit*>().back();
        entryField = entry.findChildren<QLineEdit*>().back();
    }
};

void ShowActive(QWidget& window, QLineEdit* field) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
}

struct Question {
    const char* name;
    const char* title;  // of the window that asks
    std::function<void(Windows&, QtPrompter&)> ask;
};

std::vector<Question> Questions() {
    return {
        {"message", "Number 12 Twice",
         [](Windows&, QtPrompter& p) { p.ShowMessage("Select Rusher", "Number 12 Twice"); }},
        {"yes or no", "First Down?",
         [](Windows&, QtPrompter& p) {
             p.AskYesNo("Did Play Result in First Down", "First Down?");
         }},
        {"yes, no or cancel", "Quit Game",
         [](Windows&, QtPrompter& p) { p.AskYesNoCancel("Save Game?", "Quit Game"); }},
        {"choose a team", "Choose A Team",
         [](Windows&, QtPrompter& p) { p.ChooseTeam("Who Kicks Off?", Side::kHome); }},
        {"record time", "Record Time",
         [](Windows& w, QtPrompter&) { DialogClockRecorder(&w.form).RecordTime({}); }},
    };
}

class QuestionsInFrontTest : public QObject {
    Q_OBJECT

  private slots:
    void aQuestionStandsOverTheWindowInFrontAndGivesTheFocusBack() {
        for (const bool entryOpen : {false, true}) {
            for (const Question& q : Questions()) {
                const QString name =
                    QString("%1 over the %2").arg(q.name, entryOpen ? "entry" : "form");
                Windows w;
                w.main.show();
                ShowActive(w.form, w.formField);
                if (entryOpen)
                    ShowActive(w.entry, w.entryField);
                QWidget* front = entryOpen ? static_cast<QWidget*>(&w.entry) : &w.form;
                QLineEdit* field = entryOpen ? w.entryField : w.formField;
                // As the session has it while a game is scored.
                QtPrompter prompter(&w.main);
                prompter.SetParent(&w.form);

                QWidget* parent = nullptr;
                {
                    testing::ModalAnswerer answerer;
                    answerer.then(q.title, "note the parent and answer", [&](QWidget* modal) {
                        parent = modal->parentWidget();
                        if (auto* box = qobject_cast<QMessageBox*>(modal))
                            box->buttons().first()->click();
                        else
                            testing::ModalAnswerer::findButton(modal, "ok")->click();
                    });
                    q.ask(w, prompter);
                }
                QVERIFY2(parent == front, qPrintable(name + ": over " +
                                                     (parent ? parent->objectName() : "nothing")));
                QTRY_VERIFY2(QApplication::activeWindow() == front, qPrintable(name));
                QTRY_VERIFY2(QApplication::focusWidget() == field, qPrintable(name));
            }
        }
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::QuestionsInFrontTest)
#include "questions_in_front_test.moc"
