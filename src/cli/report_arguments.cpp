#include "report_arguments.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "command.h"
#include "core/stats/stat.h"

namespace tally::cli {
namespace {

struct NamedKind {
    const char* name;
    ReportKind kind;
    const char* summary;
};

constexpr NamedKind kKinds[] = {
    {"summary", ReportKind::kSummary, "the game summary of one game"},
    {"scoring", ReportKind::kScoring, "the scoring summary of one game"},
    {"drives", ReportKind::kDrives, "the drive summary of one game"},
    {"playbyplay", ReportKind::kPlayByPlay, "the play by play of one game"},
    {"individual", ReportKind::kIndividual, "individual statistics of a team over games"},
    {"team", ReportKind::kTeam, "team statistics against its opponents over games"},
    {"standings", ReportKind::kStandings, "the standings of the teams in the games"},
    {"leaders", ReportKind::kLeaders, "the leaders of a category, players of every team"},
    {"live", ReportKind::kLive, "the live game page of one game, as the scoring form writes it"},
};

struct NamedCategory {
    std::string_view name;
    std::int32_t code;
};

constexpr NamedCategory kCategories[] = {
    {"passer", stat_category::kPasser},       {"rusher", stat_category::kRusher},
    {"receiver", stat_category::kReceiver},   {"punter", stat_category::kPunter},
    {"fieldgoal", stat_category::kFieldGoal}, {"returns", stat_category::kReturns},
    {"defender", stat_category::kDefender},   {"all", kAllCategories},
};

template <class Table>
std::vector<std::string> NamesOf(const Table& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) {
        names.emplace_back(entry.name);
    }
    return names;
}

template <class Table>
const auto& Find(const Table& table, std::string_view name) {
    return *std::find_if(std::begin(table), std::end(table),
                         [&](const auto& entry) { return entry.name == name; });
}

// The category's keys, for the message that refuses another.
std::string KeyList(std::int32_t category) {
    std::string list;
    for (const std::string_view key : SortKeyNames(category)) {
        list += (list.empty() ? "" : ", ") + std::string(key);
    }
    return list;
}

// What a CLI11 option of game names does with them: adds them to `named`.
CLI::callback_t AddingTo(PathList& named) {
    return [&named](const CLI::results_t& games) {
        for (const std::string& game : games) {
            named.push_back(game);
        }
        return true;
    };
}

bool TakesManyGames(ReportKind kind) {
    return kind == ReportKind::kIndividual || kind == ReportKind::kTeam ||
           kind == ReportKind::kStandings || kind == ReportKind::kLeaders;
}

// The options as given, before they are checked together.
struct Given {
    ReportOptions options;
    std::optional<ReportKind> kind;
    bool listTeams = false;
    std::optional<std::string> team, category, sort, period;
    std::optional<std::size_t> top;
    bool html = false, text = false, page = false, csv = false, json = false;
    bool append = false, overwrite = false;
};

void AddOptions(CLI::App& app, ReportKind kind, Given& g) {
    ReportOptions& o = g.options;
    if (TakesManyGames(kind)) {
        AddGameListArguments(app, o.gameList, "the game files");
    } else {
        app.add_option("GAME.gam", AddingTo(o.gameList.named), "the game file")
            ->type_name("TEXT")
            ->type_size(1)
            ->expected(CLI::detail::expected_max_vector_size);
    }
    if (kind == ReportKind::kLive) {
        app.add_option("--export", g.options.exportPath, "write the page, replacing the file")
            ->type_name("FILE");
        AddLeagueArguments(app, o.league, "count the game on an indoor field");
        return;
    }
    if (kind == ReportKind::kIndividual || kind == ReportKind::kTeam) {
        app.add_option("--team", g.team, "the team, as the games name it")->type_name("NAME");
        app.add_flag("--list-teams", g.listTeams, "list the teams the games name instead");
    }
    if (kind == ReportKind::kSummary || kind == ReportKind::kTeam) {
        app.add_option("--period", g.period, "the part of the game counted")
            ->check(CLI::IsMember(NamesOf(kPeriodChoices)))
            ->type_name("P");
    }
    if (kind == ReportKind::kIndividual || kind == ReportKind::kLeaders) {
        CLI::Option* category =
            app.add_option("--category", g.category, "the one category shown or exported")
                ->check(CLI::IsMember(NamesOf(kCategories)))
                ->type_name("C");
        if (kind == ReportKind::kLeaders) {
            category->required();
        }
        app.add_option("--sort", g.sort, "sort by this Sort By entry, or its index")
            ->type_name("KEY");
    }
    if (kind == ReportKind::kLeaders) {
        AddWholeNumber(app, "--top", g.top, "show the first N players only");
    }
    app.add_flag("--csv", g.csv, "CSV for a spreadsheet: printed, or the export's format");
    app.add_flag("--json", g.json, "JSON: printed, or the export's format");
    CLI::Option* path = app.add_option("--export", g.options.exportPath,
                                       "write the export file; a name ending in .htm or .html "
                                       "is HTML, .csv CSV and .json JSON, unless a format is given")
                            ->type_name("FILE");
    app.add_flag("--html", g.html, "export as HTML")->needs(path);
    app.add_flag("--page", g.page, "export as a web page that names its game")->needs(path);
    app.add_flag("--text", g.text, "export as text (the default)")->needs(path);
    app.add_flag("--append", g.append, "append to an export file that exists")->needs(path);
    app.add_flag("--overwrite", g.overwrite, "replace an export file that exists")->needs(path);
    AddLeagueArguments(app, o.league, "count the game on an indoor field");
}

ReportOptions Checked(Given& g) {
    ReportOptions o = std::move(g.options);
    if (!g.kind && !g.listTeams) {
        throw UsageError(
            "name a report: summary, scoring, drives, playbyplay, individual, team, standings, "
            "leaders or live");
    }
    const bool manyGames = g.listTeams || (g.kind && TakesManyGames(*g.kind));
    if (!o.gameList.given() || (!manyGames && o.gameList.named.size() > 1)) {
        throw UsageError(manyGames ? "name one game file or more" : "name one game file");
    }
    o.kind = g.listTeams ? ReportKind::kListTeams : *g.kind;
    if (o.kind == ReportKind::kListTeams) {
        if (g.team || o.exportPath) {
            throw UsageError(g.team ? "--list-teams takes no --team"
                                    : "--list-teams has no export");
        }
        return o;
    }
    const bool forTeam = o.kind == ReportKind::kIndividual || o.kind == ReportKind::kTeam;
    if (forTeam && !g.team) {
        throw UsageError("name the team with --team");
    }
    o.team = g.team.value_or("");
    if (g.period) {
        o.period = Find(kPeriodChoices, *g.period).period;
    }
    if (g.category) {
        o.category = Find(kCategories, *g.category).code;
    }
    if (g.sort) {
        if (o.category == kAllCategories) {
            throw UsageError("--sort needs one --category");
        }
        o.sortKey = FindSortKey(o.category, *g.sort);
        if (!o.sortKey) {
            throw UsageError("unknown sort key '" + *g.sort + "' for --category " + *g.category +
                             " (" + KeyList(o.category) + ")");
        }
    }
    o.top = g.top;
    const int formats = g.html + g.text + g.page + g.csv + g.json;
    if (formats > 1 || (g.append && g.overwrite)) {
        throw UsageError(formats > 1 ? "give one of --text, --html, --page, --csv and --json"
                                     : "give --append or --overwrite, not both");
    }
    if (g.append && (g.csv || g.json)) {
        throw UsageError("a CSV or JSON file is never appended to; give --overwrite");
    }
    o.printed = g.csv ? Printed::kCsv : (g.json ? Printed::kJson : Printed::kText);
    o.filter = g.html   ? ExportFilter::kHtml
               : g.page ? ExportFilter::kWebPage
               : g.csv  ? ExportFilter::kCsv
               : g.json ? ExportFilter::kJson
                        : ExportFilter::kText;
    o.existing = g.append      ? ExistingFile::kAppend
                 : g.overwrite ? ExistingFile::kOverwrite
                               : ExistingFile::kRefuse;
    return o;
}

}  // namespace

std::function<ReportOptions(CommandContext&)> DefineReportArguments(CLI::App& app) {
    auto given = std::make_shared<Given>();
    app.add_option("--list-teams", AddingTo(given->options.gameList.named),
                   "list the teams these games name (a folder: its .gam files)")
        ->type_size(1)
        ->expected(1, -1)
        ->allow_extra_args()
        ->type_name("GAME.gam")
        ->each([given](const std::string&) { given->listTeams = true; });
    app.require_subcommand(0, 1);
    for (const NamedKind& k : kKinds) {
        CLI::App* sub = app.add_subcommand(k.name, k.summary);
        AddOptions(*sub, k.kind, *given);
        sub->callback([given, kind = k.kind] { given->kind = kind; });
    }
    return [given](CommandContext& ctx) {
        TakeGameNames(given->options.gameList, ctx);
        return Checked(*given);
    };
}

}  // namespace tally::cli
