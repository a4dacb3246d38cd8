// What "score --explain" prints after each line of a log: the line, the
// play-by-play line of the play it recorded and the situation afterwards.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/engine/scorebook.h"
#include "core/log/log_line.h"

namespace tally {

// "possession, spot, down and to go, quarter, score", e.g.
// "Brenmoor Ravens ball on V45, 2nd and 3, 1st quarter, Brenmoor Ravens 7 Kestrel Bay Otters 3",
// with ", kick off due" or ", try due" while one is.
std::string DescribeSituation(const Scorebook& book);

// The line as written, then the play's number and line when there is a play,
// then the situation, each indented on its own line; ends with a line end.
std::string ExplainLogLine(const LogLine& line, const Scorebook& book,
                           std::optional<std::size_t> play);

}  // namespace tally
