// Builds small games play by play for the statistics tests: each play gets
// only the fields a case needs, spots given from the offense's point of view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/game.h"
#include "core/model/play.h"
#include "core/model/side.h"

namespace tally::testing {

inline constexpr Side kHome = Side::kHome;
inline constexpr Side kVisitor = Side::kVisitor;

class PlayBuilder {
  public:
    PlayBuilder(Game& game, std::size_t index) : game_(&game), index_(index) {}

    Play& play() { return game_->plays[index_]; }

    // Spots in the offense's own half or in the opponent's half.
    PlayBuilder& FromOwn(int yard) { return Spot(play().spotBefore, yard, true); }
    PlayBuilder& FromOpp(int yard) { return Spot(play().spotBefore, yard, false); }
    PlayBuilder& ToOwn(int yard) { return Spot(play().spotAfter, yard, true); }
    PlayBuilder& ToOpp(int yard) { return Spot(play().spotAfter, yard, false); }
    PlayBuilder& KickToOwn(int yard) { return Spot(play().kickSpot, yard, true); }
    PlayBuilder& KickToOpp(int yard) { return Spot(play().kickSpot, yard, false); }

    PlayBuilder& Slot(std::size_t slot, std::string_view name, std::int32_t number = 0);
    PlayBuilder& Pass(std::int32_t passResult);
    PlayBuilder& Kick(std::int32_t kickResult);
    PlayBuilder& Score(std::int32_t scoreType);
    PlayBuilder& Turnover(std::int32_t turnoverType);
    PlayBuilder& Fumble(std::int32_t fumbleType);
    PlayBuilder& FirstDown(std::int32_t firstDownType = 1);
    PlayBuilder& Down(std::int32_t downBefore);
    PlayBuilder& Clock(std::int32_t minutes, std::int32_t seconds);

  private:
    PlayBuilder& Spot(YardLine& spot, int yard, bool ownHalf);

    Game* game_;
    std::size_t index_;
};

class GameBuilder {
  public:
    explicit GameBuilder(std::string_view home = "Hawks", std::string_view visitor = "Owls");

    // Plays added from now on are in this 0-based quarter.
    GameBuilder& Quarter(std::int32_t quarter) {
        quarter_ = quarter;
        return *this;
    }
    PlayBuilder Add(std::int32_t playType, Side offense);

    Game& game() { return game_; }
    // Saves the game and returns the path.
    std::string SaveAs(const std::string& path);

  private:
    Game game_;
    std::int32_t quarter_ = 0;
};

}  // namespace tally::testing
