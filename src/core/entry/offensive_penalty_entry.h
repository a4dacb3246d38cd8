// The offensive penalty entry: a foul by the team with the ball recorded as a
// play of its own. What its dialog shows, the yards and distance it proposes
// when a penalty is chosen, and its OK.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/penalty_entry.h"

namespace tally {

// What the offensive penalty dialog holds when OK is pressed.
struct OffensivePenaltyForm : PenaltyForm {};

// "Offensive Penalty on %s" with the offense's name.
std::string OffensivePenaltyEntryCaption(const Scorebook& book);

// The "Penalty" list: the offensive penalty names in code order.
std::span<const std::string_view> OffensivePenaltyItems();
// The "Penalty On" list: the offense's roster.
std::vector<std::string> OffensivePenaltyOnItems(const Scorebook& book);

// Opens the entry on the play being built: toGoBefore from GameState, and the
// form with "Offensive Penalty" (code 1) chosen and nothing proposed yet.
OffensivePenaltyForm OpenOffensivePenaltyEntry(Scorebook& book);

// The yards the dialog proposes for a foul: "10" for holding, "15" for a
// personal foul, "0" for no penalty, else "5".
std::string_view OffensivePenaltyDefaultYards(std::int32_t code);

// A penalty chosen in the list: the yards edit takes its default and the
// resulting to go those yards plus toGoBefore; the resulting down stays.
void ChooseOffensivePenalty(OffensivePenaltyForm& form, const Play& play, std::int32_t code);

// The resulting down and distance for the form as it stands, before OK: the
// yards actually enforced from where the ball is put (the yards typed, half
// the distance to the goal, a typed final spot) added to toGoBefore, or first
// and 10 (or goal) after a foul before the series began or when the ball is
// put beyond the line to gain. `state` is the
// situation at the snap. OK proposes the same when distanceFollowsYards is set.
void ProposeEnforcedOffensiveResult(OffensivePenaltyForm& form, const Play& play,
                                    const GameState& state, const LeagueOptions& options);

// OK: records play type 12 with the chosen code, puts the ball at the final
// spot (or moves it back by the yards), sets the resulting down and distance
// and names the penalized player. A penalty entry is never stopped: always true.
bool OffensivePenaltyEntryOk(Scorebook& book, EntryServices& services,
                             const OffensivePenaltyForm& form);

}  // namespace tally
