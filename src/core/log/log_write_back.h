// The line of the scorer's log that a replayed action writes back: what the
// journal of a game in progress holds for each action, and how a test proves
// that a written line replays to the same play.
#pragma once

#include <string>

#include "core/log/log_line.h"
#include "core/log/log_replay.h"

namespace tally {

// `line` is the action as it was replayed (its verb and words), `action` what
// the scorer did on it; `game` the game after it.
std::string WriteBackLine(const LogLine& line, const ReplayedAction& action, const Game& game,
                          int halfLength);

// The whole log replayed and written back line by line: its set-up lines as
// they are, then the written line of every action. Throws LogError as the
// replay does.
std::string WriteBackLog(const ScorersLog& log, const std::filesystem::path& folder);

}  // namespace tally
