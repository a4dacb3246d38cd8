/*
 * Puts together a Game in memory for tests. GameBuilder::Add appends a play with neutral values
 * and hands back a PlayBuilder, whose setters each change one part of that play and return the
 * builder, so calls can be chained. SaveAs writes the finished game to a file for tests that need
 * one.
 */
#include "game_builder.h"

#include <stdexcept>

#include "core/model/game_file.h"

namespace tally::testing {

// Turns a yard in the offence's own or opposite half into a side. With homeHasBall at 1, the own
// side is 1 and the other 0. It reads homeHasBall, so that must be set first.
PlayBuilder& PlayBuilder::Spot(YardLine& spot, int yard, bool ownHalf) {
    const std::uint8_t offense = play().homeHasBall;
    spot.yard = yard;
    spot.side = ownHalf ? offense : static_cast<std::uint8_t>(1 - offense);
    return *this;
}

PlayBuilder& PlayBuilder::Slot(std::size_t slot, std::string_view name, std::int32_t number) {
    // at() throws for a slot past the end instead of writing outside the list.
    Player& p = play().players.at(slot);
    p.name.Set(name);
    p.number = number;
    return *this;
}

PlayBuilder& PlayBuilder::Pass(std::int32_t passResult) {
    play().passResult = passResult;
    return *this;
}
PlayBuilder& PlayBuilder::Kick(std::int32_t kickResult) {
    play().kickResult = kickResult;
    return *this;
}
PlayBuilder& PlayBuilder::Score(std::int32_t scoreType) {
    play().scoreType = scoreType;
    return *this;
}
PlayBuilder& PlayBuilder::Turnover(std::int32_t turnoverType) {
    play().turnoverType = turnoverType;
    return *this;
}
PlayBuilder& PlayBuilder::Fumble(std::int32_t fumbleType) {
    play().fumbleType = fumbleType;
    return *this;
}
PlayBuilder& PlayBuilder::FirstDown(std::int32_t firstDownType) {
    play().firstDownType = firstDownType;
    return *this;
}
PlayBuilder& PlayBuilder::Down(std::int32_t downBefore) {
    play().downBefore = downBefore;
    return *this;
}
// Stores the values as given, without limits, so a test can record a clock such as 45:75.
PlayBuilder& PlayBuilder::Clock(std::int32_t minutes, std::int32_t seconds) {
    play().clockMinutes = minutes;
    play().clockSeconds = seconds;
    return *this;
}

GameBuilder::GameBuilder(std::string_view home, std::string_view visitor) {
    game_.home.name.Set(home);
    game_.visitor.name.Set(visitor);
    game_.header.homeName.Set(home);
    game_.header.visitorName.Set(visitor);
}

// The side and quarter are set before the play is stored, because the spots filled in afterwards
// depend on who has the ball.
PlayBuilder GameBuilder::Add(std::int32_t playType, Side offense) {
    Play play;
    play.playType = playType;
    play.homeHasBall = static_cast<std::uint8_t>(offense);
    play.quarter = quarter_;
    game_.plays.push_back(play);
    // A play that goes nowhere unless the case says where.
    PlayBuilder builder(game_, game_.plays.size() - 1);
    builder.FromOwn(20).ToOwn(20).KickToOwn(20);
    return builder;
}

std::string GameBuilder::SaveAs(const std::string& path) {
    // Throws, so a test cannot go on with a file that was never written.
    if (!Save(game_, path)) {
        throw std::runtime_error("cannot save " + path);
    }
    return path;
}

}  // namespace tally::testing
