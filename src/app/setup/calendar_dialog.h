// "Select Date": a month calendar over a date that the caller hands in and
// gets back changed on OK (Cancel puts back the date it was given). The rules
// of the page are the core's (core/setup/calendar.h). OK and Cancel play no sound.
#pragma once

#include <QDialog>
#include <array>

#include "core/setup/calendar.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tally::app {

class CalendarDialog : public QDialog {
    Q_OBJECT

  public:
    // exec() returns result::kOk (1) or result::kCancel (2).
    CalendarDialog(GameDate& date, int lowestYear, int highestYear, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void Display();

    GameDate& date_;
    CalendarForm form_;
    CalendarPage page_;
    QComboBox* month_;
    QSpinBox* year_;
    QLabel* heading_;
    std::array<QPushButton*, kCalendarCells> cells_{};
};

}  // namespace tally::app
