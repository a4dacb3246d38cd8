// What the engine tells the scoring form after a change. The engine itself
// has already stored the spot into the game and, for a view that shows the
// score, recomputed the score.
#pragma once

namespace tally {

class ScoringView {
  public:
    virtual ~ScoringView() = default;
    // Rebuild the play list and set every display from the game and GameState
    // (scores, down, to go, ball on, time-outs, quarter and its label, the
    // three conversion-mode captions) and repaint the field.
    virtual void Refresh() = 0;
    // Only the down display changed (Down Up, Down Down).
    virtual void RepaintDown() = 0;
    // Only the side with the ball changed (the Home and Visitor buttons): move
    // the possession marker.
    virtual void ShowPossession() = 0;
    // False for a view that shows no score: the engine then leaves the
    // recount to whoever reads the score next.
    virtual bool ShowsScores() const { return true; }
};

// A view that shows nothing (the command-line tool, the scorer's log).
class NoScoringView final : public ScoringView {
  public:
    void Refresh() override {}
    void RepaintDown() override {}
    void ShowPossession() override {}
    bool ShowsScores() const override { return false; }
};

}  // namespace tally
