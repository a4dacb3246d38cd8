// The quick-entry line's rules.
#include "core/log/quick_entry.h"

#include <algorithm>
#include <cctype>

#include "core/entry/player_picker.h"
#include "core/log/log_error.h"
#include "core/log/log_grammar.h"
#include "core/log/log_parser.h"
#include "core/log/log_short_forms.h"
#include "core/log/log_writer.h"

namespace tally {

namespace {

// Splits on the space character alone, so a tab stays inside a word. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // With no space left, find gives npos and min turns it into the text's end. In "r  22" the
        // search from 2 finds the second space at once, an empty word that is skipped, and the
        // search from 3 yields "22".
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

// Two lines of the status line at most: the plays, and the commonest actions.
constexpr std::string_view kVerbs =
    "r rush, pa pass, ko kick off, pu punt, fg field goal, xp extra point, op dp penalty, "
    "time-out home, quarter up";

struct Expectation {
    std::string_view verb;
    std::string_view expected;
};

constexpr Expectation kExpectations[] = {
    {"rush", "a rush is the rusher, the yards and the tackler: r 22 +5 t54"},
    {"pass", "a pass result is complete, incomplete, sack or interception: pa 12 inc"},
    {"kick-off",
     "a kick off is the returner, where it was kicked to and where the return ended: "
     "ko 6 kicked-to=H3 to=H27 t68"},
    {"punt",
     "a punt is the returner, where it was punted to and where the return ended: "
     "pu 47 punted-to=V22 to=V30 t72"},
    {"field-goal", "a field goal is the kicker and its result: fg 46 result=good"},
    {"extra-point", "an extra point is the kicker and its result: xp 46 result=good"},
    {"offensive-penalty",
     "an offensive penalty is the foul and who made it: op penalty=false-start on=17"},
    {"defensive-penalty",
     "a defensive penalty is the foul and who made it: dp penalty=offside on=4"},
    {"time-out", "a time-out is for home or visitor: time-out home"},
    {"possession", "the ball goes to home or visitor: possession visitor"},
    {"quarter", "the quarter goes up or down: quarter up"},
    {"down", "the down goes up or down: down up"},
    {"ball-on", "Ball On is a spot, H or V and the yard line: ball-on V35"},
    {"to-go", "To Go is the yards: to-go 7"},
    {"edit", "an edit is the play's number and what changes: edit 2 tackler=70"},
    {"delete", "a delete is the play's number: delete 4"},
    {"insert", "an insert is before or after a play's number: insert before 4 play=rush"},
};

}  // namespace

// An empty result carries meaning too: GrammarRefusal reads it as a verb the grammar knows but the
// scoring form does not act on.
std::string QuickLineExpectation(std::string_view verb) {
    for (const Expectation& e : kExpectations) {
        if (e.verb == verb)
            return std::string(e.expected);
    }
    return {};
}

std::string WithoutLineNumber(std::string_view refusal) {
    if (refusal.starts_with("line ")) {
        const std::size_t colon = refusal.find(": ");
        if (colon != std::string_view::npos)
            refusal.remove_prefix(colon + 2);
    }
    return std::string(refusal);
}

// Tokenizes the refused line afresh and gives the first explanation that fits: no verb, an unknown
// verb, a verb without an expectation, a foreign key, a stray word, and last the fault itself.
std::string GrammarRefusal(std::string_view typed, std::string_view fault) {
    LogLine line;
    try {
        line = TokenizeLogLine(typed, 1);
        ExpandShortForms(line);
    } catch (const LogError&) {
        return std::string(fault);  // a quote left open, a key given twice: said as it is
    }
    if (line.verb.empty())
        return "type a play or an action: " + std::string(kVerbs);
    const VerbRule* rule = FindVerbRule(line.verb);
    const std::string expected = QuickLineExpectation(line.verb);
    if (rule == nullptr)
        return "\"" + line.verb + "\" is not a verb; the verbs are " + std::string(kVerbs);
    if (expected.empty())
        return std::string(fault);  // a set-up line: "start is not an action of the scoring form"

    for (const LogField& field : line.fields) {
        if (FindKeyRule(*rule, field.key) == nullptr)
            return "\"" + field.key + "=\" is not said on this line; " + expected;
    }
    // Bare words are strays only on an entry verb, since a line such as "quarter up" carries its
    // meaning in them. A lone "cancel" is let through.
    const bool strayWord =
        rule->entry && !line.words.empty() && line.words != std::vector<std::string>{"cancel"};
    if (strayWord)
        return "\"" + line.words.front() + "\"? " + expected;
    return std::string(fault) + "; " + expected;
}

// Expects a line that ParseActionLine has accepted: at() and stoul throw standard exceptions when
// a word is absent or is not a number.
std::optional<std::string> QuickLineOpener(const LogLine& line) {
    if (line.verb == "quarter") {
        // A kicking value other than home or visitor counts as the team dialog's cancel; without
        // the key the answer stays unset.
        LogAnswers typed;  // a kicking team the line names itself
        if (auto kicking = line.Value("kicking")) {
            typed.kicking = *kicking == "home"      ? TeamChoice::kHome
                            : *kicking == "visitor" ? TeamChoice::kVisitor
                                                    : TeamChoice::kCancel;
        }
        return QuarterLogLine(line.words.at(0) == "up", typed);
    }
    if (line.verb == "insert") {
        // The line counts plays from 1 and the index from 0, so "insert before 4" passes 3.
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
    // Digits only: "+5" or "to=H27" gets no hints, and a bare "t" has nothing left to match.
    if (typed.empty() || !std::all_of(typed.begin(), typed.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return {};
    // Only the verb is expanded, in a line of its own, so "ko" and "kick-off" choose the same
    // team.
    LogLine probe;
    probe.verb = std::string(words.front());
    ExpandShortForms(probe);
    const bool kick = probe.verb == "kick-off" || probe.verb == "punt";
    // "r 22" gives the offense and "r t54" the other side; on a kick it turns round, so "ko 6"
    // gives the other side and "ko 6 t68" the offense. "dp 4" is the other side whatever the
    // prefix.
    const bool offense = probe.verb == "defensive-penalty" ? false : kick ? defender : !defender;
    const Side offenseSide = book.state.offense();
    const Team& team = book.game().TeamOf(offense ? offenseSide : Other(offenseSide));
    std::vector<std::string> hints;
    for (const std::string& item : PlayerListItems(team)) {
        const std::string_view hint = Trimmed(item);
        // The item is compared from its trimmed start, so padding before a number does not hide
        // it.
        if (hint.starts_with(typed) && hints.size() < 6)
            hints.emplace_back(hint);
    }
    return hints;
}

std::string QuickLineHint(const Scorebook& book, std::string_view typed) {
    if (typed.find_first_not_of(' ') == std::string_view::npos)
        return std::string(kVerbs);
    std::string hint;
    for (const std::string& line : RosterHints(book, typed))
        hint += (hint.empty() ? "" : "   ") + line;
    return hint;
}

// Puts the position past the newest line, so the next Up shows the line just added, wherever the
// walk had got to.
void QuickLineHistory::Add(std::string line) {
    lines_.push_back(std::move(line));
    at_ = lines_.size();
}

// `at_` runs from 0 to the number of lines, that last value being the empty line. With two lines
// recorded, Up gives the second, then the first, and stays there; Down gives the second, then an
// empty string.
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
