#include "app/print/qt_text_measure.h"

#include <QPaintDevice>
#include <algorithm>

namespace tally::app {

namespace {

QFont BodyFont() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10);
    return font;
}

// A font's height is its whole line (cell) height, as the printer's own fonts
// are asked for, so the pixel size is scaled down by the font's line spacing.
QFont HeaderFont(const QPaintDevice& device, double pageWidth) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    constexpr int kProbe = 1000;
    font.setPixelSize(kProbe);
    const double cellPerPixel = QFontMetricsF(font, &device).height() / kProbe;
    font.setPixelSize(std::max(1, static_cast<int>(pageWidth / 50 / cellPerPixel)));
    return font;
}

}  // namespace

QtTextMeasure::QtTextMeasure(const QPaintDevice& device, double pageWidth)
    : body_(BodyFont()),
      header_(HeaderFont(device, pageWidth)),
      bodyMetrics_(body_, &device),
      headerMetrics_(header_, &device) {}

double QtTextMeasure::TextWidth(PrintFont which, std::string_view text) const {
    return metrics(which).horizontalAdvance(PrintText(text));
}

double QtTextMeasure::LetterWidth(PrintFont which) const {
    return metrics(which).horizontalAdvance(QChar('W'));
}

double QtTextMeasure::LetterHeight(PrintFont which) const {
    return metrics(which).height();
}

}  // namespace tally::app
