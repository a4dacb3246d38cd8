// A sound player for dialog tests that keeps the cues it was asked to play.
#pragma once

#include <vector>

#include "core/engine/sound_player.h"

namespace tally::testing {

class RecordingSound final : public SoundPlayer {
  public:
    void PlayCue(int cue) override { cues.push_back(cue); }
    std::vector<int> cues;
};

}  // namespace tally::testing
