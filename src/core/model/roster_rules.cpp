#include "core/model/roster_rules.h"

#include <algorithm>
#include <cstdio>

#include "core/model/codes.h"
#include "core/model/decimal_text.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {
namespace {

constexpr std::int32_t kHighestNumber = 99;

// Cuts to at most n bytes without splitting a UTF-8 sequence.
std::string_view Cut(std::string_view text, std::size_t n) {
    if (text.size() <= n) {
        return text;
    }
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    return text.substr(0, n);
}

std::int32_t LimitNumber(long long n) {
    return static_cast<std::int32_t>(std::clamp<long long>(n, Player::kDoubleZero, kHighestNumber));
}

bool IsOffensiveStarter(std::int32_t s) {
    return s == starter_status::kOffensive || s == starter_status::kBoth;
}
bool IsDefensiveStarter(std::int32_t s) {
    return s == starter_status::kDefensive || s == starter_status::kBoth;
}

}  // namespace

std::int32_t ShownPosition(const Player& player) {
    return player.offensivePosition != 0 ? player.offensivePosition : player.defensivePosition;
}

std::string TeamListLine(const Player& player) {
    const std::string name = player.name.str();
    const char* abbreviation = PositionAbbreviation(ShownPosition(player)).data();
    char line[96];
    if (player.number < 0) {
        std::snprintf(line, sizeof line, "00 %s, %s", name.c_str(), abbreviation);
    } else {
        std::snprintf(line, sizeof line, "%2d, %s, %s", player.number, name.c_str(), abbreviation);
    }
    return line;
}

std::string RosterLine(const Player& player, std::int32_t position) {
    const std::string name = player.name.str();
    const char* abbreviation = PositionAbbreviation(position).data();
    char line[96];
    if (player.number < 0) {
        std::snprintf(line, sizeof line, "00, %s, %s", name.c_str(), abbreviation);
    } else {
        std::snprintf(line, sizeof line, "%2d, %s, %s", player.number, name.c_str(), abbreviation);
    }
    return line;
}

RosterLists ListRoster(const Roster& roster) {
    RosterLists lists;
    for (std::size_t i = 0; i < roster.players().size(); ++i) {
        const Player& p = roster[i];
        lists.roster.push_back(RosterLine(p, ShownPosition(p)));
        if (IsOffensiveStarter(p.starterStatus)) {
            lists.offensive.push_back(RosterLine(p, p.offensivePosition));
            lists.offensiveIndex.push_back(i);
        }
        if (IsDefensiveStarter(p.starterStatus)) {
            lists.defensive.push_back(RosterLine(p, p.defensivePosition));
            lists.defensiveIndex.push_back(i);
        }
    }
    return lists;
}

std::optional<std::size_t> StarterLineOf(std::span<const std::size_t> lineIndexes,
                                         std::size_t index) {
    const auto it = std::find(lineIndexes.begin(), lineIndexes.end(), index);
    if (it == lineIndexes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - lineIndexes.begin());
}

std::vector<std::string> UniformNumberListLines() {
    std::vector<std::string> lines{"00"};
    for (int n = 0; n <= kHighestNumber; ++n) {
        lines.push_back(std::to_string(n));
    }
    return lines;
}

std::optional<std::size_t> UniformNumberListLine(std::int32_t number) {
    if (number < 0) {
        return 0;
    }
    if (number > kHighestNumber) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(number) + 1;
}

std::int32_t ReadUniformNumber(std::string_view editText, std::optional<std::size_t> listLine) {
    if (editText.empty()) {
        // With neither text nor a chosen line the player is numbered 00: a stored
        // number below -1 would mean "no number" to the play entries.
        const long long line = listLine ? static_cast<long long>(*listLine) : 0;
        return LimitNumber(line - 1);
    }
    if (editText == "00") {
        return Player::kDoubleZero;
    }
    return LimitNumber(ReadDecimal(editText));
}

