// The machine's audio output, from the audio module loaded at the first cue
// rather than at start-up (it brings the multimedia and sound-server
// libraries). Without the module nothing plays, which turns sound off.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/sound/sound_cues.h"

namespace tally::app {

class ModuleAudioOutput final : public AudioOutput {
  public:
    // `moduleDir` is ShellPaths::moduleDir.
    explicit ModuleAudioOutput(QString moduleDir) : moduleDir_(std::move(moduleDir)) {}

    // Loads the module unless it is loaded already; why not, when it cannot be.
    std::optional<std::string> Load();

    bool Play(const WaveFormat& format, std::span<const std::uint8_t> samples) override;

  private:
    QString moduleDir_;
    std::unique_ptr<AudioOutput> output_;
    bool told_ = false;  // the failure to load was written to the log once
};

}  // namespace tally::app
