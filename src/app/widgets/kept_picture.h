// Widgets that keep their picture: a push button and a group box drawn by the
// style once for each look (state, text, size, scale, palette, font) and
// copied on every later paint. The style blends its button panels and frames
// from translucent pictures and lays their text out afresh on each paint; a
// kept picture is opaque, drawn over the parent's window colour, so these
// widgets stand on plain parts of their parents only. Under a style that
// animates its controls, where a look is more than the state, they paint as
// Qt's own do.
#pragma once

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <functional>
#include <tuple>

namespace tally::app {

// Draws `image` with its top left pixel on the device pixel `at`, one image
// pixel to one device pixel, whatever the painter's world transform.
void DrawOnDevicePixel(QPainter& painter, QPoint at, QImage& image);

// A picture stretched over a rectangle, drawn once for the rectangle's size and
// its place within a device pixel and cut to the pixels it covers, then
// copied one pixel to one device pixel on every later paint: a stretched copy
// costs several times a straight one, and under a clip of many rectangles
// (round widgets that paint their own background) it may cover an edge pixel
// more or less than under one.
class StretchedPicture {
  public:
    // Paints `picture` stretched over `target` as drawPixmap would, where the
    // painter's transform is a scale and a move; otherwise it draws it so.
    void Stamp(QPainter& painter, const QRectF& target, const QPixmap& picture);

  private:
    // The target's place on the device less whole pixels, the picture, whether
    // smoothly.
    using Key = std::tuple<double, double, double, double, qint64, bool>;
    Key key_{};
    QImage stamp_;
    QPoint at_;  // where its first pixel lands from the target's whole pixel
};

// The picture of one widget and the look it was drawn for.
class KeptPicture {
  public:
    // Whether `style` draws a control from its state alone (no animations).
    static bool Keeps(const QStyle* style);

    // What a widget's picture depends on besides its state and text: the
    // figures of its style option that its class adds.
    using Extra = std::array<qint64, 4>;

    // Paints `widget` with `painter` from its picture, first drawing the
    // picture with `draw` where the look differs from the last one drawn, with
    // the painter's render hints and `hints`.
    void Paint(QWidget& widget, QPainter& painter, QStyle::State state, const QString& text,
               const Extra& extra, QPainter::RenderHints hints,
               const std::function<void(QPainter&)>& draw);

  private:
    struct Look {
        QStyle::State state;
        QString text;
        Extra extra;
        QSize size;
        double scaleX, scaleY, partX, partY;  // the device's scale, the origin's part pixel
        qint64 palette;
        QRgb background;
        QFont font;
        Qt::LayoutDirection direction;
        const QStyle* style;
        int underlined;
        bool operator==(const Look&) const = default;
    };
    Look look_{};
    QImage picture_;
};

// A Qt widget of class `Base` made with a text (a caption, a title) whose
// picture is kept while the style allows; it paints every pixel then.
template <class Base>
class Kept : public Base {
  public:
    Kept(const QString& text, QWidget* parent) : Base(text, parent) { Opaque(); }

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange)
            Opaque();
        Base::changeEvent(event);
    }

    KeptPicture kept_;

  private:
    void Opaque() {
        this->setAttribute(Qt::WA_OpaquePaintEvent, KeptPicture::Keeps(this->style()));
    }
};

class KeptButton : public Kept<QPushButton> {
  public:
    using Kept::Kept;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class KeptGroupBox : public Kept<QGroupBox> {
  public:
    using Kept::Kept;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tally::app
