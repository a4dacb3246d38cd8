// Kept pictures: stretched ones, and those of push buttons and group boxes
// drawn by the style.
#include "app/widgets/kept_picture.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>

namespace tally::app {

void DrawOnDevicePixel(QPainter& painter, QPoint at, QImage& image) {
    // The scale left under an identity world transform is the device's ratio as
    // this painter sees it: a widget rendered into a picture of another ratio
    // than its screen's has the picture's.
    const QTransform world = painter.worldTransform();
    const QTransform base = world.inverted() * painter.deviceTransform();
    image.setDevicePixelRatio(base.m11());
    painter.setWorldTransform(QTransform());
    painter.drawImage(base.inverted().map(QPointF(at)), image);
    painter.setWorldTransform(world);
}

namespace {

// The smallest rectangle holding every pixel of `image` that is not transparent.
QRect Covered(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return false;
    }
    return true;
}

// On the screen a style's own pictures (a group box's frame) are stretched
// smoothly to a high-DPI screen's ratio; on a picture only when told.
constexpr QPainter::RenderHints kStyleHints = QPainter::SmoothPixmapTransform;
}  // namespace

void StretchedPicture::Stamp(QPainter& painter, const QRectF& target, const QPixmap& picture) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
        return;
    }
    const QRectF onDevice = toDevice.mapRect(target);
    const QPoint from(int(std::floor(onDevice.left())), int(std::floor(onDevice.top())));
    const QRectF within = onDevice.translated(-QPointF(from));
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const Key key{within.x(),      within.y(),         within.width(),
                  within.height(), picture.cacheKey(), smooth};
    if (stamp_.isNull() || key != key_) {
        // Drawn as it would be on the device; an opaque picture is then copied,
        // not blended.
        QImage drawn(int(std::ceil(within.right())), int(std::ceil(within.bottom())),
                     QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p.setTransform(toDevice * QTransform::fromTranslate(-from.x(), -from.y()));
        p.drawPixmap(target, picture, QRectF(picture.rect()));
        p.end();
        const QRect covered = Covered(drawn);
        stamp_ = drawn.copy(covered);
        if (Opaque(stamp_))
            stamp_.convertTo(QImage::Format_RGB32);
        at_ = covered.topLeft();
        key_ = key;
    }
    DrawOnDevicePixel(painter, from + at_, stamp_);
}

bool KeptPicture::Keeps(const QStyle* style) {
    const QString name = style->name();
    return name.compare("fusion", Qt::CaseInsensitive) == 0 ||
           name.compare("windows", Qt::CaseInsensitive) == 0;
}

void KeptPicture::Paint(QWidget& widget, QPainter& painter, QStyle::State state,
                        const QString& text, const Extra& extra, QPainter::RenderHints hints,
                        const std::function<void(QPainter&)>& draw) {
    const QWidget* parent = widget.parentWidget() != nullptr ? widget.parentWidget() : &widget;
    const QColor background = parent->palette().color(parent->backgroundRole());
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        painter.fillRect(widget.rect(), background);
        draw(painter);
        return;
    }
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QPoint whole(int(std::floor(origin.x())), int(std::floor(origin.y())));
    const Look look{state, text, extra, widget.size(), toDevice.m11(), toDevice.m22(),
                    origin.x() - whole.x(), origin.y() - whole.y(), widget.palette().cacheKey(),
                    background.rgba(), widget.font(), widget.layoutDirection(), widget.style(),
                    // a style may underline the shortcuts only while Alt is down
                    widget.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &widget)};
    if (picture_.isNull() || !(look == look_)) {
        // Drawn as the widget's own painter would draw it on the device, on a
        // picture of the device's ratio (the style draws its own pictures at it).
        const QRectF onDevice = toDevice.mapRect(QRectF(widget.rect()));
        const double ratio = (painter.worldTransform().inverted() * toDevice).m11();
        picture_ = QImage(int(std::ceil(onDevice.right() - whole.x())),
                          int(std::ceil(onDevice.bottom() - whole.y())),
                          QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(background);
        QPainter p(&picture_);
        p.setRenderHints(painter.renderHints() | hints);
        p.setTransform(toDevice * QTransform::fromTranslate(-whole.x(), -whole.y()) *
                       QTransform::fromScale(1 / ratio, 1 / ratio));
        p.setFont(widget.font());
        p.setPen(widget.palette().color(widget.foregroundRole()));
        p.setLayoutDirection(widget.layoutDirection());
        draw(p);
        p.end();
        picture_.convertTo(QImage::Format_RGB32);
        look_ = look;
    }
    DrawOnDevicePixel(painter, whole, picture_);
}

void KeptButton::paintEvent(QPaintEvent* event) {
    if (!KeptPicture::Keeps(style())) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize icon = option.iconSize;
    const KeptPicture::Extra extra{option.features, option.icon.cacheKey(), icon.width(),
                                   icon.height()};
    QPainter painter(this);
    kept_.Paint(*this, painter, option.state, option.text, extra, kStyleHints, [&](QPainter& p) {
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    });
}

void KeptGroupBox::paintEvent(QPaintEvent* event) {
    if (!KeptPicture::Keeps(style())) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const KeptPicture::Extra extra{
        option.features, qint64(option.subControls) << 32 | qint64(option.activeSubControls),
        qint64(option.textAlignment), option.textColor.rgba()};
    QPainter painter(this);
    kept_.Paint(*this, painter, option.state, option.text, extra, kStyleHints, [&](QPainter& p) {
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
    });
}

}  // namespace tally::app
