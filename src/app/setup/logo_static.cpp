#include "app/setup/logo_static.h"

#include <QDir>
#include <QMessageBox>
#include <QPainter>

#include "app/shell/app_texts.h"

namespace tally::app {
namespace {

QString BareName(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return path.mid(cut + 1);
}

void Tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kApplicationName, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

TLogoStatic::TLogoStatic(const QString& path, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(64, 64);
    Load(path);
}

bool TLogoStatic::Load(const QString& path) {
    path_ = path;
    QImage image;
    if (!image.load(path)) {
        const QString bare = BareName(path);
        if (bare.isEmpty() || !image.load(QDir::current().filePath(bare))) {
            Tell(this, QString("Cannot open bitmap file, %1").arg(path));
            return false;
        }
    }
    if (image.colorCount() == 0) {
        Tell(this, "Dib has no color table, using default palette");
    }
    picture_ = std::move(image);
    update();
    return true;
}

void TLogoStatic::Paint(QPainter& painter, const QRect& area) const {
    if (picture_.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture_);
    painter.restore();
}

void TLogoStatic::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    Paint(painter, rect());
}

}  // namespace tally::app
