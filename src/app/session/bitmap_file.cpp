#include "app/session/bitmap_file.h"

#include "core/model/bitmap_path.h"

namespace tally::app {

QImage ReadStoredBitmap(const QString& path) {
    QImage image;
    for (const std::string& candidate : BitmapPathsToTry(path.toStdString())) {
        if (image.load(QString::fromStdString(candidate))) {
            break;
        }
    }
    return image;
}

}  // namespace tally::app
