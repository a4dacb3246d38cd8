// A game file's bytes read in place, for the statistics: the team names and
// the play records are found by walking the block heads, and a play's fields
// are read at the offsets its record layout fixes, without decoding the rest.
// A file is whole or damaged exactly as DecodeGame finds it, with its reasons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/model/file_result.h"
#include "core/model/play_facts.h"

namespace tally {

// The records of a play block whose bytes have been checked to be there.
class PlayBlockView {
  public:
    PlayBlockView() = default;
    // `first` points at `count` whole records of the block's version.
    PlayBlockView(const std::uint8_t* first, std::size_t count, bool oldVersion);

    std::size_t size() const { return count_; }
    // The slots point into the bytes, which must outlive the result.
    PlayFacts Facts(std::size_t index) const;

  private:
    const std::uint8_t* first_ = nullptr;
    std::size_t count_ = 0;
    std::size_t recordSize_ = 0;
    std::size_t playerSize_ = 0;
};

struct GameFileView {
    std::string_view headerHomeName;
    std::string_view headerVisitorName;
    // The names in the two team images, which the statistics go by.
    std::string_view homeTeamName;
    std::string_view visitorTeamName;
    PlayBlockView plays;
};

// Fills `view` with pointers into `bytes`, which must outlive it. On damage
// `view` is left incomplete and the reason is DecodeGame's.
FileResult ScanGameFile(std::span<const std::uint8_t> bytes, GameFileView& view);

}  // namespace tally
