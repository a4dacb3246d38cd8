// The variable-length blocks of team and game files: a count of fixed-size
// records, preceded in version 12 by the marker -1 and the version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/byte_codec.h"
#include "core/model/file_result.h"

namespace tally {

inline constexpr std::int32_t kBlockMarker = -1;
inline constexpr std::int32_t kCurrentVersion = 12;
inline constexpr std::int32_t kOldVersion = 11;

struct BlockHead {
    std::int32_t version = kCurrentVersion;
    std::int32_t count = 0;
};

inline void WriteBlockHead(ByteWriter& out, std::int32_t count) {
    out.I32(kBlockMarker);
    out.I32(kCurrentVersion);
    out.I32(count);
}

// A block without the marker is version 11 and starts with its count.
inline FileResult ReadBlockHead(ByteReader& in, std::string_view what, BlockHead& head) {
    if (!in.Has(4)) {
        return FileResult::Fail(FileStatus::kDamaged, "file ends before the " + std::string(what));
    }
    const std::int32_t first = in.I32();
    if (first >= 0) {
        head = {kOldVersion, first};
        return FileResult::Ok();
    }
    if (!in.Has(8)) {
        return FileResult::Fail(FileStatus::kDamaged,
                                "file ends inside the " + std::string(what) + " heading");
    }
    head.version = in.I32();
    head.count = in.I32();
    if (head.count < 0) {
        return FileResult::Fail(FileStatus::kDamaged, std::string(what) + " has a negative count");
    }
    return FileResult::Ok();
}

// How many of the block's records the bytes left can hold, never more than its count.
inline std::size_t RecordsThatFit(const ByteReader& in, const BlockHead& head,
                                  std::size_t recordSize) {
    const std::size_t wanted = static_cast<std::size_t>(head.count);
    const std::size_t fit = in.remaining() / recordSize;
    return wanted < fit ? wanted : fit;
}

// A count the file cannot hold: the rest of the bytes are passed over.
inline FileResult ShortBlock(ByteReader& in, const BlockHead& head, std::size_t held,
                             std::string_view what) {
    in.Skip(in.remaining());
    return FileResult::Fail(FileStatus::kDamaged,
                            std::string(what) + " holds " + std::to_string(head.count) +
                                " records but the file has room for " + std::to_string(held));
}

// Reads the records that the bytes left can hold, never more than the count;
// a count the file cannot hold is reported as damage after the whole records.
template <typename Record, typename Decode>
FileResult ReadRecords(ByteReader& in, const BlockHead& head, std::size_t recordSize,
                       std::string_view what, Decode decode, std::vector<Record>& records) {
    const std::size_t n = RecordsThatFit(in, head, recordSize);
    records.clear();
    records.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ByteReader record = in.Sub(recordSize);
        records.push_back(decode(record));
    }
    if (n < static_cast<std::size_t>(head.count)) {
        return ShortBlock(in, head, n, what);
    }
    return FileResult::Ok();
}

}  // namespace tally
