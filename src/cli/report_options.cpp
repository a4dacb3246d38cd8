/*
 * Turns a list of argument strings into a ReportOptions or a one-line refusal. The first string
 * fixes the kind of report; the loop then sorts the rest into options and game files, in whatever
 * order they come, and the checks after it refuse combinations that the kind has no use for. Those
 * checks wait for the end of the loop because --list-teams may still change the kind on the way.
 * Names are looked up in constant tables, and a refusal sets `error` before it returns nullopt.
 */
#include "report_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "core/stats/stat.h"

namespace tally::cli {

namespace {

// One row type serves both reports and categories, so the report kinds are cast to int32 in the
// table and cast back by the parser.
struct Named {
    std::string_view name;
    std::int32_t code;
};

// kListTeams has no row: it is reached through the option --list-teams, not by a report name.
constexpr Named kKinds[] = {
    {"summary", static_cast<std::int32_t>(ReportKind::kSummary)},
    {"scoring", static_cast<std::int32_t>(ReportKind::kScoring)},
    {"drives", static_cast<std::int32_t>(ReportKind::kDrives)},
    {"playbyplay", static_cast<std::int32_t>(ReportKind::kPlayByPlay)},
    {"individual", static_cast<std::int32_t>(ReportKind::kIndividual)},
    {"team", static_cast<std::int32_t>(ReportKind::kTeam)},
};

constexpr Named kCategories[] = {
    {"passer", stat_category::kPasser},       {"rusher", stat_category::kRusher},
    {"receiver", stat_category::kReceiver},   {"punter", stat_category::kPunter},
    {"fieldgoal", stat_category::kFieldGoal}, {"returns", stat_category::kReturns},
    {"defender", stat_category::kDefender},   {"all", kAllCategories},
};

struct NamedPeriod {
    std::string_view name;
    Period period;
    std::string_view label;
};

// Quarters are numbered from 0, so "q1" is Quarter(0) and "q4" is Quarter(3).
constexpr NamedPeriod kPeriods[] = {
    {"game", Period::WholeGame(), "Game"},    {"1h", Period::FirstHalf(), "1st Half"},
    {"2h", Period::SecondHalf(), "2nd Half"}, {"q1", Period::Quarter(0), "1st Qtr"},
    {"q2", Period::Quarter(1), "2nd Qtr"},    {"q3", Period::Quarter(2), "3rd Qtr"},
    {"q4", Period::Quarter(3), "4th Qtr"},
};

// The match is exact, case included. The pointer returned points into the table itself, so the
// table must outlive it; the constant tables above do.
template <class Table>
const auto* Find(const Table& table, std::string_view name) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const auto& entry) { return entry.name == name; });
    return found == std::end(table) ? nullptr : &*found;
}

// "pass-attempts", "Pass Attempts" and "pass_attempts" name the same key.
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        folded += (c == '-' || c == '_') ? ' ' : static_cast<char>(std::tolower(c));
    }
    return folded;
}

