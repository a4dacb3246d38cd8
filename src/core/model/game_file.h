// The game file: header, both team images, the play block and the trailer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/file_io.h"
#include "core/model/file_result.h"
#include "core/model/game.h"

namespace tally {

inline constexpr std::size_t kGameTrailerSize = 21;
inline constexpr std::string_view kEndsInGameHeader = "file ends inside the game header";
inline constexpr std::string_view kEndsInTrailer = "file ends inside the score and resume values";

// No game file that can be read holds more plays than this: each takes a
// record of its own, and no file of ours is read past kMaxFileBytes.
inline constexpr std::size_t kMaxGamePlays = kMaxFileBytes / Play::kRecordSize;

std::vector<std::uint8_t> EncodeGame(const Game& game);
// Reads into `game` (normally a new one) block by block. On damage what was
// read so far stays in `game`, the rest keeps the values it had. `isNew` is
// cleared once the header has been read.
FileResult DecodeGame(std::span<const std::uint8_t> bytes, Game& game);

// Stores `path` as the game's path and writes the game there, replacing the
// old file only once the new one is whole.
FileResult Save(Game& game, const std::string& path);
// Save for a game that is done with once saved, as a command's last step: its
// plays are given back on a thread of their own while the file is synced, not
// after it (a long game's take milliseconds). The game is left without plays.
FileResult SaveForTheLastTime(Game& game, const std::string& path);
// Stores `path` as the game's path and reads the game from it.
FileResult Load(Game& game, const std::string& path);

// Reads only the first 284 bytes, the game header, without the rest of the
// file. A file shorter than a header is damaged; `header` is then unchanged.
FileResult ReadGameHeader(const std::string& path, GameHeader& header);

}  // namespace tally
