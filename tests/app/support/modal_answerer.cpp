#include "support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace tally::testing {

namespace {

QString WithoutMnemonics(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

}  // namespace

ModalAnswerer::ModalAnswerer(QObject* parent) : QObject(parent) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start();
}

ModalAnswerer::~ModalAnswerer() = default;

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

ModalAnswerer& ModalAnswerer::pressMessageBoxButton(QMessageBox::StandardButton which) {
    return then(QString("message box button %1").arg(int(which)), [which](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            qWarning("ModalAnswerer: expected a message box, found %s",
                     widget->metaObject()->className());
            widget->close();
            return;
        }
        if (QAbstractButton* button = box->button(which)) {
            button->click();
        } else {
            qWarning("ModalAnswerer: the message box has no such button");
            box->reject();
        }
    });
}

ModalAnswerer& ModalAnswerer::pressButton(const QString& label) {
    return then("button " + label, [label](QWidget* widget) {
        if (QAbstractButton* button = findButton(widget, label)) {
            button->click();
        } else {
            qWarning("ModalAnswerer: no button '%s' in %s", qPrintable(label),
                     widget->metaObject()->className());
            widget->close();
        }
    });
}

ModalAnswerer& ModalAnswerer::acceptFileDialog(const QString& path) {
    return then("file " + path, [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr) {
            qWarning("ModalAnswerer: expected a file dialog, found %s",
                     widget->metaObject()->className());
            widget->close();
            return;
        }
        // Typing the name works whether or not the dialog's directory listing has
        // loaded yet; selectFile() does not.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) {
            edit->setText(path);
        } else {
            dialog->selectFile(path);
        }
        if (dialog->selectedFiles() != QStringList{path}) {
            qWarning("ModalAnswerer: the file dialog selected %s instead of %s",
                     qPrintable(dialog->selectedFiles().join(',')), qPrintable(path));
        }
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
    });
}

ModalAnswerer& ModalAnswerer::rejectDialog() {
    return then("reject", [](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->reject();
        } else {
            widget->close();
        }
    });
}

ModalAnswerer& ModalAnswerer::then(const QString& description, Action action) {
    pending_.append({description, std::move(action)});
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

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (modal == lastAnswered_) {
        // An answer that did not close its widget would hang the test; after a
        // second, report the widget and close it.
        if (++pollsSinceAnswer_ > 100) {
            SeenModal seen = describe(modal);
            seen.answeredBy = "still open after its answer";
            unexpected_.append(seen);
            qWarning("ModalAnswerer: %s '%s' did not close after its answer",
                     qPrintable(seen.className), qPrintable(seen.title));
            lastAnswered_ = nullptr;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
        return;
    }
    if (pending_.isEmpty()) {
        if (modal != lastUnexpected_) {
            lastUnexpected_ = modal;
            SeenModal seen = describe(modal);
            seen.answeredBy = "nothing (unexpected)";
            unexpected_.append(seen);
            qWarning("ModalAnswerer: unexpected modal %s '%s' %s", qPrintable(seen.className),
                     qPrintable(seen.title), qPrintable(seen.text));
            // Close it so that the test does not hang; the test sees it in unexpected().
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->done(QMessageBox::Cancel);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
        return;
    }
    const Pending next = pending_.takeFirst();
    SeenModal seen = describe(modal);
    seen.answeredBy = next.description;
    seen_.append(seen);
    lastAnswered_ = modal;
    pollsSinceAnswer_ = 0;
    next.action(modal);
}

}  // namespace tally::testing
