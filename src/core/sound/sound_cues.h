// The sound cues: which stretch of the wave file each cue number plays, and the
// sound switch that turns itself off when the sound cannot be played.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/sound/wave_file.h"

namespace tally {

// Sample frames from `from` to `to`, both included.
struct CueStretch {
    std::int64_t from = 0;
    std::int64_t to = 0;
    friend bool operator==(const CueStretch&, const CueStretch&) = default;
};

// Nothing for a number that is not a cue.
std::optional<CueStretch> StretchOfCue(int cue);

// Whatever turns sample bytes into sound; returns once they have played.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // False when the samples could not be played (no device, unsupported format).
    virtual bool Play(const WaveFormat& format, std::span<const std::uint8_t> samples) = 0;
};

class SoundCues {
  public:
    explicit SoundCues(AudioOutput& output) : output_(output) {}

    // Reads the wave file; the switch becomes whether that worked.
    bool Open(const std::string& path);
    bool isOpen() const { return open_; }

    bool on() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    // Plays the cue's stretch to its end when sound is on; a failure to play turns
    // sound off. Returns whether the number is a cue.
    bool PlayCue(int cue);

    // Inverts the switch; having just turned it on, plays the click, which turns it
    // off again when nothing can be played. Returns the switch.
    bool Toggle();

  private:
    AudioOutput& output_;
    WaveFile wave_;
    bool open_ = false;
    bool on_ = false;
};

}  // namespace tally
