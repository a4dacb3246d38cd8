// The calendar the game setup picks its date from: month lengths, weekdays and
// the page of 42 day cells with its heading, over a date changed in place.
#pragma once

#include <array>
#include <string>

#include "core/model/game_header.h"

namespace tally {

// 31, 30, or for February 29 in every year divisible by 4 (no century rule).
int MonthLength(int month, int year);
// 0 = Sunday .. 6 = Saturday, from the date's astronomical Julian day number
// (Gregorian from 15 October 1582, Julian before).
int Weekday(const GameDate& date);

inline constexpr int kCalendarCells = 42;  // six weeks of seven days

struct CalendarForm {
    GameDate date;   // the date being chosen
    GameDate given;  // the date the calendar opened on, put back by Cancel
    int lowestYear = 0;
    int highestYear = 3000;
};

CalendarForm OpenCalendar(const GameDate& date, int lowestYear, int highestYear);

struct CalendarPage {
    std::array<std::string, kCalendarCells> cells;  // "%d" for a day, empty around the month
    int firstDayCell = 0;                           // the column of day 1, Sunday 0
    int selectedCell = 0;                           // the cell of the chosen day
    std::string heading;                            // "Friday, January 1, 1999"
};

// Keeps the month in 1..12 and clamps the day to the month's length, then
// lays out the month.
CalendarPage ShowCalendar(CalendarForm& form);

// The month list (0 = January), the year control (kept in the year range) and
// a click on a day cell; a cell without a day changes nothing and gives false.
void ChooseMonth(CalendarForm& form, int monthIndex);
void ChooseYear(CalendarForm& form, int year);
bool ChooseCell(CalendarForm& form, const CalendarPage& page, int cell);
// Cancel: the date the calendar was given.
void CancelCalendar(CalendarForm& form);

}  // namespace tally
