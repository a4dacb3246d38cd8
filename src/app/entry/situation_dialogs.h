// The small dialogs that correct the running situation or stamp the clock:
// Ball On, To Go, and Record Time (which the entries open after a change of
// possession or a kick, through the core's ClockRecorder).
#pragma once

#include <optional>

#include "app/widgets/kit_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/ball_on_entry.h"
#include "core/entry/clock_recorder.h"
#include "core/entry/to_go_entry.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tally::app {

class BallOnDialog : public KitDialog {
    Q_OBJECT

  public:
    BallOnDialog(Scorebook& book, const DialogServices& services, QWidget* parent = nullptr);

    QLineEdit* numberEdit() const { return number_; }
    QComboBox* list() const { return list_; }
    QRadioButton* homeRadio() const { return home_; }
    QRadioButton* visitorRadio() const { return visitor_; }
    // After OK: the form OK took.
    const BallOnForm& Accepted() const { return form_; }

  protected:
    bool Ok() override;

  private:
    Scorebook& book_;
    BallOnForm form_;
    QLineEdit* number_;
    QComboBox* list_;
    QRadioButton* home_;
    QRadioButton* visitor_;
};

class ToGoDialog : public KitDialog {
    Q_OBJECT

  public:
    ToGoDialog(Scorebook& book, const DialogServices& services, QWidget* parent = nullptr);

    QLineEdit* numberEdit() const { return number_; }
    QComboBox* list() const { return list_; }
    const ToGoForm& Accepted() const { return form_; }

  protected:
    bool Ok() override;

  private:
    Scorebook& book_;
    ToGoForm form_;
    QLineEdit* number_;
    QComboBox* list_;
};

// "Record Time": the minutes and seconds edits and OK; there is no Cancel, and
// closing it any other way leaves the clock as it was.
class RecordTimeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit RecordTimeDialog(QWidget* parent = nullptr);

    QLineEdit* minutes() const { return minutes_; }
    QLineEdit* seconds() const { return seconds_; }
    RecordTimeForm Form() const;

  private:
    QLineEdit* minutes_;
    QLineEdit* seconds_;
};

// The desktop program's ClockRecorder: the Record Time dialog, modal. The
// core's OK of the clock plays its click.
class DialogClockRecorder final : public ClockRecorder {
  public:
    explicit DialogClockRecorder(QWidget* parent) : parent_(parent) {}
    std::optional<RecordTimeForm> RecordTime(const RecordTimeForm& opened) override;

  private:
    QWidget* parent_;
};

}  // namespace tally::app
