#include "app/session/module_audio_output.h"

#include <QtGlobal>

#include "app/audio/audio_module.h"
#include "app/session/module_library.h"

namespace tally::app {

std::optional<std::string> ModuleAudioOutput::Load() {
    if (output_) {
        return std::nullopt;
    }
    std::string failure;
    auto* make = FindModuleEntryAs<decltype(tallyfold_audio_output_v1)>(moduleDir_, kAudioModule,
                                                                        kAudioEntry, failure);
    if (make == nullptr) {
        return failure;
    }
    make(output_);
    if (!output_) {
        return std::string("the audio module made no output");
    }
    return std::nullopt;
}

bool ModuleAudioOutput::Play(const WaveFormat& format, std::span<const std::uint8_t> samples) {
    if (const std::optional<std::string> failure = Load()) {
        // Sound turns off, as without a device; the log says why, once.
        if (!told_) {
            qWarning("tallyfold: no sound: %s", failure->c_str());
            told_ = true;
        }
        return false;
    }
    return output_->Play(format, samples);
}

}  // namespace tally::app
