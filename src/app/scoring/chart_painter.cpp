#include "app/scoring/chart_painter.h"

#include <QFont>
#include <QPainter>
#include <variant>

#include "app/scoring/field_artwork.h"

namespace tally::app {

namespace {

QColor ColourOf(ChartColour colour) {
    switch (colour) {
        case ChartColour::kHome:
            return Qt::blue;
        case ChartColour::kVisitor:
            return Qt::red;
        case ChartColour::kBlack:
            break;
    }
    return Qt::black;
}

Qt::PenStyle StyleOf(ChartPen pen) {
    switch (pen) {
        case ChartPen::kDotted:
            return Qt::DotLine;
        case ChartPen::kDashDot:
            return Qt::DashDotLine;
        case ChartPen::kSolid:
            break;
    }
    return Qt::SolidLine;
}

struct ShapePainter {
    QPainter& painter;

    void operator()(const ChartDot& d) const {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(ColourOf(d.fill));
        painter.drawEllipse(QPointF(d.x, d.y), d.radius, d.radius);
    }
    void operator()(const ChartLine& l) const {
        painter.setPen(QPen(ColourOf(l.colour), 1, StyleOf(l.pen)));
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    void operator()(const ChartLabel& t) const {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(t.x, t.y, 100, kLabelHeight + 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(t.text));
    }
};

}  // namespace

void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart) {
    const FieldGeometry& g = *chart.geometry;
    painter.save();
    const QPixmap field = FieldPicture(g);
    painter.drawPixmap(band, field, QRectF(field.rect()));
    painter.translate(band.topLeft());
    painter.scale(band.width() / g.width, band.height() / g.height);

    QFont font("Arial");
    font.setPixelSize(static_cast<int>(kLabelHeight));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const ChartShape& shape : chart.shapes) {
        std::visit(ShapePainter{painter}, shape);
    }
    if (chart.ballMarker) {
        const PictureRect& b = *chart.ballMarker;
        const QPixmap ball = BallPicture();
        painter.drawPixmap(QRectF(b.x, b.y, b.width, b.height), ball, QRectF(ball.rect()));
    }
    painter.restore();
}

}  // namespace tally::app
