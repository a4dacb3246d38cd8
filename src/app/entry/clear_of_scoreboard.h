// Where an entry dialog opens: clear of the scoring form's scoreboard, so that
// down, distance and ball on stay in sight while the play is typed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tally::app {

// The top left corner for a window frame of `frame` size: below `scoreboard`
// when the screen has room there, else beside it, else as low on the screen as
// it goes; always within `available` as far as the frame fits in it.
QPoint PlaceClearOf(const QRect& scoreboard, const QSize& frame, const QRect& available);

// The scoreboard of the scoring form `form` in screen coordinates (the team
// names and the digit displays); empty when `form` has none.
QRect ScoreboardOf(const QWidget& form);

}  // namespace tally::app
