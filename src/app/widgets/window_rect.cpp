// Converting window places between Qt and the settings, and placing a window
// whole on its screen.
#include "app/widgets/window_rect.h"

#include <QScreen>
#include <QWidget>

#include "core/settings/window_placement.h"

namespace tally::app {

WindowRect RectOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect QRectOf(const WindowRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRect OpeningPlace(const QWidget& beside, const std::optional<WindowRect>& last, QSize opening) {
    const QScreen* screen = beside.screen();
    QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect frame = beside.frameGeometry();
    const QRect inner = beside.geometry();
    room.adjust(inner.left() - frame.left(), inner.top() - frame.top(),
                inner.right() - frame.right(), inner.bottom() - frame.bottom());
    if (last) {
        return QRectOf(PlaceOnScreen(*last, RectOf(room)));
    }
    return QRectOf(CentreOnScreen(opening.width(), opening.height(), RectOf(room)));
}

std::optional<WindowRect> PlaceToRemember(const QWidget& window, Corner corner) {
    if (window.isMaximized() || window.isMinimized() || window.isFullScreen()) {
        return std::nullopt;
    }
    return RectOf(corner == Corner::kFrame ? QRect(window.pos(), window.size())
                                           : window.geometry());
}

void PlaceByFrame(QWidget& window, const QRect& place) {
    window.resize(place.size());
    window.move(place.topLeft());  // a top-level window's pos() is its frame's
}

}  // namespace tally::app
