// The scoring form's Export Play By Play: the game's play-by-play lines as a
// text or HTML file the scorer names.
#pragma once

#include "core/engine/prompter.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

class QWidget;

namespace tally::app {

// Asks for the file; a failure is told through `prompter`.
void ExportPlayByPlay(QWidget* parent, const Game& game, const LeagueOptions& options,
                      Prompter& prompter);

}  // namespace tally::app
