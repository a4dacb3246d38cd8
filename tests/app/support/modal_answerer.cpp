/*
 * Answers modal windows from inside the event loops they block in: a 10 ms timer calls poll(),
 * which looks at the application's active modal widget. The public answer methods queue through
 * then(), and poll() takes the front answer, checks it against the window and runs its action. A
 * window that fails the check, or that no answer waits for, goes to Refuse(), which reports and
 * closes it. Answers therefore have to be queued before the blocking call that opens the window.
 */
#include "support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "test_failure.h"

namespace tally::testing {

namespace {

// A doubled && stands for a visible ampersand, so it is parked as \x01 while the single marks go:
// "Save && &Exit" becomes "Save & Exit".
QString WithoutMnemonics(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

// The message box is tested first because it is a QDialog too. done() ends it with the Cancel
// result whether or not it has a Cancel button.
void Close(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->done(QMessageBox::Cancel);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace

ModalAnswerer::ModalAnswerer(FailureSink failures) : failures_(std::move(failures)) {
    if (!failures_) {
        failures_ = ReportTestFailure;
    }
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start();
}

// Reports through the sink, so whatever the sink writes to must outlive the answerer.
ModalAnswerer::~ModalAnswerer() {
    for (const Pending& p : pending_) {
        Fail("answer never used: " + p.description + " for '" + p.expected + "'");
    }
}

void ModalAnswerer::Fail(const QString& message) {
    failures_("ModalAnswerer: " + message.toStdString());
}

// Searches all descendants but not root itself, and the first match wins. The label is given
// without marks: "OK" finds a button captioned "&OK".
QAbstractButton* ModalAnswerer::findButton(QWidget* root, const QString& label) {
    if (root == nullptr) {
        return nullptr;
    }
    const auto buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->objectName() == label || WithoutMnemonics(button->text()) == label) {
            return button;
        }
    }
    return nullptr;
}

ModalAnswerer& ModalAnswerer::pressMessageBoxButton(const QString& expected,
                                                    QMessageBox::StandardButton which) {
    return then(expected, QString("message box button %1").arg(int(which)),
                [this, which](QWidget* widget) {
                    auto* box = qobject_cast<QMessageBox*>(widget);
                    // Null both for a window that is no message box, matched by its title, and for
                    // a box without that button; either way the failure is reported and the window
                    // closed.
                    QAbstractButton* button = box != nullptr ? box->button(which) : nullptr;
                    if (button == nullptr) {
                        Fail(QString("no message box button %1 in %2")
                                 .arg(int(which))
                                 .arg(widget->metaObject()->className()));
                        Close(widget);
                        return;
                    }
                    button->click();
                });
}

ModalAnswerer& ModalAnswerer::pressButton(const QString& expected, const QString& label) {
    return then(expected, "button " + label, [this, label](QWidget* widget) {
        if (QAbstractButton* button = findButton(widget, label)) {
            button->click();
        } else {
            Fail(QString("no button '%1' in %2").arg(label, widget->metaObject()->className()));
            Close(widget);
        }
    });
}

ModalAnswerer& ModalAnswerer::acceptFileDialog(const QString& path, QString* startedIn) {
    return then("QFileDialog", "file " + path, [this, path, startedIn](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        // Read before setDirectory() below changes the folder; startedIn must still exist when the
        // dialog appears.
        if (startedIn != nullptr) {
            *startedIn = dialog->directory().absolutePath();
        }
        // Typing the name works whether or not the dialog's directory listing has
        // loaded yet; selectFile() does not.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) {
            edit->setText(path);
        } else {
            dialog->selectFile(path);
        }
        // A name typed without its extension gets the dialog's default one.
        const QStringList chosen = dialog->selectedFiles();
        // selectedFiles() gives absolute paths, so path must be absolute. With default suffix
        // "tem", "/tmp/a" may come back as "/tmp/a.tem". A mismatch is reported, yet the dialog is
        // still accepted.
        if (chosen != QStringList{path} &&
            chosen != QStringList{path + "." + dialog->defaultSuffix()}) {
            Fail(QString("the file dialog selected %1 instead of %2")
                     .arg(dialog->selectedFiles().join(','), path));
        }
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
    });
}

ModalAnswerer& ModalAnswerer::rejectDialog(const QString& expected) {
    return then(expected, "reject", [](QWidget* widget) { Close(widget); });
}

ModalAnswerer& ModalAnswerer::then(const QString& expected, const QString& description,
                                   Action action) {
    pending_.append({expected, description, std::move(action)});
    return *this;
}

SeenModal ModalAnswerer::describe(QWidget* widget) {
    SeenModal seen;
    seen.className = widget->metaObject()->className();
    seen.title = widget->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        seen.text = box->text();
    }
    return seen;
}

void ModalAnswerer::Refuse(QWidget* modal, SeenModal seen, const QString& why) {
    seen.answeredBy = why;
    unexpected_.append(seen);
    Fail(QString("%1: %2 '%3' %4").arg(why, seen.className, seen.title, seen.text));
    // Closed so that the test does not hang.
    Close(modal);
}

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (modal == lastAnswered_) {
        // An answer that did not close its window would hang the test. The
        // wait is long: a loaded machine may take seconds to close a file dialog.
        if (sinceAnswer_.elapsed() > 15000) {
            // answered_ still holds the window, so later ticks skip it and it is reported once.
            lastAnswered_ = nullptr;
            Refuse(modal, describe(modal), "still open after its answer");
        }
        return;
    }
    // A window answered earlier that is finishing after a window it opened
    // (an entry dialog after its Record Time) is not a new window.
    for (const QPointer<QWidget>& answered : answered_) {
        if (answered == modal)
            return;
    }
    if (pending_.isEmpty()) {
        // Compared so that a window still closing is reported once; the QPointer turns null when
        // the window is destroyed, so a later window at the same address counts as new.
        if (modal != lastUnexpected_) {
            lastUnexpected_ = modal;
            Refuse(modal, describe(modal), "a modal window nobody expected");
        }
        return;
    }
    // Taken out before the check: an answer that meets the wrong window is spent, and the
    // destructor does not report it again as unused.
    const Pending next = pending_.takeFirst();
    SeenModal seen = describe(modal);
    if (seen.className != next.expected && seen.title != next.expected) {
        lastUnexpected_ = modal;
        Refuse(modal, seen, "expected '" + next.expected + "' for " + next.description);
        return;
    }
    seen.answeredBy = next.description;
    seen_.append(seen);
    // The records are made before the action runs, because the action may close and destroy the
    // window; modal is not touched after it.
    lastAnswered_ = modal;
    answered_.removeAll(nullptr);
    answered_.append(modal);
    sinceAnswer_.start();
    next.action(modal);
}

}  // namespace tally::testing
