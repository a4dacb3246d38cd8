// A small reader of PCM wave files: the format and the sample bytes, so that
// stretches of samples can be handed to whatever plays them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tally {

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    int blockAlign = 0;     // bytes of one sample frame, all channels

    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct WaveFile {
    WaveFormat format;
    std::vector<std::uint8_t> samples;  // the data chunk, whole frames only

    std::size_t frameCount() const {
        return format.blockAlign > 0 ? samples.size() / static_cast<std::size_t>(format.blockAlign)
                                     : 0;
    }
};

// False with `error` set for anything but an uncompressed 8- or 16-bit PCM file.
// Chunk sizes are checked against the bytes there are; nothing is trusted.
bool ParseWave(std::span<const std::uint8_t> bytes, WaveFile& wave, std::string& error);
bool ReadWaveFile(const std::string& path, WaveFile& wave, std::string& error);

// The bytes of sample frames `from` to `to`, both included, cut to the frames the
// file holds; empty when the stretch lies wholly outside.
std::span<const std::uint8_t> SampleStretch(const WaveFile& wave, std::int64_t from,
                                            std::int64_t to);

}  // namespace tally
