#include "app/session/cue_player.h"

namespace tally::app {

CuePlayer::CuePlayer(std::unique_ptr<AudioOutput> output)
    : output_(std::move(output)), cues_(*output_) {}

}  // namespace tally::app
