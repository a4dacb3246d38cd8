#include "core/sound/wave_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tally {

namespace {

constexpr std::size_t kMaxWaveBytes = 64u * 1024u * 1024u;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

bool ParseWave(std::span<const std::uint8_t> bytes, WaveFile& wave, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF wave file";
        return false;
    }
    bool haveFormat = false;
    WaveFormat format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "format chunk too short";
                return false;
            }
            if (U16(bytes, body) != 1) {
                error = "not uncompressed PCM";
                return false;
            }
            format.channels = U16(bytes, body + 2);
            format.sampleRate = static_cast<int>(U32(bytes, body + 4));
            format.blockAlign = U16(bytes, body + 12);
            format.bitsPerSample = U16(bytes, body + 14);
            const bool sizesAgree = format.channels > 0 && format.sampleRate > 0 &&
                                    (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                                    format.blockAlign == format.channels * format.bitsPerSample / 8;
            if (!sizesAgree) {
                error = "unsupported sample format";
                return false;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "sample data before the format";
                return false;
            }
            const std::size_t whole = size - size % static_cast<std::size_t>(format.blockAlign);
            wave.format = format;
            wave.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                                bytes.begin() + static_cast<std::ptrdiff_t>(body + whole));
            return true;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return false;
}

bool ReadWaveFile(const std::string& path, WaveFile& wave, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > kMaxWaveBytes) {
            error = path + ": too large for a sound file";
            return false;
        }
    }
    if (in.bad()) {
        error = path + ": read error";
        return false;
    }
    return ParseWave(bytes, wave, error);
}

std::span<const std::uint8_t> SampleStretch(const WaveFile& wave, std::int64_t from,
                                            std::int64_t to) {
    const auto frames = static_cast<std::int64_t>(wave.frameCount());
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, frames - 1);
    if (from > to) {
        return {};
    }
    const auto align = static_cast<std::size_t>(wave.format.blockAlign);
    return std::span<const std::uint8_t>(wave.samples)
        .subspan(static_cast<std::size_t>(from) * align,
                 static_cast<std::size_t>(to - from + 1) * align);
}

}  // namespace tally
