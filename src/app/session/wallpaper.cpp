#include "app/session/wallpaper.h"

#include <QPainter>

#include "app/session/bitmap_file.h"
#include "app/widgets/app_texts.h"
#include "core/settings/settings.h"

namespace tally::app {

void PaintWallpaper(QPainter& painter, const QImage& picture, QSize client, int orientation) {
    const int w = picture.width();
    const int h = picture.height();
    if (picture.isNull() || w <= 0 || h <= 0) {
        return;
    }
    const int cw = client.width();
    const int ch = client.height();
    switch (orientation) {
        case wallpaper_orientation::kTile:
            for (int y = 0; y < ch; y += h) {
                for (int x = 0; x < cw; x += w) {
                    painter.drawImage(QPoint(x, y), picture);
                }
            }
            break;
        case wallpaper_orientation::kCentre:
            painter.drawImage(QPoint(cw / 2 - w / 2, ch / 2 - h / 2), picture);
            break;
        default:
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(0, 0, cw, ch), picture);
            break;
    }
}

bool Wallpaper::Load(const QString& path, Prompter& prompter) {
    QImage image = ReadStoredBitmap(path);
    if (image.isNull()) {
        prompter.ShowMessage(QString("Cannot open bitmap file, %1").arg(path).toStdString(),
                             kApplicationName);
        return false;
    }
    picture_ = image;
    return true;
}

}  // namespace tally::app
