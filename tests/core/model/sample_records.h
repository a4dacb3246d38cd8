// Small, fully populated records for the model tests: every field differs from
// its default so a codec that drops or swaps a field is caught.
#pragma once

#include "core/model/byte_codec.h"
#include "core/model/game.h"

namespace tally::testing {

Player SamplePlayer(const char* name, int number, int seed = 0);
Play SamplePlay(int seed);
Team SampleTeam(const char* name, int players);
Game SampleGame(int plays);

// Version 11 blocks: no marker, 37-byte players, 331-byte plays.
void WriteOldPlayer(ByteWriter& out, const char* name, int number, int position, int status);
// A team image with an old roster block of three players.
void WriteOldTeam(ByteWriter& out, const char* name);
// The play's first 93 bytes, then six old players named "Passer" and "Defender".
void WriteOldPlay(ByteWriter& out, const Play& play);
// A game file's last 21 bytes: the score and the values that resume the game.
void WriteTrailer(ByteWriter& out);

}  // namespace tally::testing