std::optional<std::size_t> FindLastPlayerNamed(const Roster& roster, std::string_view name) {
    const auto& players = roster.players();
    for (std::size_t i = players.size(); i-- > 0;) {
        if (players[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

bool HasPlayerNamed(const Roster& roster, std::string_view name) {
    return FindLastPlayerNamed(roster, name).has_value();
}

Player PlayerFromForm(const RosterPlayerForm& form, const Player* current) {
    Player p;
    if (current != nullptr && current->name == form.name) {
        p.name = current->name;
    } else {
        p.name.Set(Cut(form.name, kRosterNameLength));
    }
    p.offensivePosition = form.offensivePosition.value_or(position::kBench);
    p.defensivePosition = form.defensivePosition.value_or(position::kBench);
    p.number = ReadUniformNumber(form.numberText, form.numberLine);
    p.starterStatus = form.starterStatus.value_or(starter_status::kNotAStarter);
    return p;
}

AddPlayerResult AddRosterPlayer(Roster& roster, const RosterPlayerForm& form) {
    const std::string_view name = Cut(form.name, kRosterNameLength);
    if (name.size() < kRosterNameMinLength) {
        return AddPlayerResult::kNameTooShort;
    }
    if (HasPlayerNamed(roster, name)) {
        return AddPlayerResult::kDuplicateName;
    }
    roster.Add(PlayerFromForm(form));
    return AddPlayerResult::kAdded;
}

AddGamePlayerResult AddGamePlayer(Game& game, Side team, std::string_view name,
                                  std::int32_t offensivePosition, std::int32_t number) {
    const std::string_view kept = Cut(name, kGamePlayerNameLength);
    if (kept.empty()) {
        return AddGamePlayerResult::kNoName;
    }
    Player p;
    p.name.Set(kept);
    p.offensivePosition = offensivePosition;
    p.number = LimitNumber(number);
    Team& roster = game.TeamOf(team);
    roster.Add(p);
    roster.SortByNumber();
    return AddGamePlayerResult::kAdded;
}

bool StoreNameAndNumber(Player& player, std::string_view name, std::int32_t number) {
    const std::string_view kept = Cut(name, NameText::kMaxLength);
    const bool rename = !kept.empty() && !(player.name == kept);
    const bool renumber = player.number != number;
    if (rename) {
        player.name.Set(kept);
    }
    if (renumber) {
        player.number = number;
    }
    return rename || renumber;
}

ModifyPlayerResult ModifyPlayerOk(Game& game, Team& home, Team& visitor, Side shownTeam,
                                  std::optional<std::size_t> shown,
                                  const ModifyPlayerFields& fields) {
    Team& team = IsHome(shownTeam) ? home : visitor;
    if (shown && *shown < team.players().size()) {
        if (fields.name.empty()) {
            return ModifyPlayerResult::kNoName;
        }
        Player& p = team[*shown];
        StoreNameAndNumber(p, fields.name, fields.number);
        p.offensivePosition = std::max(fields.position.value_or(0), 0);
    }
    ApplyPlayerChanges(game, Side::kHome, home);
    ApplyPlayerChanges(game, Side::kVisitor, visitor);
    return ModifyPlayerResult::kApplied;
}

void ApplyPlayerChanges(Game& game, Side team, const Roster& edited) {
    Team& roster = game.TeamOf(team);
    const std::vector<Player> before = roster.players();
    const std::size_t n = std::min(before.size(), edited.players().size());
    const auto changed = [&](std::size_t i) {
        const Player& a = before[i];
        const Player& b = edited[i];
        return !(a.name == b.name) || a.number != b.number ||
               a.offensivePosition != b.offensivePosition;
    };
    // The roster entry a play slot was copied from: same name and number first,
    // else the first of that name.
    const auto sourceOf = [&](const Player& slot) -> std::optional<std::size_t> {
        if (slot.name.empty()) {
            return std::nullopt;
        }
        std::optional<std::size_t> byName;
        for (std::size_t i = 0; i < n; ++i) {
            if (before[i].SamePlayerAs(slot)) {
                return i;
            }
            if (!byName && before[i].name == slot.name) {
                byName = i;
            }
        }
        return byName;
    };

    for (Play& play : game.plays) {
        for (Player& slot : play.players) {
            const auto i = sourceOf(slot);
            if (i && changed(*i)) {
                slot = edited[*i];
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (changed(i)) {
            roster[i].name = edited[i].name;
            roster[i].number = edited[i].number;
            roster[i].offensivePosition = edited[i].offensivePosition;
        }
    }
    roster.SortByNumber();
}

std::string DuplicatedNumberTitle(std::int32_t number) {
    return Format("Number %d is Duplicated in Roster", number);
}

}  // namespace tally
