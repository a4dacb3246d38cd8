// The one entry of the audio module, found by name once the module is loaded.
// The version in its name changes whenever AudioOutput or this signature
// does, so a module left from another build is refused, not called.
#pragma once

#include <memory>

#include "core/sound/sound_cues.h"

namespace tally::app {

inline constexpr char kAudioModule[] = "tallyfold-audio";
inline constexpr char kAudioEntry[] = "tallyfold_audio_output_v1";

}  // namespace tally::app

// Makes the output that plays through the machine's default audio device.
extern "C" void tallyfold_audio_output_v1(std::unique_ptr<tally::AudioOutput>& made);
