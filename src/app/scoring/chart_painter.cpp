// Paints the field chart: the stretched field, the lines, dots and labels and
// the ball, the dots, field and ball stamped from pictures kept between paints.
#include "app/scoring/chart_painter.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <utility>
#include <variant>

#include "app/scoring/field_artwork.h"
#include "app/widgets/kept_picture.h"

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

void DrawDot(QPainter& painter, const ChartDot& d) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ColourOf(d.fill));
    painter.drawEllipse(QPointF(d.x, d.y), d.radius, d.radius);
}

struct ShapePainter {
    QPainter& painter;
    ChartSprites* sprites;

    void operator()(const ChartDot& d) const {
        sprites != nullptr ? sprites->StampDot(painter, d) : DrawDot(painter, d);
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

void DrawField(QPainter& painter, const QRectF& band, const FieldGeometry& geometry) {
    const QPixmap field = FieldPicture(geometry);
    painter.drawPixmap(band, field, QRectF(field.rect()));
}

// A device coordinate as a whole pixel and the part of one past it.
std::pair<int, double> Split(double at) {
    const double whole = std::floor(at);
    return {int(whole), at - whole};
}

// Sprites kept at most: a long game's chart moves its dots play by play.
constexpr std::size_t kMostSprites = 4096;

}  // namespace

void ChartSprites::StampDot(QPainter& painter, const ChartDot& d) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        DrawDot(painter, d);
        return;
    }
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    const QPointF centre = toDevice.map(QPointF(d.x, d.y));
    const auto [px, fx] = Split(centre.x());
    const auto [py, fy] = Split(centre.y());
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    // The dot and its outline (a pen one picture pixel wide) with pixels to spare.
    const int halfWidth = int(std::ceil((d.radius + 1) * sx)) + 1;
    const int halfHeight = int(std::ceil((d.radius + 1) * sy)) + 1;
    if (dots_.size() >= kMostSprites) {
        dots_.clear();
    }
    QImage& sprite = dots_[DotKey{d.radius, d.fill, sx, sy, fx, fy, smooth}];
    if (sprite.isNull()) {
        sprite = QImage(2 * halfWidth + 1, 2 * halfHeight + 1, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.translate(halfWidth + fx, halfHeight + fy);
        p.scale(sx, sy);
        DrawDot(p, ChartDot{0, 0, d.radius, d.fill});
    }
    DrawOnDevicePixel(painter, QPoint(px - halfWidth, py - halfHeight), sprite);
}

void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart,
                     ChartSprites* sprites) {
    const FieldGeometry& g = *chart.geometry;
    painter.save();
    if (sprites != nullptr)
        sprites->field.Stamp(painter, band, FieldPicture(g));
    else
        DrawField(painter, band, g);
    painter.translate(band.topLeft());
    painter.scale(band.width() / g.width, band.height() / g.height);

    QFont font("Arial");
    font.setPixelSize(static_cast<int>(kLabelHeight));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const ChartShape& shape : chart.shapes) {
        std::visit(ShapePainter{painter, sprites}, shape);
    }
    if (chart.ballMarker) {
        const PictureRect& b = *chart.ballMarker;
        const QRectF place(b.x, b.y, b.width, b.height);
        const QPixmap ball = BallPicture();
        if (sprites != nullptr)
            sprites->ball.Stamp(painter, place, ball);
        else
            painter.drawPixmap(place, ball, QRectF(ball.rect()));
    }
    painter.restore();
}

}  // namespace tally::app
