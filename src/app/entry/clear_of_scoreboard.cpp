#include "app/entry/clear_of_scoreboard.h"

#include <QWidget>
#include <algorithm>

namespace tally::app {
namespace {

int Clamped(int at, int length, int from, int room) {
    return std::max(from, std::min(at, from + room - length));
}

// The scoring form's scoreboard: its team names and digit displays.
constexpr const char* kScoreboardParts[] = {
    "homeName", "visitorName", "score-home", "score-visitor",  "quarter",
    "down",     "ball-on",     "to-go",      "time-outs-home", "time-outs-visitor"};

}  // namespace

QPoint PlaceClearOf(const QRect& scoreboard, const QSize& frame, const QRect& available) {
    const QRect& across = scoreboard.isEmpty() ? available : scoreboard;
    const int centred = across.left() + (across.width() - frame.width()) / 2;
    const int x = Clamped(centred, frame.width(), available.left(), available.width());
    if (scoreboard.isEmpty())
        return {x, Clamped(available.top() + (available.height() - frame.height()) / 2,
                           frame.height(), available.top(), available.height())};
    const int top = Clamped(scoreboard.top(), frame.height(), available.top(), available.height());
    if (available.bottom() - scoreboard.bottom() >= frame.height())
        return {x, scoreboard.bottom() + 1};
    if (available.right() - scoreboard.right() >= frame.width())
        return {scoreboard.right() + 1, top};
    if (scoreboard.left() - available.left() >= frame.width())
        return {scoreboard.left() - frame.width(), top};
    return {x, Clamped(available.bottom() + 1 - frame.height(), frame.height(), available.top(),
                       available.height())};
}

QRect ScoreboardOf(const QWidget& form) {
    QRect board;
    for (const char* name : kScoreboardParts) {
        const auto* part = form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (part != nullptr && part->isVisible())
            board |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    return board;
}

}  // namespace tally::app
