// The text measure of a printer's paint device: the body font is Liberation
// Mono at 10 points, so that the statistics columns line up, and the header
// font "Arial" (Liberation Sans here) with lines one fiftieth of the page
// width high.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <string_view>

#include "core/print/text_measure.h"

class QPaintDevice;

namespace tally::app {

// Texts of the core are UTF-8; a byte that is not becomes U+FFFD, measured
// and painted alike.
inline QString PrintText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QtTextMeasure final : public TextMeasure {
  public:
    QtTextMeasure(const QPaintDevice& device, double pageWidth);

    const QFont& font(PrintFont which) const { return which == PrintFont::kBody ? body_ : header_; }
    double Ascent(PrintFont which) const { return metrics(which).ascent(); }

    double TextWidth(PrintFont which, std::string_view text) const override;
    double LetterWidth(PrintFont which) const override;
    double LetterHeight(PrintFont which) const override;

  private:
    const QFontMetricsF& metrics(PrintFont which) const {
        return which == PrintFont::kBody ? bodyMetrics_ : headerMetrics_;
    }

    QFont body_;
    QFont header_;
    QFontMetricsF bodyMetrics_;
    QFontMetricsF headerMetrics_;
};

}  // namespace tally::app