// The key's index in the category's "Sort By" list, given as the index or as
// the list's text.
std::optional<std::int32_t> SortKey(std::int32_t category, std::string_view key) {
    const std::span<const std::string_view> names = SortKeyNames(category);
    std::int32_t index = 0;
    // The key counts as an index only if the number uses it up: "3" does, while "3rd" leaves "rd"
    // over and is compared as text below.
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (ec == std::errc() && end == key.data() + key.size()) {
        // A number outside the list is refused at once and not tried as text: with four keys, 0 to
        // 3 pass, 4 and -1 do not.
        if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
            return index;
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Both sides are folded, so capitals and dashes in the list's own text matter no more than
        // those the user typed.
        if (Folded(names[i]) == Folded(key)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

// Decides two things: whether several game files are allowed, and whether --list-teams may still
// follow the report's name.
bool TakesManyGames(ReportKind kind) {
    return kind == ReportKind::kIndividual || kind == ReportKind::kTeam ||
           kind == ReportKind::kListTeams;
}

}  // namespace

std::optional<ReportOptions> ParseReportOptions(std::span<const std::string> args,
                                                std::string& error) {
    ReportOptions o;
    o.periodLabel = "Game";
    std::size_t next = 0;
    if (args.empty()) {
        error = "name a report: summary, scoring, drives, playbyplay, individual or team";
        return std::nullopt;
    }
    if (args[0] == "--list-teams") {
        o.kind = ReportKind::kListTeams;
        next = 1;
    } else if (const Named* kind = Find(kKinds, args[0])) {
        o.kind = static_cast<ReportKind>(kind->code);
        next = 1;
    } else {
        error = "unknown report '" + args[0] + "'";
        return std::nullopt;
    }

    std::optional<std::string> team, category, sort, period;
    bool html = false, text = false, append = false, overwrite = false;
    for (std::size_t i = next; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option as its value and moves `i` past it, so the loop does
        // not read it again as a game file. The value is taken as it stands, even if it starts
        // with a dash. A slot already filled means the option came twice.
        const auto value = [&](std::optional<std::string>& slot) {
            if (i + 1 >= args.size() || slot.has_value()) {
                error = arg + (slot.has_value() ? " is given twice" : " needs a value");
                return false;
            }
            slot = args[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--team") {
            ok = value(team);
        } else if (arg == "--category") {
            ok = value(category);
        } else if (arg == "--sort") {
            ok = value(sort);
        } else if (arg == "--period") {
            ok = value(period);
        } else if (arg == "--export") {
            ok = value(o.exportPath);
        } else if (arg == "--html") {
            html = true;
        } else if (arg == "--text") {
            text = true;
        } else if (arg == "--append") {
            append = true;
        } else if (arg == "--overwrite") {
            overwrite = true;
        } else if (arg == "--indoor") {
            // After individual or team this turns the report into the team list, so the checks
            // below no longer ask for --team. After a report on a single game the condition fails
            // and the option is refused as unknown.
            o.indoor = true;
        } else if (arg == "--list-teams" && TakesManyGames(o.kind)) {
            o.kind = ReportKind::kListTeams;
        } else if (arg.starts_with("-")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            o.games.push_back(arg);
        }
        if (!ok) {
            return std::nullopt;
        }
    }

    // Worked out again from the final kind, which the loop may have changed.
    const bool manyGames = TakesManyGames(o.kind);
    if (o.games.empty() || (!manyGames && o.games.size() > 1)) {
        error = manyGames ? "name one game file or more" : "name one game file";
        return std::nullopt;
    }
    const bool forTeam = o.kind == ReportKind::kIndividual || o.kind == ReportKind::kTeam;
    // One comparison covers both mistakes: a team missing where it is needed and a team given
    // where it has no meaning.
    if (team.has_value() != forTeam) {
        error = forTeam ? "name the team with --team" : "--team belongs to individual and team";
        return std::nullopt;
    }
    o.team = team.value_or("");
    if (period) {
        const NamedPeriod* p = Find(kPeriods, *period);
        if (o.kind != ReportKind::kSummary && o.kind != ReportKind::kTeam) {
            error = "--period belongs to summary and team";
            return std::nullopt;
        }
        if (p == nullptr) {
            error = "unknown period '" + *period + "' (game, 1h, 2h, q1, q2, q3 or q4)";
            return std::nullopt;
        }
        o.period = p->period;
        o.periodLabel = p->label;
    }
    // These two are refused for the team list too, even if it was asked for as "individual
    // --list-teams".
    if ((category || sort) && o.kind != ReportKind::kIndividual) {
        error = "--category and --sort belong to individual";
        return std::nullopt;
    }
    if (category) {
        const Named* c = Find(kCategories, *category);
        if (c == nullptr) {
            error = "unknown category '" + *category +
                    "' (passer, rusher, receiver, punter, fieldgoal, returns, defender or all)";
            return std::nullopt;
        }
        o.category = c->code;
    }
    if (sort) {
        // kAllCategories is also the default, so this catches a missing --category as well as
        // "all". Past this point `category` is known to hold a value, which the error text below
        // relies on.
        if (o.category == kAllCategories) {
            error = "--sort needs one --category";
            return std::nullopt;
        }
        o.sortKey = SortKey(o.category, *sort);
        if (!o.sortKey) {
            error = "unknown sort key '" + *sort + "' for --category " + *category;
            return std::nullopt;
        }
    }
    // Must come before the choices of filter and existing file below, which would otherwise be
    // accepted with nothing to apply to.
    if ((html || text || append || overwrite) && !o.exportPath) {
        error = "--html, --text, --append and --overwrite belong to --export";
        return std::nullopt;
    }
    if (o.exportPath && o.kind == ReportKind::kListTeams) {
        error = "--list-teams has no export";
        return std::nullopt;
    }
    if ((html && text) || (append && overwrite)) {
        error = html && text ? "give --html or --text, not both"
                             : "give --append or --overwrite, not both";
        return std::nullopt;
    }
    // Text is the default, so --text only states it; likewise an existing file is refused unless
    // --append or --overwrite was given.
    o.filter = html ? ExportFilter::kHtml : ExportFilter::kText;
    o.existing = append ? ExistingFile::kAppend
                        : (overwrite ? ExistingFile::kOverwrite : ExistingFile::kRefuse);
    return o;
}

}  // namespace tally::cli
