// The main window's wallpaper: reading the bitmap (with the bare-name fallback)
// and painting it fitted, tiled or centred.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "core/engine/prompter.h"

class QPainter;

namespace tally::app {

// Draws `picture` over a client area of `client` size; nothing without a picture.
void PaintWallpaper(QPainter& painter, const QImage& picture, QSize client, int orientation);

class Wallpaper {
  public:
    // Reads `path`, else the name after its last folder separator from the
    // current folder. On failure shows "Cannot open bitmap file, <path>"
    // through `prompter`, keeps the previous picture and returns false.
    bool Load(const QString& path, Prompter& prompter);

    const QImage& picture() const { return picture_; }

  private:
    QImage picture_;
};

}  // namespace tally::app
