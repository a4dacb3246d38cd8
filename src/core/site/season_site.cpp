#include "core/site/season_site.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/print/report_recipes.h"
#include "core/reports/chart_svg.h"
#include "core/reports/html_page.h"
#include "core/site/site_names.h"
#include "core/site/site_page.h"
#include "core/stats/game_label.h"
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"
#include "core/stats/team_versus_opponents.h"

namespace tally {

namespace {

constexpr std::string_view kGames = kSiteFolders[0];
constexpr std::string_view kTeams = kSiteFolders[1];
constexpr std::int32_t kLastChartedQuarter = 98;  // the 99th period, as tallyfold-cli chart takes

struct SiteGame {
    std::string file;  // the game file
    GameLabel label;
    std::int32_t season = 0;
    std::string page;  // its site name
    bool counted = false;
};

struct SiteTeam {
    std::string name;  // as the games' team records spell it
    std::string page;
    std::vector<std::size_t> games;  // in file order
};

// "2026-10-03, Harrow Common": what a link to a game adds after its score,
// and whether the standings leave it out.
std::string GameNote(const SiteGame& game) {
    std::string note = IsoDate(game.label.date);
    if (!game.label.site.empty()) {
        note += ", " + game.label.site;
    }
    return game.counted ? note : note + ", unfinished";
}

// "games/NAME.html" as written, or as linked from a page of the other folder
// ("../games/NAME.html").
std::string PagePath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".html";
}
std::string FromOtherFolder(std::string_view folder, std::string_view name) {
    return "../" + PagePath(folder, name);
}

class SiteBuilder {
  public:
    SiteBuilder(const LeagueOptions& options, const SiteSink& sink)
        : options_(options), sink_(sink) {}

    void AddGame(const Game& game);
    void WriteTeams(const SeasonStats& season, unsigned jobs);
    void WriteIndex(Standings standings, SeasonStats season);

    SiteOutcome outcome;
    std::size_t gameCount() const { return games_.size(); }

  private:
    // False once the sink has failed: nothing more is composed or handed over.
    bool Put(const std::string& path, std::string_view content);
    // Its index in teams_.
    std::size_t TeamPlaying(const std::string& name);
    void WriteCharts(const Game& game, const std::string& page, std::string& out);

