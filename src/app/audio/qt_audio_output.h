// Plays sample bytes through the default audio device and waits until they
// have played; a machine without a device reports failure, which turns sound off.
// Built only into the audio module (audio_module.h), loaded at the first cue.
#pragma once

#include "core/sound/sound_cues.h"

namespace tally::app {

class QtAudioOutput final : public AudioOutput {
  public:
    bool Play(const WaveFormat& format, std::span<const std::uint8_t> samples) override;
};

}  // namespace tally::app
