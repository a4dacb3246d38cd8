// The texts of the game setup and its calendar: refusals, month and weekday names.
#pragma once

#include <array>

namespace tally::setup_text {

inline constexpr const char* kCaption = "Edit Game Information";
inline constexpr const char* kCalendarCaption = "Select Date";

inline constexpr const char* kTeamsNotSelected = "Teams Not Selected.";
inline constexpr const char* kCannotSave = "Cannot Save";
inline constexpr const char* kMustSelectTeams = "You must first select teams.";
inline constexpr const char* kMustSelectTeam = "You must first select a team.";
inline constexpr const char* kTeamNotSelected = "Team Not Selected";

inline constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<const char*, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<const char*, 7> kWeekdayHeads = {"Sun", "Mon", "Tue", "Wed",
                                                             "Thu", "Fri", "Sat"};

}  // namespace tally::setup_text
