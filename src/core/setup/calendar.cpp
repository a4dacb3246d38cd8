#include "core/setup/calendar.h"

#include <algorithm>
#include <tuple>

#include "core/model/format.h"
#include "core/setup/setup_texts.h"

namespace tally {

namespace {

bool OnOrAfterGregorianStart(const GameDate& date) {
    return std::tuple(date.year, date.month, date.day) >= std::tuple(1582, 10, 15);
}

}  // namespace

int MonthLength(int month, int year) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return year % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

int Weekday(const GameDate& date) {
    int y = date.year;
    int m = date.month;
    if (m < 3) {  // January and February are months 13 and 14 of the year before
        y -= 1;
        m += 12;
    }
    int b = 0;
    if (OnOrAfterGregorianStart(date)) {
        const int a = y / 100;
        b = 2 - a + a / 4;
    }
    const double yearDays =
        y < 0 ? static_cast<int>(365.25 * y - 0.75) : static_cast<int>(365.25 * y);
    const double julianDay =
        yearDays + static_cast<int>(30.6001 * (m + 1)) + date.day + 1720994.5 + b;
    const double weeks = (julianDay + 1.5) / 7;
    return static_cast<int>((weeks - static_cast<long long>(weeks)) * 7 + 0.5);
}

CalendarForm OpenCalendar(const GameDate& date, int lowestYear, int highestYear) {
    return {date, date, lowestYear, highestYear};
}

CalendarPage ShowCalendar(CalendarForm& form) {
    GameDate& date = form.date;
    date.month = static_cast<std::uint8_t>(std::clamp<int>(date.month, 1, 12));
    const int length = MonthLength(date.month, date.year);
    date.day = static_cast<std::uint8_t>(std::clamp<int>(date.day, 1, length));

    CalendarPage page;
    page.firstDayCell = Weekday(GameDate{date.year, 1, date.month});
    for (int day = 1; day <= length; ++day) {
        page.cells[static_cast<std::size_t>(page.firstDayCell + day - 1)] = Format("%d", day);
    }
    page.selectedCell = page.firstDayCell + date.day - 1;
    page.heading = Format("%s, %s %d, %d", setup_text::kWeekdayNames[Weekday(date)],
                          setup_text::kMonthNames[date.month - 1], date.day, date.year);
    return page;
}

void ChooseMonth(CalendarForm& form, int monthIndex) {
    form.date.month = static_cast<std::uint8_t>(std::clamp(monthIndex, 0, 11) + 1);
}

void ChooseYear(CalendarForm& form, int year) {
    form.date.year = std::clamp(year, form.lowestYear, form.highestYear);
}

bool ChooseCell(CalendarForm& form, const CalendarPage& page, int cell) {
    if (cell < 0 || cell >= kCalendarCells || page.cells[static_cast<std::size_t>(cell)].empty()) {
        return false;
    }
    form.date.day = static_cast<std::uint8_t>(cell - page.firstDayCell + 1);
    return true;
}

void CancelCalendar(CalendarForm& form) {
    form.date = form.given;
}

}  // namespace tally
