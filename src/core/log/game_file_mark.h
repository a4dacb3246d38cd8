// What a journal knows of the game file it continues: its size and a checksum
// of its bytes, so that a journal is never applied to a file replaced since.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tally {

struct GameFileMark {
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;  // 64-bit FNV-1a of the bytes

    friend bool operator==(const GameFileMark&, const GameFileMark&) = default;
};

GameFileMark MarkOf(std::span<const std::uint8_t> bytes);
// The checksum as a journal writes it: 16 lower-case hex digits.
std::string ChecksumText(std::uint64_t checksum);

}  // namespace tally
