/*
 * Opens a stored play as an editable form, writes the form back, and brings the game up to date
 * after the change. EditPlay copies the selected play into the book's play, lets the dialog work
 * on that copy, and puts it back into the game only when the dialog reports success. Play type,
 * possession and fumble type together decide which roster each player slot draws from, so a change
 * in one of them means selecting the players again. Numbers counted from 0 are shown from 1 and
 * converted back when stored, and an edit left empty mostly keeps the stored value.
 */
#include "core/entry/play_edit.h"

#include <algorithm>

#include "core/entry/number_text.h"
#include "core/entry/rederive_state.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

// Decides which team fills each slot. It is narrower than HasKickResult: an extra point has a kick
// result, yet its players are picked as on a scrimmage play.
bool IsKick(std::int32_t playType) {
    return playType == play_type::kPunt || playType == play_type::kKickOff ||
           playType == play_type::kOnsideKick;
}

// Depends on the numeric order of the play type codes, so renumbering them or adding one between
// these two changes which types have a kick result.
bool HasKickResult(std::int32_t playType) {
    return playType >= play_type::kPunt && playType <= play_type::kExtraPoint;
}

// A stored code outside its list opens with nothing selected. On OK a missing selection leaves the
// stored field alone, so such a code survives an edit that doesn't touch it.
std::optional<std::int32_t> InList(std::int32_t code, std::size_t size) {
    if (code < 0 || static_cast<std::size_t>(code) >= size)
        return std::nullopt;
    return code;
}

std::string Number(std::int32_t n) {
    return Format("%d", n);
}

SpotForm Shown(const YardLine& spot) {
    return SpotForm{spot.InHomeHalf(), Number(spot.yard)};
}

// The order of the table matters, because EditPlayOk stops at the first slot whose picker refuses.
// The null kick message matches EditPlayRosterSide, which gives the interceptor no roster on a
// kick.
struct SlotOrder {
    std::size_t slot;
    const char* kickMessage;  // nullptr: not resolved for kicks
    const char* message;
};

// The order in which OK resolves the slots, and each one's warning.
constexpr SlotOrder kSlotOrder[] = {
    {kPasserSlot, "Select Kicker from Drop Down List", "Select Passer from Drop Down List"},
    {kRusherSlot, "Select Returner from Drop Down List",
     "Select Rusher/Receiver from Drop Down List"},
    {kTacklerSlot, "Select Tackler from Drop Down List", "Select Tackler from Drop Down List"},
    {kAssistSlot, "Select Assist from Drop Down List", "Select Assist from Drop Down List"},
    {kInterceptorSlot, nullptr, "Select Interceptor from Drop Down List"},
    {kRecoverySlot, "Select Recoverer from Drop Down List", "Select Recoverer from Drop Down List"},
};

// Stores the code chosen in the Rush Type / Pass Type / Kick Result / penalty list into the field
// of its play type and clears the other four; play types without a code list leave all five alone.
void StoreCode(Play& play, std::optional<std::int32_t> code, const std::string& penaltyYards) {
    // Read from the play and not from the form, so EditPlayOk has to store the new play type
    // before calling this.
    const std::int32_t type = play.playType;
    std::int32_t* field = nullptr;
    if (type == play_type::kRush || type == play_type::kTwoPointRush) {
        field = &play.rushType;
    } else if (type == play_type::kPass || type == play_type::kTwoPointPass) {
        field = &play.passResult;
    } else if (HasKickResult(type)) {
        field = &play.kickResult;
    } else if (type == play_type::kOffensivePenalty) {
        field = &play.offPenalty;
    } else if (type == play_type::kDefensivePenalty) {
        field = &play.defPenalty;
    } else {
        return;
    }
    // Turning a rush into a pass, for instance, zeroes rushType and leaves passResult to take the
    // selected code, so no code of the former type lingers.
    for (std::int32_t* f :
         {&play.rushType, &play.passResult, &play.kickResult, &play.offPenalty, &play.defPenalty}) {
        if (f != field)
            *f = 0;
    }
    if (code)
        *field = *code;  // a list without a selection keeps the stored code
    // Empty yards keep the stored figure; on play types other than the two penalties the text is
    // ignored.
    if (!penaltyYards.empty()) {
        if (type == play_type::kOffensivePenalty)
            play.offPenaltyYards = ReadDecimal(penaltyYards);
        if (type == play_type::kDefensivePenalty)
            play.defPenaltyYards = ReadDecimal(penaltyYards);
    }
}

