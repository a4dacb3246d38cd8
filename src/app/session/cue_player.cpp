#include "app/session/cue_player.h"

#include "app/session/qt_audio_output.h"

namespace tally::app {

CuePlayer::CuePlayer(std::unique_ptr<AudioOutput> output)
    : output_(output ? std::move(output) : std::make_unique<QtAudioOutput>()), cues_(*output_) {}

}  // namespace tally::app
