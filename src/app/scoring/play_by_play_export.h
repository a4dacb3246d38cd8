// The scoring form's Export Play By Play: the game's play-by-play lines as a
// text or HTML file the scorer names.
#pragma once

#include <QString>

#include "core/engine/prompter.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/settings/remembered_places.h"

class QWidget;

namespace tally::app {

// Asks for the file, starting in the folder of the last export; a failure is
// told through `prompter`. Returns what the status line says it wrote (empty
// when nothing was).
QString ExportPlayByPlay(QWidget* parent, const Game& game, const LeagueOptions& options,
                         Prompter& prompter, RememberedPlaces* places);

}  // namespace tally::app