// The offset undoes the display from 1: a quarter or down shown as "3" is stored as 2. Empty text
// leaves the field unchanged.
void StoreNumber(std::int32_t& field, const std::string& text, std::int32_t offset = 0) {
    if (!text.empty())
        field = ReadDecimal(text) - offset;
}

// The side is always overwritten, but without a readable yard line the stored yard stays unless
// emptyIsZero is set.
void StoreSpot(YardLine& spot, const SpotForm& form, int halfLength, bool emptyIsZero) {
    spot.side = form.side();
    if (const std::optional<std::int32_t> yard = ReadYardLineText(form.yardLine, halfLength)) {
        spot.yard = *yard;
    } else if (emptyIsZero) {
        spot.yard = 0;
    }
}

}  // namespace

// The position of a name in the returned list is its code, which is how OpenEditPlay checks a
// stored code against the list size. An empty list means the type has no code, and then no code
// can be selected.
std::span<const std::string_view> EditPlayCodeNames(std::int32_t playType) {
    if (playType == play_type::kRush || playType == play_type::kTwoPointRush) {
        return RushTypeNames();
    }
    if (playType == play_type::kPass || playType == play_type::kTwoPointPass) {
        return PassResultNames();
    }
    if (HasKickResult(playType))
        return KickResultNames();
    if (playType == play_type::kOffensivePenalty)
        return OffensivePenaltyNames();
    if (playType == play_type::kDefensivePenalty)
        return DefensivePenaltyNames();
    return {};
}

// Groups the play types exactly as EditPlayCodeNames and StoreCode do; a type added to one has to
// be added to the others, or the label, list and stored field stop agreeing.
std::string_view EditPlayCodeLabel(std::int32_t playType) {
    if (playType == play_type::kRush || playType == play_type::kTwoPointRush)
        return "Rush Type";
    if (playType == play_type::kPass || playType == play_type::kTwoPointPass)
        return "Pass Type";
    if (HasKickResult(playType))
        return "Kick Result";
    if (playType == play_type::kOffensivePenalty)
        return "Off Pen";
    if (playType == play_type::kDefensivePenalty)
        return "Def Pen";
    return "";
}

// Returns false and touches nothing while type, possession and fumble type still match the stored
// play, which preserves the scorer's own picks.
bool RefillEditPlayLists(EditPlayForm& form, const Game& game, const Play& stored) {
    const std::int32_t type = form.playType.value_or(stored.playType);
    // The fumble type is compared with the one a fresh form would show, because a stored code
    // outside the list opens as no selection and would never equal the raw value.
    if (type == stored.playType && form.homeBall == stored.HomeHasBall() &&
        form.fumbleType == OpenEditPlay(game, stored).fumbleType) {
        return false;
    }
    // Reopening a copy under the new type makes OpenEditPlay read that type's own code field. A
    // stored rush switched to a pass therefore proposes the play's passResult, not its rushType.
    Play shown = stored;
    shown.playType = type;
    form.code = OpenEditPlay(game, shown).code;
    PreselectEditPlayLists(form, game, stored);
    return true;
}

EditPlayLabels EditPlayLabelsFor(std::int32_t playType) {
    if (playType == play_type::kRush || playType == play_type::kTwoPointRush)
        return {"", "Quarterback", "Rusher"};
    if (playType == play_type::kPass || playType == play_type::kTwoPointPass)
        return {"Reception At", "Quarterback", "Receiver"};
    if (HasKickResult(playType))
        return {"Kicked To", "Kicker", "Returner"};
    if (playType == play_type::kOffensivePenalty || playType == play_type::kDefensivePenalty)
        return {std::nullopt, std::nullopt, "Penalty On"};
    return {};
}

