// Any bytes as the sound file: parsed without fault, and any stretch of its
// samples cut inside what was read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t range[2] = {0, 0};
    if (size >= sizeof range) {
        std::memcpy(range, data, sizeof range);
    }
    tally::WaveFile wave;
    std::string error;
    if (!tally::ParseWave({data, size}, wave, error)) {
        return 0;
    }
    const std::span<const std::uint8_t> stretch = tally::SampleStretch(wave, range[0], range[1]);
    if (!stretch.empty() &&
        (stretch.data() < wave.samples.data() ||
         stretch.data() + stretch.size() > wave.samples.data() + wave.samples.size())) {
        std::abort();
    }
    return 0;
}
