// A window's place as the settings keep it (the core's WindowRect: left, top,
// right, bottom) and as Qt sets it, and where a remembered window opens again.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "core/settings/settings.h"

class QWidget;

namespace tally::app {

WindowRect RectOf(const QRect& r);
QRect QRectOf(const WindowRect& r);

// Where a window opens on the screen of `beside`: where it was `last` left, or
// `opening` centred, pulled whole into the screen's room with its frame (the
// window manager's, as measured on `beside`).
QRect OpeningPlace(const QWidget& beside, const std::optional<WindowRect>& last, QSize opening);

// Which corner a remembered place holds: the window's own (what setGeometry
// puts back), or its frame's (what move() puts back), so that a window opened
// at the screen's top keeps its title bar on the screen.
enum class Corner { kWindow, kFrame };

// The place to remember as `window` closes; none while it is maximized,
// minimized or full screen, whose geometry says nothing of where it was put.
// Its size is always the window's own.
std::optional<WindowRect> PlaceToRemember(const QWidget& window, Corner corner = Corner::kWindow);

// Puts `window` at `place` as PlaceToRemember(window, Corner::kFrame) took it.
void PlaceByFrame(QWidget& window, const QRect& place);

}  // namespace tally::app