    const LeagueOptions& options_;
    const SiteSink& sink_;
    std::vector<SiteGame> games_;
    std::vector<SiteTeam> teams_;  // in the order they first appear
    std::unordered_map<std::string, std::size_t> teamIndex_;
    SiteNames gameNames_{"game"};
    SiteNames teamNames_{"team"};
};

bool SiteBuilder::Put(const std::string& path, std::string_view content) {
    if (!outcome.written) {
        return false;
    }
    outcome.written = sink_(path, content);
    outcome.files += outcome.written ? 1 : 0;
    return outcome.written.ok();
}

// The team, with the game just added counted among its games once (a game between
// two teams of one name is one game of one team).
std::size_t SiteBuilder::TeamPlaying(const std::string& name) {
    const auto [at, added] = teamIndex_.emplace(name, teams_.size());
    if (added) {
        teams_.push_back({name, teamNames_.Claim(name), {}});
    }
    std::vector<std::size_t>& played = teams_[at->second].games;
    if (played.empty() || played.back() != games_.size() - 1) {
        played.push_back(games_.size() - 1);
    }
    return at->second;
}

// Every quarter from the first to the last that has a play or that the game
// has gone past (a finished game's fourth, however quiet), each an SVG file
// beside the game's page; no more than the periods a game can have, whatever
// a damaged file says.
void SiteBuilder::WriteCharts(const Game& game, const std::string& page, std::string& out) {
    if (game.plays.empty()) {
        return;
    }
    std::int32_t last = game.quarter - 1;
    for (const Play& play : game.plays) {
        last = std::max(last, play.quarter);
    }
    last = std::min(last, kLastChartedQuarter);
    out += "\n<h2>Field Chart</h2>\n";
    GameState state;
    state.homeHasBall = game.plays.back().HomeHasBall();
    for (state.quarter = 0; state.quarter <= last; ++state.quarter) {
        const std::string title = ChartTitle(state.quarter);
        const std::string chart = page + "-q" + std::to_string(state.quarter + 1) + ".svg";
        if (!Put(std::string(kGames) + "/" + chart, WriteChartSvg(game, state, options_))) {
            return;
        }
        out += "<h3>" + EscapeHtml(title) + "</h3>\n<p><a href=\"" + chart + "\"><img src=\"" +
               chart + "\" alt=\"" + EscapeHtml(title) +
               "\" style=\"max-width:100%;height:auto\"></a></p>\n";
    }
}

void SiteBuilder::AddGame(const Game& game) {
    if (!outcome.written) {
        return;
    }
    SiteGame& entry = games_.emplace_back();
    entry.file = game.path;
    entry.label = LabelOf(game, options_);
    entry.season = game.header.season;
    entry.page = gameNames_.Claim(IsoDate(entry.label.date) + " " + entry.label.visitor + " at " +
                                  entry.label.home);
    entry.counted = CountsInStandings(game);
    // Both named before either is used: naming the home team may move the visitor's record.
    const std::size_t visitorAt = TeamPlaying(game.visitor.name.str());
    const SiteTeam& home = teams_[TeamPlaying(game.home.name.str())];
    const SiteTeam& visitor = teams_[visitorAt];

    std::string out;
    const ReportData heading{"Game", {}, true, {entry.label}, {}};
    AppendSitePageHead(out, ScoreLine(entry.label), heading);
    const SiteLink navigation[] = {
        {"../" + std::string(kSiteIndex), "Season", ""},
        {FromOtherFolder(kTeams, visitor.page), visitor.name, ""},
        {FromOtherFolder(kTeams, home.page), home.name, ""},
    };
    AppendSiteNavigation(out, navigation);
    AppendSiteSection(out, "Scoring Summary",
                      MakeGameReport(GameReportKind::kScoringSummary, game, options_).exported);
    AppendSiteSection(out, "Game Summary",
                      MakeGameReport(GameReportKind::kGameSummary, game, options_).exported);
    AppendSiteSection(out, "Drive Summary",
                      MakeGameReport(GameReportKind::kDriveSummary, game, options_).exported);
    WriteCharts(game, entry.page, out);
    AppendSiteSection(out, "Play by Play",
                      MakeGameReport(GameReportKind::kPlayByPlay, game, options_).exported);
    Put(PagePath(kGames, entry.page), FinishSitePage(std::move(out)));
}

void SiteBuilder::WriteTeams(const SeasonStats& season, unsigned jobs) {
    for (const SiteTeam& team : teams_) {
        std::vector<GameLabel> labels;
        std::vector<SiteLink> played;
        Stat stat;
        stat.teamName.Set(team.name);
        stat.readJobs = jobs;
        for (const std::size_t g : team.games) {
            const SiteGame& game = games_[g];
            labels.push_back(game.label);
            played.push_back(
                {FromOtherFolder(kGames, game.page), ScoreLine(game.label), GameNote(game)});
            stat.gameFiles.push_back(game.file);
        }
        std::string out;
        AppendSitePageHead(out, team.name, ReportData{team.name, {}, false, labels, {}});
        const SiteLink navigation[] = {{"../" + std::string(kSiteIndex), "Season", ""}};
        AppendSiteNavigation(out, navigation);
        AppendSiteList(out, "Games", played);
        TeamStat versus;
        ComputeTeamVersusOpponents(versus, stat, Period::WholeGame(), options_);
        AppendSiteSection(
            out, "Team Statistics",
            MakeTeamStatsReport(team.name, versus, Period::WholeGame(), labels, false).exported);
        const auto players =
            std::find_if(season.teams.begin(), season.teams.end(),
                         [&](const TeamSeason& t) { return t.stat.teamName.str() == team.name; });
        if (players != season.teams.end()) {
            AppendSiteSection(
                out, "Individual Statistics",
                MakeIndividualStatsReport(players->stat, std::nullopt, labels, false).exported);
        }
        if (!Put(PagePath(kTeams, team.page), FinishSitePage(std::move(out)))) {
            return;
        }
        ++outcome.teams;
    }
}

void SiteBuilder::WriteIndex(Standings standings, SeasonStats season) {
    if (!outcome.written) {
        return;
    }
    // "2026 Season" when every game names the same season.
    const std::int32_t year = games_.front().season;
    const bool oneSeason = year > 0 && std::all_of(games_.begin(), games_.end(),
                                                   [&](const auto& g) { return g.season == year; });
    const std::string title = oneSeason ? std::to_string(year) + " Season" : "Season";
    std::vector<GameLabel> labels;
    std::vector<SiteLink> games;
    for (const SiteGame& game : games_) {
        labels.push_back(game.label);
        games.push_back({PagePath(kGames, game.page), ScoreLine(game.label), GameNote(game)});
    }
    std::vector<SiteLink> teams;
    for (const SiteTeam& team : teams_) {
        teams.push_back({PagePath(kTeams, team.page), team.name, ""});
    }
    std::sort(teams.begin(), teams.end(),
              [](const SiteLink& a, const SiteLink& b) { return a.text < b.text; });

    std::string out;
    AppendSitePageHead(out, title, ReportData{title, {}, false, std::move(labels), {}});
    AppendSiteNavigation(out, teams, "Teams: ");
    AppendSiteSection(out, "Standings", MakeStandingsReport(std::move(standings)).exported);
    // Each category by the first figure of its list, as the leaders are by default.
    AppendSiteSection(out, "League Leaders",
                      MakeLeadersReport(std::move(season), std::nullopt, 1, kSiteLeaders).exported);
    AppendSiteList(out, "Games", games);
    Put(std::string(kSiteIndex), FinishSitePage(std::move(out)));
}

}  // namespace

bool IsSiteFile(std::string_view relativePath) {
    if (relativePath == kSiteIndex) {
        return true;
    }
    const std::size_t slash = relativePath.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const std::string_view folder = relativePath.substr(0, slash);
    const std::string_view name = relativePath.substr(slash + 1);
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return false;
    }
    return (folder == kTeams && name.ends_with(".html")) ||
           (folder == kGames && (name.ends_with(".html") || name.ends_with(".svg")));
}

SiteOutcome WriteSeasonSite(PathSpan paths, const LeagueOptions& options, unsigned jobs,
                            const SiteSink& sink) {
    SiteBuilder site(options, sink);
    site.outcome.report = ForEachGameFile(
        paths, [&](const Game& game) { site.AddGame(game); }, jobs);
    site.outcome.games = site.gameCount();
    if (site.gameCount() == 0 || !site.outcome.written) {
        return std::move(site.outcome);
    }
    SeasonStats season = ComputeSeasonStats(paths, options, jobs);
    site.WriteTeams(season, jobs);
    site.WriteIndex(ComputeStandings(paths, options, jobs), std::move(season));
    return std::move(site.outcome);
}

}  // namespace tally
