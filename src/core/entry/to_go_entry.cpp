#include "core/entry/to_go_entry.h"

#include <algorithm>

#include "core/entry/number_text.h"
#include "core/model/format.h"

namespace tally {
namespace {

std::size_t ToGoItemCount(int halfLength) {
    return static_cast<std::size_t>(std::max(0, 2 * halfLength));
}

}  // namespace

std::vector<std::string> ToGoItems(int halfLength) {
    std::vector<std::string> items;
    for (std::size_t yards = 0; yards < ToGoItemCount(halfLength); ++yards) {
        items.push_back(Format("%d", static_cast<int>(yards)));
    }
    return items;
}

ToGoForm OpenToGo(const GameState& state, int halfLength) {
    ToGoForm form;
    if (state.toGo >= 0) {
        ChooseToGoItem(form, static_cast<std::size_t>(state.toGo), halfLength);
    }
    return form;
}

void ChooseToGoItem(ToGoForm& form, std::size_t index, int halfLength) {
    if (index >= ToGoItemCount(halfLength)) {
        return;
    }
    form.selected = index;
    form.numberText = Format("%d", static_cast<int>(index));
}

void ToGoOk(Scorebook& book, SoundPlayer& sound, const ToGoForm& form) {
    sound.PlayCue(sound_cue::kClick);
    book.state.toGo = std::clamp(ReadDecimal(form.numberText), 0, book.halfLength());
}

}  // namespace tally
