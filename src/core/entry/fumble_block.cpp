#include "core/entry/fumble_block.h"

#include "core/model/codes.h"

namespace tally {

void ClickFumbleBox(FumbleForm& form, Side side) {
    form.recoverer.selected.reset();
    bool& clicked = IsHome(side) ? form.homeTicked : form.visitorTicked;
    bool& other = IsHome(side) ? form.visitorTicked : form.homeTicked;
    clicked = !clicked;
    if (clicked) {
        other = false;
    }
}

std::optional<Side> RecoveringTeam(const FumbleForm& form) {
    if (form.homeTicked) {
        return Side::kHome;
    }
    if (form.visitorTicked) {
        return Side::kVisitor;
    }
    return std::nullopt;
}

std::vector<std::string> RecovererListItems(const FumbleForm& form, const Game& game) {
    const auto team = RecoveringTeam(form);
    return team ? PlayerListItems(game.TeamOf(*team)) : std::vector<std::string>{};
}

bool ResolveRecoverer(const FumbleForm& form, const Game& game, Prompter& prompter, Play& play) {
    Player& slot = play.players[kRecoverySlot];
    const auto team = RecoveringTeam(form);
    if (!team) {
        slot = Player{};
        return true;
    }
    return ResolvePicker(form.recoverer, game.TeamOf(*team), kSelectRecoverer, prompter, slot);
}

void ApplyFumbleCodes(const FumbleForm& form, Side fumblingSide, Play& play) {
    if (form.Ticked(Other(fumblingSide))) {
        play.turnoverType = turnover_type::kFumble;
        play.fumbleType = fumble_type::kLost;
    } else if (form.Ticked(fumblingSide)) {
        play.fumbleType = fumble_type::kRetained;
    }
}

}  // namespace tally
