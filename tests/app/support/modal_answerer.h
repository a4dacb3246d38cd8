// Answers the truly modal windows a GUI test provokes (file dialogs, a dialog
// opened by a dialog, a Qt prompter's message box): each queued answer names
// the window it expects, by class or by title, and is applied to the next
// modal window that appears. Strict: a window of another class and title, a
// modal window nobody expected, one that stays open after its answer, and
// answers left over when the answerer goes all fail the running test.
// Message boxes of the program's own code are answered by a ScriptedPrompter.
#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace tally::testing {

// What one modal window showed.
struct SeenModal {
    QString className;   // e.g. "QMessageBox", "QFileDialog", "tally::app::TeamEdit"
    QString title;       // window title
    QString text;        // a message box's text; empty for other widgets
    QString answeredBy;  // what was done to it, for failure messages
};

class ModalAnswerer : public QObject {
    Q_OBJECT
  public:
    using Action = std::function<void(QWidget*)>;
    using FailureSink = std::function<void(const std::string&)>;

    // Failures go to the running test, or to `failures` (the answerer's own test).
    explicit ModalAnswerer(FailureSink failures = {});
    ~ModalAnswerer() override;

    // Queue answers, applied in order to the modal windows as they appear.
    // `expected` is the window's class name or its title.
    ModalAnswerer& pressMessageBoxButton(const QString& expected,
                                         QMessageBox::StandardButton button);
    // Presses the push button (anywhere inside the modal window) whose text,
    // with the '&' mnemonics removed, or whose objectName equals `label`.
    ModalAnswerer& pressButton(const QString& expected, const QString& label);
    // Selects `path` in a QFileDialog and accepts it; `startedIn`, when given,
    // gets the folder the dialog opened on.
    ModalAnswerer& acceptFileDialog(const QString& path, QString* startedIn = nullptr);
    ModalAnswerer& rejectDialog(const QString& expected);
    // Anything else: the action gets the modal window and must close it.
    ModalAnswerer& then(const QString& expected, const QString& description, Action action);

    const QList<SeenModal>& seen() const { return seen_; }
    bool allAnswered() const { return pending_.isEmpty(); }
    int pendingCount() const { return pending_.size(); }
    // Modal windows that appeared with no answer queued, did not match their
    // answer, or stayed open after it; each was closed (and failed the test).
    const QList<SeenModal>& unexpected() const { return unexpected_; }

    // Finds a push button by caption (mnemonics removed) or objectName.
    static QAbstractButton* findButton(QWidget* root, const QString& label);

  private:
    struct Pending {
        QString expected;
        QString description;
        Action action;
    };

    void poll();
    void Fail(const QString& message);
    void Refuse(QWidget* modal, SeenModal seen, const QString& why);
    static SeenModal describe(QWidget* widget);

    FailureSink failures_;
    QTimer timer_;
    QList<Pending> pending_;
    QList<SeenModal> seen_;
    QList<SeenModal> unexpected_;
    QPointer<QWidget> lastAnswered_;
    QList<QPointer<QWidget>> answered_;  // every window answered that is still there
    QPointer<QWidget> lastUnexpected_;
    QElapsedTimer sinceAnswer_;
};

}  // namespace tally::testing
