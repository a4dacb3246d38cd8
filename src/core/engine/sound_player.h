// Playing the program's sound cues by number. The desktop program
// plays stretches of the wave file; the command-line tool and tests play nothing
// or record the cues.
#pragma once

namespace tally {

namespace sound_cue {
inline constexpr int kClick = 601;         // nearly every dialog button
inline constexpr int kTimeOut = 603;       // the time-out buttons; printing the play by play
inline constexpr int kPenalty = 604;       // the penalty buttons
inline constexpr int kStartGame = 606;     // Start Game in the game setup
inline constexpr int kStartProgram = 607;  // program start
}  // namespace sound_cue

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the cue to its end before returning; unknown numbers play nothing.
    virtual void PlayCue(int cue) = 0;
};

// A player that plays nothing (the command-line tool).
class NoSound final : public SoundPlayer {
  public:
    void PlayCue(int) override {}
};

}  // namespace tally