// On a kick the side with the ball is the kicking side, so returner and tacklers swap rosters. If
// the home team kicks off, the kicker and tacklers come from the home roster and the returner from
// the visitors. No value means the slot has no roster, and both callers skip it.
std::optional<Side> EditPlayRosterSide(std::size_t slot, std::int32_t playType, bool homeBall,
                                       std::int32_t fumbleType) {
    const Side offense = SideOf(homeBall);
    const Side defense = Other(offense);
    const bool kick = IsKick(playType);
    switch (slot) {
        case kPasserSlot:
            return offense;
        case kRusherSlot:
            return kick ? defense : offense;
        case kTacklerSlot:
        case kAssistSlot:
            return kick ? offense : defense;
        case kInterceptorSlot:
            if (kick)
                return std::nullopt;
            return defense;
        case kRecoverySlot:
            // A lost fumble on a kick is recovered by the kicking side; on other
            // plays by the defense. A retained fumble stays with the fumbling side.
            if (fumbleType == fumble_type::kLost)
                return kick ? offense : defense;
            if (fumbleType == fumble_type::kRetained)
                return kick ? defense : offense;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The form's own type and fumble choices take precedence over the play's, so this also works
// halfway through an edit. Players are matched by name and not by number, and the first match on
// the roster is taken.
void PreselectEditPlayLists(EditPlayForm& form, const Game& game, const Play& play) {
    const std::int32_t type = form.playType.value_or(play.playType);
    const std::int32_t fumble = form.fumbleType.value_or(play.fumbleType);
    for (std::size_t slot = 0; slot < kPlayerSlots; ++slot) {
        PickerForm& picker = form.pickers[slot];
        // Cleared before the checks below, so a slot without a roster, a name or a match ends up
        // unselected instead of keeping an index into another team's list.
        picker.selected.reset();
        const std::optional<Side> side = EditPlayRosterSide(slot, type, form.homeBall, fumble);
        if (!side || play.players[slot].name.empty())
            continue;
        const std::vector<Player>& roster = game.TeamOf(*side).players();
        const auto named = std::find_if(roster.begin(), roster.end(), [&](const Player& p) {
            return p.name == play.players[slot].name;
        });
        if (named != roster.end()) {
            picker.selected = static_cast<std::size_t>(named - roster.begin());
        }
    }
}

// Fills the form so that an OK without changes has the stored values to write back; codes outside
// their lists and a zero clock are left blank, which OK treats as unchanged.
EditPlayForm OpenEditPlay(const Game& game, const Play& play) {
    EditPlayForm form;
    form.homeBall = play.HomeHasBall();
    form.playType = InList(play.playType, PlayTypeNames().size());
    form.code = std::nullopt;
    const std::span<const std::string_view> codes = EditPlayCodeNames(play.playType);
    if (play.playType == play_type::kRush || play.playType == play_type::kTwoPointRush) {
        form.code = InList(play.rushType, codes.size());
    } else if (play.playType == play_type::kPass || play.playType == play_type::kTwoPointPass) {
        form.code = InList(play.passResult, codes.size());
    } else if (HasKickResult(play.playType)) {
        form.code = InList(play.kickResult, codes.size());
    } else if (play.playType == play_type::kOffensivePenalty) {
        form.code = InList(play.offPenalty, codes.size());
    } else if (play.playType == play_type::kDefensivePenalty) {
        form.code = InList(play.defPenalty, codes.size());
    }
    form.scoreType = InList(play.scoreType, ScoreTypeNames().size());
    form.turnoverType = InList(play.turnoverType, TurnoverNames().size());
    form.firstDownType = InList(play.firstDownType, FirstDownNames().size());
    form.fumbleType = InList(play.fumbleType, FumbleNames().size());
    form.initialSpot = Shown(play.spotBefore);
    form.kickSpot = Shown(play.kickSpot);
    form.finalSpot = Shown(play.spotAfter);
    // The quarter and both downs are stored from 0 and shown from 1; the distances are shown as
    // they are.
    form.quarter = Number(play.quarter + 1);
    form.downBefore = Number(play.downBefore + 1);
    form.downAfter = Number(play.downAfter + 1);
    form.toGoBefore = Number(play.toGoBefore);
    form.toGoAfter = Number(play.toGoAfter);
    // If both penalty codes are set, the offensive yards are shown. With neither, the edit stays
    // empty.
    if (play.offPenalty != 0) {
        form.penaltyYards = Number(play.offPenaltyYards);
    } else if (play.defPenalty != 0) {
        form.penaltyYards = Number(play.defPenaltyYards);
    }
    // A clock of 0:00 opens as two empty edits, and StoreNumber skips empty text, so it remains
    // zero unless the scorer types a time. Otherwise 7 minutes 5 seconds shows as "07" and "05".
    if (play.clockMinutes != 0 || play.clockSeconds != 0) {
        form.minutes = Format("%02d", play.clockMinutes);
        form.seconds = Format("%02d", play.clockSeconds);
    }
    // Has to come after possession, play type and fumble type are in the form, since they choose
    // the rosters.
    PreselectEditPlayLists(form, game, play);
    return form;
}

// Players are resolved before the other fields are written, so a refused picker returns false with
// the codes, numbers and spots of the play unchanged. The new type, possession and fumble choice
// already decide the rosters at that point, although the play still holds the old ones.
bool EditPlayOk(Scorebook& book, Prompter& prompter, SoundPlayer& sound, const EditPlayForm& form) {
    sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    const Game& game = book.game();
    const std::int32_t type = form.playType.value_or(play.playType);
    const std::int32_t fumble = form.fumbleType.value_or(play.fumbleType);
    const bool kick = IsKick(type);
    for (const SlotOrder& order : kSlotOrder) {
        if (kick && order.kickMessage == nullptr)
            continue;
        const std::optional<Side> side =
            EditPlayRosterSide(order.slot, type, form.homeBall, fumble);
        if (!side)
            continue;  // the recoverer without a fumble code stays as it was
        if (!ResolvePicker(form.pickers[order.slot], game.TeamOf(*side),
                           kick ? order.kickMessage : order.message, prompter,
                           play.players[order.slot], PickerMode::kEditPlay)) {
            return false;
        }
    }

    // From here on nothing can stop the edit. A list without a selection leaves its field as
    // stored.
    play.homeHasBall = form.homeBall ? 1 : 0;
    if (form.playType)
        play.playType = *form.playType;
    if (form.scoreType)
        play.scoreType = *form.scoreType;
    if (form.turnoverType)
        play.turnoverType = *form.turnoverType;
    if (form.firstDownType)
        play.firstDownType = *form.firstDownType;
    if (form.fumbleType)
        play.fumbleType = *form.fumbleType;
    StoreCode(play, form.code, form.penaltyYards);
    StoreNumber(play.quarter, form.quarter, 1);
    StoreNumber(play.downBefore, form.downBefore, 1);
    StoreNumber(play.downAfter, form.downAfter, 1);
    StoreNumber(play.toGoBefore, form.toGoBefore);
    StoreNumber(play.toGoAfter, form.toGoAfter);
    StoreNumber(play.clockMinutes, form.minutes);
    StoreNumber(play.clockSeconds, form.seconds);
    const int half = book.halfLength();
    StoreSpot(play.spotBefore, form.initialSpot, half, false);
    // Only the kick spot falls back to yard 0 when its yard line is empty; the initial and final
    // spots keep their stored yard.
    StoreSpot(play.kickSpot, form.kickSpot, half, true);
    StoreSpot(play.spotAfter, form.finalSpot, half, false);
    return true;
}

ListEdit EditPlay(Scorebook& book, Surroundings& world, EditPlayDialog& dialog,
                  PlaySelection selected) {
    Game& game = book.game();
    // The selection is tested before it is dereferenced, and an index past the last play is
    // handled like no selection.
    if (!selected || *selected >= game.plays.size()) {
        world.prompter.ShowMessage(play_list_text::kSelectPlayToEdit,
                                   play_list_text::kNoPlaySelected);
        return {};
    }
    // The dialog edits this copy, so cancelling leaves the list of plays as it was.
    book.play = game.plays[*selected];
    if (!dialog.Run(book))
        return {ListEditResult::kCancelled, selected};
    // The edited play must be back in the list before the state is derived again, and the refresh
    // comes last so that it shows the new state.
    game.plays[*selected] = book.play;
    RederiveStateForEdit(book);
    Refresh(book, world);
    return {ListEditResult::kChanged, selected};
}

}  // namespace tally
