#include "core/log/game_file_mark.h"

#include "core/model/format.h"

namespace tally {

GameFileMark MarkOf(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    return {bytes.size(), hash};
}

std::string ChecksumText(std::uint64_t checksum) {
    return Format("%016llx", static_cast<unsigned long long>(checksum));
}

}  // namespace tally
