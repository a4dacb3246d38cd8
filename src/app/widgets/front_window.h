// Where a question stands and where the focus goes after it: a message box
// belongs to the window in front (the entry dialog, the scoring form), never to
// a window behind it, and the scorer's typing goes on where it was.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tally::app {

// The modal dialog in front, else `fallback` (the scoring form while a game is
// scored), else the active window.
QWidget* FrontWindow(QWidget* fallback);

// Notes the focused field as it is made and gives the focus back to it (and
// its window back the activation) as it goes, if the field is still there.
class FocusKeeper {
  public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

  private:
    QPointer<QWidget> focus_;
};

}  // namespace tally::app
