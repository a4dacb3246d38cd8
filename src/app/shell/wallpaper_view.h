// The main window's client area: the wallpaper over an erased background.
#pragma once

#include <QWidget>

namespace tally::app {

class Wallpaper;

class WallpaperView : public QWidget {
    Q_OBJECT
  public:
    WallpaperView(const Wallpaper& wallpaper, const int& orientation, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Wallpaper& wallpaper_;
    const int& orientation_;
};

}  // namespace tally::app
