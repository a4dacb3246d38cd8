#include "app/setup/logo_static.h"

#include <QPainter>

#include "app/session/bitmap_file.h"
#include "app/widgets/app_texts.h"

namespace tally::app {

LogoStatic::LogoStatic(const QString& path, Prompter& prompter, QWidget* parent)
    : QFrame(parent), prompter_(prompter) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(64, 64);
    Load(path);
}

bool LogoStatic::Load(const QString& path) {
    path_ = path;
    QImage image = ReadStoredBitmap(path);
    if (image.isNull()) {
        prompter_.ShowMessage(QString("Cannot open bitmap file, %1").arg(path).toStdString(),
                              kApplicationName);
        return false;
    }
    if (image.colorCount() == 0) {
        prompter_.ShowMessage("Dib has no color table, using default palette", kApplicationName);
    }
    picture_ = std::move(image);
    update();
    return true;
}

void LogoStatic::Paint(QPainter& painter, const QRect& area) const {
    if (picture_.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture_);
    painter.restore();
}

void LogoStatic::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    Paint(painter, rect());
}

}  // namespace tally::app
