// The scoreboard digits.
#include "app/scoring/digit_display.h"

#include <QPainter>
#include <algorithm>

#include "app/scoring/field_artwork.h"

namespace tally::app {

DigitDisplay::DigitDisplay(int digits, QWidget* parent) : QWidget(parent), digits_(digits) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the digits cover it whole
}

void DigitDisplay::SetValue(int value) {
    if (value == value_)
        return;
    value_ = value;
    update();
}

std::array<int, 2> DigitDisplay::Shown() const {
    if (digits_ == 2) {
        const int v = std::max(0, value_) % 100;
        return {v / 10, v % 10};
    }
    int v = value_ > 4 ? value_ - 4 : value_;
    return {std::clamp(v, 0, 9), 0};
}

void DigitDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::array<int, 2> shown = Shown();
    const KeptPicture::Extra look{digits_, shown[0], shown[1], 0};
    kept_.Paint(*this, painter, {}, QString(), look, {}, [&](QPainter& p) {
        const double w = width() / static_cast<double>(digits_);
        for (int i = 0; i < digits_; ++i)
            p.drawPixmap(QRectF(i * w, 0, w, height()), DigitPicture(shown[i]),
                         QRectF(0, 0, 24, 30));
    });
}

}  // namespace tally::app
