#include "core/sound/sound_cues.h"

namespace tally {

std::optional<CueStretch> StretchOfCue(int cue) {
    switch (cue) {
        case 601:
            return CueStretch{0, 50};
        case 603:
            return CueStretch{56817, 63178};
        case 604:
            return CueStretch{63180, 64294};
        case 606:
            return CueStretch{51, 15560};
        case 607:
            return CueStretch{32462, 49691};
        default:
            return std::nullopt;
    }
}

bool SoundCues::Open(const std::string& path) {
    std::string ignored;
    WaveFile wave;
    open_ = ReadWaveFile(path, wave, ignored);
    if (open_) {
        wave_ = std::move(wave);
    }
    on_ = open_;
    return open_;
}

bool SoundCues::PlayCue(int cue) {
    const auto stretch = StretchOfCue(cue);
    if (!stretch) {
        return false;
    }
    if (on_) {
        const auto samples = SampleStretch(wave_, stretch->from, stretch->to);
        if (!open_ || samples.empty() || !output_.Play(wave_.format, samples)) {
            on_ = false;
        }
    }
    return true;
}

bool SoundCues::Toggle() {
    on_ = !on_;
    if (on_) {
        PlayCue(601);
    }
    return on_;
}

}  // namespace tally
