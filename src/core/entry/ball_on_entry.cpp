#include "core/entry/ball_on_entry.h"

#include <algorithm>

#include "core/entry/number_text.h"
#include "core/entry/yard_line_text.h"
#include "core/model/format.h"
#include "core/model/league_options.h"

namespace tally {
namespace {

// The list is the outdoor one with either field.
constexpr std::size_t kBallOnItemCount = LeagueOptions::kOutdoorHalfLength + 1;

}  // namespace

std::vector<std::string> BallOnItems() {
    std::vector<std::string> items{"G"};
    for (std::size_t yard = 1; yard < kBallOnItemCount; ++yard) {
        items.push_back(Format("%d", static_cast<int>(yard)));
    }
    return items;
}

BallOnForm OpenBallOn(const GameState& state) {
    BallOnForm form;
    form.homeTicked = state.spot.InHomeHalf();
    if (state.spot.yard >= 0 && static_cast<std::size_t>(state.spot.yard) < kBallOnItemCount) {
        ChooseBallOnItem(form, static_cast<std::size_t>(state.spot.yard));
    }
    return form;
}

void ChooseBallOnItem(BallOnForm& form, std::size_t index) {
    if (index >= kBallOnItemCount) {
        return;
    }
    form.selected = index;
    form.numberText = Format("%d", static_cast<int>(index));
}

void BallOnOk(Scorebook& book, SoundPlayer& sound, const BallOnForm& form) {
    sound.PlayCue(sound_cue::kClick);
    book.state.spot.side = form.homeTicked ? YardLine::kHomeHalf : YardLine::kVisitorHalf;
    book.state.spot.yard = IsGoalLineText(form.numberText)
                               ? 0
                               : std::clamp(ReadDecimal(form.numberText), 0, book.halfLength());
}

}  // namespace tally
