#include "core/setup/date_time_text.h"

#include <array>
#include <cctype>
#include <span>

#include "core/model/decimal_text.h"
#include "core/model/format.h"

namespace tally {

namespace {

constexpr std::int32_t kHighestSeason = 9999;

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads numbers joined by `separator` as "%d<sep>%d..." scans them: blanks may
// precede each number, the separator must follow a number at once. Returns how
// many numbers were read before the text stopped matching.
std::size_t ScanNumbers(std::string_view text, char separator, std::span<std::int32_t> out) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        if (n > 0) {
            if (at >= text.size() || text[at] != separator) {
                return n;
            }
            ++at;
        }
        const std::size_t begin = at;
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t digits = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        if (at == digits) {
            return n;
        }
        out[n] = ReadDecimal(text.substr(begin, at - begin));
    }
    return out.size();
}

}  // namespace

std::string DateText(const GameDate& date) {
    return Format("%d/%d/%d", date.month, date.day, date.year);
}

std::optional<GameDate> ReadDateText(std::string_view text) {
    std::array<std::int32_t, 3> mdy{};
    if (ScanNumbers(text, '/', mdy) < mdy.size()) {
        return std::nullopt;
    }
    const auto [month, day, year] = mdy;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0) {
        return std::nullopt;
    }
    GameDate date;
    date.month = static_cast<std::uint8_t>(month);
    date.day = static_cast<std::uint8_t>(day);
    date.year = year;
    return date;
}

std::string TimeText(std::int32_t hour, std::int32_t minute) {
    return Format("%02d:%02d", hour, minute);
}

ClockTime ReadTimeText(std::string_view text, ClockTime before) {
    std::array<std::int32_t, 2> hm{before.hour, before.minute};
    ScanNumbers(text, ':', hm);
    return {hm[0], hm[1]};
}

std::int32_t ReadSeasonText(std::string_view text) {
    return ReadDecimal(text);
}

std::string SeasonText(std::int32_t season) {
    return Format("%d", season);
}

std::string SeasonUp(std::string_view text) {
    std::int32_t season = std::max(ReadSeasonText(text), 0);
    season = season < kHighestSeason ? season + 1 : kHighestSeason;
    return Format("%5d", season);
}

std::string SeasonDown(std::string_view text) {
    const std::int32_t season = ReadSeasonText(text);
    return Format("%5d", season <= 0 || season > kHighestSeason ? kHighestSeason : season - 1);
}

}  // namespace tally
