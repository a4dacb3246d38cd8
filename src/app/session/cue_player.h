// The program's sound cues: the sound switch and the wave file's stretches,
// played through an audio output (the real device, or a test's stand-in).
#pragma once

#include <memory>
#include <string>

#include "core/engine/sound_player.h"
#include "core/sound/sound_cues.h"

namespace tally::app {

class CuePlayer final : public SoundPlayer {
  public:
    // `output` is never null.
    explicit CuePlayer(std::unique_ptr<AudioOutput> output);

    bool Open(const std::string& wavePath) { return cues_.Open(wavePath); }
    bool isOpen() const { return cues_.isOpen(); }
    bool on() const { return cues_.on(); }
    void SetOn(bool on) { cues_.SetOn(on); }
    bool Toggle() { return cues_.Toggle(); }

    void PlayCue(int cue) override { cues_.PlayCue(cue); }

  private:
    std::unique_ptr<AudioOutput> output_;
    SoundCues cues_;
};

}  // namespace tally::app
