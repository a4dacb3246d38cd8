// A 64-bit FNV-1a running checksum of computed results, so that two runs (or
// two builds) can be compared for identical output at a glance.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace tally {

class Checksum {
  public:
    void Add(std::string_view text) {
        for (const char c : text) {
            AddByte(static_cast<std::uint8_t>(c));
        }
        AddByte(0);  // "ab"+"c" and "a"+"bc" must differ
    }
    void Add(std::int64_t value) {
        auto bits = static_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) {
            AddByte(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }
    void Add(std::int32_t value) { Add(static_cast<std::int64_t>(value)); }
    // Floats by their bits: identical output means identical bits.
    void Add(float value) { Add(static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(bool value) { AddByte(value ? 1 : 0); }

    std::uint64_t value() const { return hash_; }

  private:
    void AddByte(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace tally
