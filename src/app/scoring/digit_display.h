// A scoreboard display of the scoring form: one or two digits painted from
// the digit artwork, stretched once for each value and size and kept.
#pragma once

#include <QWidget>
#include <array>

#include "app/widgets/kept_picture.h"

namespace tally::app {

class DigitDisplay : public QWidget {
  public:
    DigitDisplay(int digits, QWidget* parent);
    void SetValue(int value);
    int value() const { return value_; }
    // What the digits read: two digits with a leading zero and the last two of
    // a larger value; one digit shown less 4 above 4, and 0 when negative.
    std::array<int, 2> Shown() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int digits_;
    int value_ = 0;
    KeptPicture kept_;
};

}  // namespace tally::app
