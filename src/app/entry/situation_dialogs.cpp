/*
 * Asks for the ball's position, the distance to go and the clock time in three small dialogs. The
 * first two pair a number field with a list: choosing a row runs a core rule that rewrites the
 * number in form_, and OK copies the controls into form_ and applies it to the book. The time
 * dialog knows no book; it returns its two texts as typed. DialogClockRecorder opens it for code
 * that needs a time and turns a dismissal into an empty optional.
 */
#include "app/entry/situation_dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/entry/entry_dialog.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/front_window.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/team_radios.h"

namespace tally::app {

// ------------------------------------------------------------------ Ball On

BallOnDialog::BallOnDialog(Scorebook& book, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent, OkClick::kCore), book_(book), form_(OpenBallOn(book.state)) {
    setObjectName("ballOnDialog");
    setWindowTitle(kBallOnCaption);
    number_ = NumberEdit(this, "numberEdit");
    list_ = new QComboBox(this);
    list_->setObjectName("yardList");
    SetLines(list_, BallOnItems());
    const GameHeader& teams = book.game().header;
    home_ = MakeTeamRadio(teams.homeName, "home", this);
    visitor_ = MakeTeamRadio(teams.visitorName, "visitor", this);

    auto* yard = new QLabel("&Yard Line", this);
    yard->setBuddy(number_);
    auto* row = new QHBoxLayout;
    row->addWidget(yard);
    row->addWidget(number_);
    row->addWidget(list_);
    auto* sides = new QHBoxLayout;
    sides->addWidget(home_);
    sides->addWidget(visitor_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SituationLabel(book, this));
    layout->addLayout(row);
    layout->addLayout(sides);
    layout->addLayout(AddDialogButtons(*this, Qt::Horizontal).row);

    // The controls take their first values from the form that the initializer list opened from the
    // book's state.
    number_->setText(ToQString(form_.numberText));
    SelectRow(list_, form_.selected);
    (form_.homeTicked ? home_ : visitor_)->setChecked(true);
    // The link runs one way: a chosen row rewrites the number, but typing a number does not move
    // the list. The first SelectRow() does not trigger it, since activated answers to the user
    // only.
    connect(list_, &QComboBox::activated, this, [this](int index) {
        ChooseBallOnItem(form_, static_cast<std::size_t>(index));
        number_->setText(ToQString(form_.numberText));
    });
    // With the text selected, the first key typed replaces the number shown.
    number_->setFocus();
    number_->selectAll();
}

// Both the typed number and the chosen row go to the core, which gets the two even when they
// differ. The result is true every time, so this dialog never refuses an OK.
bool BallOnDialog::Ok() {
    form_.numberText = number_->text().toStdString();
    form_.selected = ChosenLine(list_);
    form_.homeTicked = home_->isChecked();
    BallOnOk(book_, sound(), form_);
    return true;
}

// ------------------------------------------------------------------ To Go

ToGoDialog::ToGoDialog(Scorebook& book, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent, OkClick::kCore),
      book_(book),
      form_(OpenToGo(book.state, book.halfLength())) {
    setObjectName("toGoDialog");
    setWindowTitle(kToGoCaption);
    number_ = NumberEdit(this, "numberEdit");
    list_ = new QComboBox(this);
    list_->setObjectName("yardsList");
    // The rows depend on the half length, which is also passed when the form is opened and when a
    // row is chosen; all three must agree for an index to mean the same distance.
    SetLines(list_, ToGoItems(book.halfLength()));
    auto* yards = new QLabel("&Yards", this);
    yards->setBuddy(number_);
    auto* row = new QHBoxLayout;
    row->addWidget(yards);
    row->addWidget(number_);
    row->addWidget(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SituationLabel(book, this));
    layout->addLayout(row);
    layout->addLayout(AddDialogButtons(*this, Qt::Horizontal).row);

    number_->setText(ToQString(form_.numberText));
    SelectRow(list_, form_.selected);
    connect(list_, &QComboBox::activated, this, [this](int index) {
        // The index counts the rows built by ToGoItems(), so the rule needs the same half length
        // to read it.
        ChooseToGoItem(form_, static_cast<std::size_t>(index), book_.halfLength());
        number_->setText(ToQString(form_.numberText));
    });
    number_->setFocus();
    number_->selectAll();
}

// As for the ball's position, the number and the row are both handed on and OK is never refused.
bool ToGoDialog::Ok() {
    form_.numberText = number_->text().toStdString();
    form_.selected = ChosenLine(list_);
    ToGoOk(book_, sound(), form_);
    return true;
}

// ------------------------------------------------------------------ Record Time

RecordTimeDialog::RecordTimeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("recordTimeDialog");
    setWindowTitle("Record Time");
    minutes_ = NumberEdit(this, "minutes");
    seconds_ = NumberEdit(this, "seconds");
    auto* minutesLabel = new QLabel("&Minutes", this);
    minutesLabel->setBuddy(minutes_);
    auto* secondsLabel = new QLabel("&Seconds", this);
    secondsLabel->setBuddy(seconds_);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    // Makes Enter press OK.
    ok->setDefault(true);
    // Goes straight to accept() without looking at the fields, so empty or odd text passes through
    // to the caller.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(minutesLabel);
    row->addWidget(minutes_);
    row->addWidget(new QLabel(":", this));
    row->addWidget(secondsLabel);
    row->addWidget(seconds_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    minutes_->setFocus();
}

// The texts are copied, so the result stays valid after the dialog is gone.
RecordTimeForm RecordTimeDialog::Form() const {
    return {minutes_->text().toStdString(), seconds_->text().toStdString()};
}

std::optional<RecordTimeForm> DialogClockRecorder::RecordTime(const RecordTimeForm& opened) {
    // Over the entry dialog that asks for the clock, not over the form behind it.
    const FocusKeeper focus;
    // Declared after the focus keeper, so the dialog is destroyed first and the keeper last.
    RecordTimeDialog dialog(FrontWindow(parent_));
    dialog.minutes()->setText(ToQString(opened.minutes));
    dialog.seconds()->setText(ToQString(opened.seconds));
    // There is no Cancel button, but Escape or closing the window still ends here, with no time
    // given.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Form();
}

}  // namespace tally::app
