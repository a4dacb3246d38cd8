// The one-line play-by-play text of a recorded play, as the play list, the
// reports and the printouts show it.
#pragma once

#include <string>
#include <string_view>

#include "core/model/league_options.h"
#include "core/model/play.h"

namespace tally {

// Reads only the play, the two team names and the field length; never fails.
// The line has no line end.
std::string ComposePlayLine(const Play& play, std::string_view homeName,
                            std::string_view visitorName, const LeagueOptions& options);

}  // namespace tally
