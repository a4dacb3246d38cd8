#include "core/reports/report_table.h"

#include <algorithm>
#include <cmath>

#include "core/model/format.h"

namespace tally {

namespace {

// Characters, not bytes, so that a name with accents lines up.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool IsText(const ReportValue& value) {
    return std::holds_alternative<std::string>(value);
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
    const std::string blanks(width - std::min(width, Width(text)), ' ');
    return right ? blanks + text : text + blanks;
}

}  // namespace

std::string ValueText(const ReportValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* decimal = std::get_if<Decimal>(&value)) {
        return std::isfinite(decimal->value) ? Format("%.*f", decimal->places, decimal->value)
                                             : std::string();
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return {};
}

std::vector<std::string> TableLines(const ReportTable& table) {
    const std::size_t columns = table.columns.size();
    std::vector<std::size_t> widths(columns);
    std::vector<bool> right(columns, true);
    for (std::size_t c = 0; c < columns; ++c) {
        widths[c] = Width(table.columns[c]);
    }
    std::vector<std::vector<std::string>> cells;
    for (const std::vector<ReportValue>& row : table.rows) {
        std::vector<std::string>& texts = cells.emplace_back();
        for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
            texts.push_back(ValueText(row[c]));
            widths[c] = std::max(widths[c], Width(texts.back()));
            if (IsText(row[c])) {
                right[c] = false;
            }
        }
    }
    const auto line = [&](const std::vector<std::string>& texts) {
        std::string out;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            out += (c > 0 ? "  " : "") + Padded(texts[c], widths[c], right[c]);
        }
        out.erase(out.find_last_not_of(' ') + 1);
        return out;
    };
    std::vector<std::string> lines = {line(table.columns)};
    for (const std::vector<std::string>& texts : cells) {
        lines.push_back(line(texts));
    }
    return lines;
}

std::string ReportSubject(const ReportData& data) {
    std::string subject = data.title;
    for (const auto& [name, text] : data.about) {
        subject += ", " + text;
    }
    return subject;
}

}  // namespace tally
