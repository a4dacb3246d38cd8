// The defensive penalty entry: a foul by the team without the ball recorded
// as a play of its own. What its dialog shows, the yards, down and distance it
// proposes when a penalty is chosen (asking about a first down when the yards
// make exactly the distance), and its OK.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/prompter.h"
#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/penalty_entry.h"

namespace tally {

// What the defensive penalty dialog holds when OK is pressed.
struct DefensivePenaltyForm : PenaltyForm {};

// "Defensive Penalty on %s" with the defense's name.
std::string DefensivePenaltyEntryCaption(const Scorebook& book);

// The "Penalty" list: the defensive penalty names in code order.
std::span<const std::string_view> DefensivePenaltyItems();
// The "Penalty On" list: the defense's roster.
std::vector<std::string> DefensivePenaltyOnItems(const Scorebook& book);

// Opens the entry on the play being built: toGoBefore from GameState, and the
// form with "Defensive Penalty" (code 1) chosen and nothing proposed yet.
DefensivePenaltyForm OpenDefensivePenaltyEntry(Scorebook& book);

// The yards the dialog proposes for a foul ("15" for pass interference and
// the personal fouls, "10" for tripping, "0" for no penalty, else "5").
std::string_view DefensivePenaltyDefaultYards(std::int32_t code);

// A penalty chosen in the list: the yards edit takes its default, and the
// resulting down and to go become first and 10 for an automatic first down
// (one of the form's first-down fouls, which the league's rule set fills) or
// yards beyond the distance, the same down with the rest to go for fewer
// yards, and for exactly the distance what the scorer answers to "Did Play
// Result in First Down" (No: the same down and 0).
void ChooseDefensivePenalty(DefensivePenaltyForm& form, const Play& play, std::int32_t code,
                            Prompter& prompter);

// The resulting down and distance for the form as it stands, before OK, from
// the yards actually enforced from where the ball is put (the yards typed,
// half the distance to the goal, a typed final spot), by the rules of the
// choice above without a question (exactly the distance keeps a first and 10
// already shown), first and 10 (or goal) after a foul before the series
// began. `state` is the situation at the snap. OK proposes the same when
// distanceFollowsYards is set.
void ProposeEnforcedDefensiveResult(DefensivePenaltyForm& form, const Play& play,
                                    const GameState& state, const LeagueOptions& options);

// OK: records play type 13 with the chosen code and puts the ball at the final
// spot. When the yards move the ball instead, the resulting down and distance
// are worked out again for those yards, without a question: an automatic first
// down and yards beyond the distance give first and 10, fewer yards the same
// down with the rest to go, and exactly the distance keeps a first and 10
// already shown, else the same down and 0. Then the resulting down and
// distance, the penalized player, and "First By Penalty" when the foul gave a
// new first down. A penalty entry is never stopped: always true.
bool DefensivePenaltyEntryOk(Scorebook& book, EntryServices& services,
                             const DefensivePenaltyForm& form);

}  // namespace tally
