// Pictures of the scoring form and of every entry and edit dialog over it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tally::app {

class MainWindow;

// Shows a window and writes its picture under `name`.
using ShootWindow = std::function<void(QWidget& window, const QString& name)>;

// The scoring form on a copy of `gameFile` in both layouts, at the end of the
// first and of the fourth quarter (from the scorer's log beside the game,
// GAME.log), and on the indoor field at the end of the second; over the first
// of them each entry dialog, Edit Play, Insert Play, Ball On, To Go and Record
// Time. The game file itself is never written.
void ShootScoring(const ShootWindow& shoot, MainWindow& window, const QString& gameFile);

}  // namespace tally::app
