// Small bitmap files for the logo tests, written with Qt's own BMP writer.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

namespace tally::testing {

// Two by two pixels, one colour each, top-left, top-right, bottom-left, bottom-right.
inline const QVector<QRgb> kQuadrantColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                               qRgb(255, 255, 0)};

// With a colour table (8 bits a pixel) unless `trueColour`.
inline bool WriteQuadrantBitmap(const QString& path, bool trueColour = false) {
    QImage image(2, 2, QImage::Format_Indexed8);
    image.setColorTable(kQuadrantColours);
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 1);
    image.setPixel(0, 1, 2);
    image.setPixel(1, 1, 3);
    if (trueColour) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image.save(path, "BMP");
}

}  // namespace tally::testing
