#include "app/setup/calendar_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/dialog_result.h"
#include "core/setup/setup_texts.h"

namespace tally::app {

namespace {
constexpr int kColumns = 7;
// The chosen day: red on white, over a transparent text background.
constexpr const char* kChosenLook = "color: red; background-color: white;";
}  // namespace

CalendarDialog::CalendarDialog(GameDate& date, int lowestYear, int highestYear, QWidget* parent)
    : QDialog(parent), date_(date), form_(OpenCalendar(date, lowestYear, highestYear)) {
    setWindowTitle(setup_text::kCalendarCaption);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    month_ = new QComboBox;
    month_->setObjectName("month");
    for (const char* name : setup_text::kMonthNames) {
        month_->addItem(name);
    }
    year_ = new QSpinBox;
    year_->setObjectName("year");
    year_->setRange(lowestYear, highestYear);
    top->addWidget(month_);
    top->addWidget(year_);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    for (int column = 0; column < kColumns; ++column) {
        auto* head = new QLabel(setup_text::kWeekdayHeads[static_cast<std::size_t>(column)]);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column);
    }
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        auto* button = new QPushButton;
        button->setObjectName(QString("cell%1").arg(cell));
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setFixedWidth(34);
        grid->addWidget(button, 1 + cell / kColumns, cell % kColumns);
        connect(button, &QPushButton::clicked, this, [this, cell] {
            if (ChooseCell(form_, page_, cell)) {
                Display();
            }
        });
        cells_[static_cast<std::size_t>(cell)] = button;
    }
    layout->addLayout(grid);

    heading_ = new QLabel;
    heading_->setObjectName("heading");
    heading_->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText("&OK");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &CalendarDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalendarDialog::reject);
    layout->addWidget(buttons);

    connect(month_, &QComboBox::activated, this, [this](int index) {
        ChooseMonth(form_, index);
        Display();
    });
    connect(year_, &QSpinBox::valueChanged, this, [this](int year) {
        ChooseYear(form_, year);
        Display();
    });
    Display();
}

void CalendarDialog::Display() {
    page_ = ShowCalendar(form_);
    {
        const QSignalBlocker blockYear(year_);
        const QSignalBlocker blockMonth(month_);
        year_->setValue(form_.date.year);
        month_->setCurrentIndex(form_.date.month - 1);
    }
    heading_->setText(QString::fromStdString(page_.heading));
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        cells_[cell]->setText(QString::fromStdString(page_.cells[cell]));
        cells_[cell]->setStyleSheet(static_cast<int>(cell) == page_.selectedCell ? kChosenLook
                                                                                 : "");
    }
}

void CalendarDialog::accept() {
    date_ = form_.date;
    done(result::kOk);
}

void CalendarDialog::reject() {
    CancelCalendar(form_);
    date_ = form_.date;
    done(result::kCancel);
}

}  // namespace tally::app
