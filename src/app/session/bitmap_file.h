// Reading a stored picture path (a team's logo, the wallpaper) with the
// core's bare-name fallback.
#pragma once

#include <QImage>
#include <QString>

namespace tally::app {

// The picture at `path`, else the one of its bare name in the current folder;
// a null image when neither can be read.
QImage ReadStoredBitmap(const QString& path);

}  // namespace tally::app
