// The main window's client area: the wallpaper over an erased background.
#pragma once

#include <QWidget>

namespace tally::app {

class Wallpaper;

class WallpaperView : public QWidget {
    Q_OBJECT
  public:
    WallpaperView(const Wallpaper& wallpaper, const int& orientation, QWidget* parent = nullptr);

  signals:
    // After each paint: the main window's start-up waits for the first.
    void painted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Wallpaper& wallpaper_;
    const int& orientation_;
};

}  // namespace tally::app
