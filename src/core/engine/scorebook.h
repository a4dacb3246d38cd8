// The game being scored and everything that is process-wide while it is
// scored: its GameState, the league options, the play being built, the pending
// flags' button captions and the quarter label. No globals: each scoring session
// (the scoring form, a scorer's-log replay, a test) makes its own Scorebook, so
// two games can be scored in one process.
#pragma once

#include <string_view>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/play.h"

namespace tally {

// Ownership: a Scorebook refers to a `Game` it does not own. Whoever owns the
// game (the main window's command in the desktop program, the command-line tool,
// a test) keeps it alive for as long as the Scorebook is used; the Scorebook
// never copies, frees or replaces it. The league options are copied in: they
// cannot change while a game is scored (the league options dialog is not
// reachable from the scoring form), and a copy cannot dangle; `SetOptions`
// takes new ones. GameState starts as the program-start state.
class Scorebook {
  public:
    explicit Scorebook(Game& game, const LeagueOptions& options = LeagueOptions{})
        : game_(&game), options_(options) {}
    Scorebook(Game&&, const LeagueOptions& = LeagueOptions{}) = delete;  // would dangle

    // The same situation over another game: a copy to try an action on.
    Scorebook(const Scorebook& other, Game& game) : Scorebook(other) { game_ = &game; }
    Scorebook(const Scorebook&) = default;
    Scorebook& operator=(const Scorebook&) = default;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    const LeagueOptions& options() const { return options_; }
    void SetOptions(const LeagueOptions& options) { options_ = options; }
    int halfLength() const { return options_.halfLength(); }

    // The running situation; entry rules write down, toGo and spot into it.
    GameState state = GameState::ProgramStart();
    // The play being built, shared by the entry commands, the entry dialogs and
    // the edit-play dialog. The default play until the first NewPlayTemplate.
    Play play;

    // The game's two flags. The Set operations of conversionPending also set
    // the conversion-mode captions to match; writing the game's byte
    // directly (the Insert Play extra point does) leaves the captions alone.
    bool conversionPending() const { return game_->conversionPending != 0; }
    bool kickOffPending() const { return game_->kickOffPending != 0; }
    void SetConversionPending(bool pending);
    void SetKickOffPending(bool pending) { game_->kickOffPending = pending ? 1 : 0; }

    // Captions of the scoring form's Field Goal, Rush and Pass buttons: "E&xtra Point",
    // "2-Pt &Rush", "2-Pt &Pass" in conversion mode, else "&Field Goal",
    // "&Rush", "&Pass".
    bool conversionCaptions() const { return conversionCaptions_; }
    std::string_view fieldGoalCaption() const;
    std::string_view rushCaption() const;
    std::string_view passCaption() const;

    // The scoring form's quarter label: "Quarter" or "Overtime".
    std::string_view quarterLabel() const;
    bool overtimeLabel() const { return overtimeLabel_; }
    void SetOvertimeLabel(bool overtime) { overtimeLabel_ = overtime; }

  private:
    Game* game_;
    LeagueOptions options_;
    bool conversionCaptions_ = false;
    bool overtimeLabel_ = false;
};

// A touchdown of either side: a try for point is due after it.
bool ScoredTouchdown(const Play& play);
// Any other score, and a try whatever its result: a kick off is due after it.
bool LeadsToKickOff(const Play& play);

// Fills the play being built from GameState (NewPlayTemplate).
void NewPlayTemplate(Scorebook& book);

// The shared rules after a play: step 1 by score type, then step 2
// by play type, then a placed-ball overtime's end of series. `play` is read
// only; pass a copy or a play of the game.
void PostPlayAdjust(Scorebook& book, const Play& play);
void PostPlayAdjustForScore(Scorebook& book, const Play& play);     // step 1
void PostPlayAdjustForPlayType(Scorebook& book, const Play& play);  // step 2

// Time-outs per half minus that side's time-outs in the current half (or the
// current overtime period). May be negative: time-outs are never refused.
int TimeOutsLeft(const Scorebook& book, Side side);

// The game's quarter becomes the larger of GameState's and the highest of any play.
void PrepareSave(Scorebook& book);

// A game made ready for its file, as every save and the log's replay do it:
// PrepareSave, then the last play's PostPlayAdjust once more. It moves the
// situation, so a save in mid-game applies it to a copy of the book. With
// `recountScores`, the scores are counted again first, as RecomputeScores does.
void FinishForSave(Scorebook& book, bool recountScores = false);

}  // namespace tally
