// The quick-entry line's rules.
#include "core/log/quick_entry.h"

#include <algorithm>
#include <cctype>

#include "core/entry/player_picker.h"
#include "core/log/log_short_forms.h"
#include "core/log/log_writer.h"

namespace tally {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> QuickLineOpener(const LogLine& line) {
    if (line.verb == "quarter") {
        LogAnswers typed;  // a kicking team the line names itself
        if (auto kicking = line.Value("kicking")) {
            typed.kicking = *kicking == "home"      ? TeamChoice::kHome
                            : *kicking == "visitor" ? TeamChoice::kVisitor
                                                    : TeamChoice::kCancel;
        }
        return QuarterLogLine(line.words.at(0) == "up", typed);
    }
    if (line.verb == "insert") {
        return InsertLogLine(line.words.at(0) == "before", std::stoul(line.words.at(1)) - 1,
                             line.Value("play").value_or("cancel"));
    }
    return std::nullopt;
}

std::vector<std::string> RosterHints(const Scorebook& book, std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 2 || text.ends_with(' '))
        return {};
    std::string_view typed = words.back();
    const bool defender = typed.starts_with('t') || typed.starts_with('a');
    if (defender)
        typed.remove_prefix(1);
    if (typed.empty() || !std::all_of(typed.begin(), typed.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return {};
    LogLine probe;
    probe.verb = std::string(words.front());
    ExpandShortForms(probe);
    const bool kick = probe.verb == "kick-off" || probe.verb == "punt";
    const bool offense = probe.verb == "defensive-penalty" ? false : kick ? defender : !defender;
    const Side offenseSide = book.state.offense();
    const Team& team = book.game().TeamOf(offense ? offenseSide : Other(offenseSide));
    std::vector<std::string> hints;
    for (const std::string& item : PlayerListItems(team)) {
        const std::string_view hint = Trimmed(item);
        if (hint.starts_with(typed) && hints.size() < 6)
            hints.emplace_back(hint);
    }
    return hints;
}

std::string QuickLineHint(const Scorebook& book, std::string_view typed) {
    std::string hint;
    for (const std::string& line : RosterHints(book, typed))
        hint += (hint.empty() ? "" : "   ") + line;
    return hint;
}

void QuickLineHistory::Add(std::string line) {
    lines_.push_back(std::move(line));
    at_ = lines_.size();
}

std::optional<std::string> QuickLineHistory::Walk(bool back) {
    if (lines_.empty())
        return std::nullopt;
    if (back && at_ > 0)
        --at_;
    else if (!back && at_ < lines_.size())
        ++at_;
    return at_ < lines_.size() ? lines_[at_] : std::string();
}

}  // namespace tally
