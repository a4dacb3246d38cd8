// The base of the program's dialogs: the services, the result codes, and OK
// and Cancel under the click rule (click_rule.h).
//
//     class MyDialog : public KitDialog {
//       public:
//         MyDialog(const DialogServices& services, QWidget* parent)
//             : KitDialog(services, parent) {
//             DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
//             layout->addLayout(buttons.row);
//         }
//       protected:
//         bool Ok() override { ... return true; }  // false keeps the dialog open
//     };
//
// accept() (the OK button, Enter) clicks, calls Ok() and ends with result::kOk
// when it returns true; reject() (Cancel, Escape, the close box) clicks, calls
// Cancelled() and ends with result::kCancel. Once it ends, the field that had
// the focus when it opened (the scoring form's button) has it again, and its
// window is active: the scorer types on where they were.
#pragma once

#include <QDialog>
#include <QPointer>

#include "app/widgets/dialog_result.h"
#include "app/widgets/dialog_services.h"

namespace tally::app {

class KitDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOk = result::kOk;
    static constexpr int kCancel = result::kCancel;

    // Whose click OK plays: the kit's, or the core's entry function's.
    enum class OkClick { kKit, kCore };

    KitDialog(const DialogServices& services, QWidget* parent, OkClick okClick = OkClick::kKit);

    void accept() override;
    void reject() override;
    void done(int result) override;

    // The click cue, for the dialog's own buttons and lists.
    void Click() const;

  protected:
    void showEvent(QShowEvent* event) override;

    // OK's work; true closes the dialog with result::kOk.
    virtual bool Ok() { return true; }
    // Cancel's work before the dialog closes with result::kCancel.
    virtual void Cancelled() {}

    Prompter& prompter() const { return services_.prompter; }
    SoundPlayer& sound() const { return services_.sound; }
    const DialogServices& services() const { return services_; }

  private:
    DialogServices services_;
    OkClick okClick_;
    QPointer<QWidget> opener_;  // the focused field outside the dialog as it opened
};

}  // namespace tally::app
