// Answers the modal dialogs and message boxes a GUI test provokes: each queued
// answer is applied to the next modal widget that appears, and what it showed is kept.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tally::testing {

// What one answered modal widget showed.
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

    explicit ModalAnswerer(QObject* parent = nullptr);
    ~ModalAnswerer() override;

    // Queue answers, applied in order to the modal widgets as they appear.
    ModalAnswerer& pressMessageBoxButton(QMessageBox::StandardButton button);
    // Presses the push button (anywhere inside the modal widget) whose text,
    // with the '&' mnemonics removed, or whose objectName equals `label`.
    ModalAnswerer& pressButton(const QString& label);
    // Selects `path` in a QFileDialog and accepts it.
    ModalAnswerer& acceptFileDialog(const QString& path);
    ModalAnswerer& rejectDialog();
    // Anything else: the action gets the modal widget and must close it.
    ModalAnswerer& then(const QString& description, Action action);

    const QList<SeenModal>& seen() const { return seen_; }
    bool allAnswered() const { return pending_.isEmpty(); }
    int pendingCount() const { return pending_.size(); }
    // Modal widgets that appeared with no answer queued, or stayed open after
    // their answer; each is closed so that the test goes on and can fail on it.
    const QList<SeenModal>& unexpected() const { return unexpected_; }

    // Finds a push button by caption (mnemonics removed) or objectName.
    static QAbstractButton* findButton(QWidget* root, const QString& label);

  private:
    struct Pending {
        QString description;
        Action action;
    };

    void poll();
    static SeenModal describe(QWidget* widget);

    QTimer timer_;
    QList<Pending> pending_;
    QList<SeenModal> seen_;
    QList<SeenModal> unexpected_;
    QPointer<QWidget> lastAnswered_;
    QPointer<QWidget> lastUnexpected_;
    int pollsSinceAnswer_ = 0;
};

}  // namespace tally::testing
