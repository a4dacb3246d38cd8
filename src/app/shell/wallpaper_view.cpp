#include "app/shell/wallpaper_view.h"

#include <QPainter>

#include "app/session/wallpaper.h"

namespace tally::app {

WallpaperView::WallpaperView(const Wallpaper& wallpaper, const int& orientation, QWidget* parent)
    : QWidget(parent), wallpaper_(wallpaper), orientation_(orientation) {
    setObjectName("wallpaper");
    setAutoFillBackground(true);  // the margins of a centred picture stay erased
}

void WallpaperView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWallpaper(painter, wallpaper_.picture(), size(), orientation_);
    emit painted();
}

}  // namespace tally::app
