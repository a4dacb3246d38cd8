#include "core/setup/game_setup.h"

#include <utility>

#include "core/model/format.h"
#include "core/setup/date_time_text.h"
#include "core/setup/setup_texts.h"

namespace tally {

namespace {

// The header's officials in the order of the form's edits.
template <typename Header>
auto Officials(Header& h) -> std::array<decltype(&h.referee), 7> {
    return {&h.referee,    &h.umpire,    &h.headLinesman, &h.lineJudge,
            &h.fieldJudge, &h.sideJudge, &h.backJudge};
}

}  // namespace

GameSetup OpenGameSetup(const Game& game, const GameDate& today) {
    GameSetup setup;
    if (game.isNew != 0) {
        setup.header = Game::New(today).header;
    } else {
        setup.header = game.header;
        setup.homeSelected = true;
        setup.visitorSelected = true;
    }
    return setup;
}

GameSetupForm FormOf(const GameHeader& header) {
    GameSetupForm form;
    form.date = DateText(header.gameDate);
    form.time = TimeText(header.hour, header.minute);
    form.site = header.site.str();
    const auto officials = Officials(header);
    for (std::size_t i = 0; i < officials.size(); ++i) {
        form.officials[i] = officials[i]->str();
    }
    form.season = SeasonText(header.season);
    return form;
}

std::string TeamSummary(const GameSetup& setup, const Game& game, Side side) {
    if (!setup.Selected(side)) {
        return {};
    }
    const Team& team = game.TeamOf(side);
    return Format("Name: %s\nCoach: %s\nAssistant: %s\n", team.name.str().c_str(),
                  team.coach.str().c_str(), team.assistant.str().c_str());
}

void TakeSelectedTeam(GameSetup& setup, Game& game, Side side, Team team) {
    (IsHome(side) ? setup.header.homeName : setup.header.visitorName) = team.name;
    game.TeamOf(side) = std::move(team);
    setup.Selected(side) = true;
}

std::optional<Refusal> RefuseEditTeam(const GameSetup& setup, Side side) {
    if (setup.Selected(side)) {
        return std::nullopt;
    }
    return Refusal{setup_text::kMustSelectTeam, setup_text::kTeamNotSelected};
}

std::optional<Refusal> RefuseAccept(const GameSetup& setup, SetupAccept how) {
    if (setup.homeSelected && setup.visitorSelected) {
        return std::nullopt;
    }
    if (how == SetupAccept::kOk) {
        return Refusal{setup_text::kTeamsNotSelected, setup_text::kCannotSave};
    }
    return Refusal{setup_text::kMustSelectTeams, setup_text::kTeamNotSelected};
}

void StoreGameSetup(const GameSetup& setup, const GameSetupForm& form, Game& game) {
    GameHeader header = setup.header;
    header.season = ReadSeasonText(form.season);
    if (auto date = ReadDateText(form.date)) {
        header.gameDate = *date;
    }
    header.site.Set(form.site);
    const auto officials = Officials(header);
    for (std::size_t i = 0; i < officials.size(); ++i) {
        officials[i]->Set(form.officials[i]);
    }
    const ClockTime time = ReadTimeText(form.time, {header.hour, header.minute});
    header.hour = time.hour;
    header.minute = time.minute;
    // The teams may have been renamed with Edit team since they were chosen.
    header.homeName = game.home.name;
    header.visitorName = game.visitor.name;
    game.header = header;
    game.isNew = 1;
}

GameDate CalendarStartDate(std::string_view dateText, const GameDate& today) {
    return ReadDateText(dateText).value_or(today);
}

}  // namespace tally
