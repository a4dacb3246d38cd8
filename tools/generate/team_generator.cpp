#include "tools/generate/team_generator.h"

#include <array>
#include <set>
#include <string_view>

namespace tally {

namespace {

using namespace std::string_view_literals;

constexpr std::array kPlaces = {
    "Brenmoor"sv,  "Kestrel Bay"sv, "Ashford"sv,   "Millbrook"sv, "Harrow Vale"sv,
    "Dunmore"sv,   "Calder"sv,      "Eastwick"sv,  "Fenwick"sv,   "Glenrock"sv,
    "Holloway"sv,  "Ironbridge"sv,  "Juniper"sv,   "Larkspur"sv,  "Marlow"sv,
    "Northgate"sv, "Oakhurst"sv,    "Pinecrest"sv, "Quarry"sv,    "Redfield"sv,
};
constexpr std::array kMascots = {
    "Ravens"sv, "Otters"sv, "Falcons"sv, "Wolves"sv,  "Badgers"sv,  "Herons"sv, "Stags"sv,
    "Lynx"sv,   "Comets"sv, "Pilots"sv,  "Miners"sv,  "Rams"sv,     "Hawks"sv,  "Foxes"sv,
    "Bears"sv,  "Owls"sv,   "Bison"sv,   "Thunder"sv, "Mariners"sv, "Colts"sv,
};
constexpr std::array kFirstNames = {
    "Adam"sv,  "Ben"sv,   "Carl"sv, "Dale"sv, "Eli"sv,  "Finn"sv,  "Gus"sv,  "Hank"sv,
    "Ivan"sv,  "Jack"sv,  "Kurt"sv, "Leon"sv, "Mark"sv, "Nate"sv,  "Owen"sv, "Paul"sv,
    "Quinn"sv, "Reed"sv,  "Sam"sv,  "Troy"sv, "Uri"sv,  "Vince"sv, "Wade"sv, "Zeke"sv,
    "Alan"sv,  "Brock"sv, "Cody"sv, "Drew"sv, "Evan"sv, "Gabe"sv,  "Jon"sv,  "Luke"sv,
};
constexpr std::array kLastNames = {
    "Abbott"sv,  "Barnes"sv,   "Carter"sv, "Dalton"sv, "Ellis"sv,    "Fowler"sv, "Grant"sv,
    "Hayes"sv,   "Irving"sv,   "Jensen"sv, "Keller"sv, "Lawson"sv,   "Morgan"sv, "Nolan"sv,
    "Osborne"sv, "Parker"sv,   "Quincy"sv, "Ramsey"sv, "Sutton"sv,   "Turner"sv, "Underwood"sv,
    "Vaughn"sv,  "Walsh"sv,    "Young"sv,  "Archer"sv, "Bishop"sv,   "Colby"sv,  "Dawson"sv,
    "Emery"sv,   "Fletcher"sv, "Garner"sv, "Holt"sv,   "Kendall"sv,  "Lowry"sv,  "Mercer"sv,
    "Pruitt"sv,  "Reyes"sv,    "Shaw"sv,   "Tate"sv,   "Whitaker"sv,
};

// Positions of a full roster, with the uniform number range each is drawn from.
struct RosterSlot {
    std::string_view position;
    int count;
    int lowNumber;
    int highNumber;
};

constexpr std::array kRoster = {
    RosterSlot{"QB", 3, 1, 19},  RosterSlot{"RB", 4, 20, 49}, RosterSlot{"FB", 1, 30, 49},
    RosterSlot{"WR", 6, 80, 89}, RosterSlot{"TE", 3, 80, 89}, RosterSlot{"C", 2, 50, 79},
    RosterSlot{"G", 3, 50, 79},  RosterSlot{"T", 3, 50, 79},  RosterSlot{"OL", 1, 50, 79},
    RosterSlot{"K", 1, 1, 19},   RosterSlot{"P", 1, 1, 19},   RosterSlot{"DE", 3, 90, 99},
    RosterSlot{"DT", 3, 90, 99}, RosterSlot{"DL", 2, 60, 79}, RosterSlot{"LB", 6, 50, 59},
    RosterSlot{"CB", 5, 20, 49}, RosterSlot{"S", 1, 20, 49},  RosterSlot{"FS", 2, 20, 49},
    RosterSlot{"SS", 2, 20, 49},
};

// A number not yet worn; ranges overlap, so fall back to any free number.
int FreeNumber(const RosterSlot& slot, std::set<int>& taken, Prng& random) {
    for (int tries = 0; tries < 40; ++tries) {
        const int n = random.Between(slot.lowNumber, slot.highNumber);
        if (taken.insert(n).second) {
            return n;
        }
    }
    for (int n = 0; n <= 99; ++n) {
        if (taken.insert(n).second) {
            return n;
        }
    }
    return 0;  // not reached: a roster has far fewer than 100 players
}

std::string FreeName(std::set<std::string>& taken, Prng& random) {
    for (;;) {
        std::string name(kFirstNames[random.Below(kFirstNames.size())]);
        name += ' ';
        name += kLastNames[random.Below(kLastNames.size())];
        if (taken.insert(name).second) {
            return name;
        }
    }
}

std::string TeamName(int index) {
    const int places = static_cast<int>(kPlaces.size());
    const int mascots = static_cast<int>(kMascots.size());
    std::string name(kPlaces[index % places]);
    name += ' ';
    name += kMascots[(index / places + index) % mascots];
    if (index >= places * mascots) {
        name += ' ' + std::to_string(index / (places * mascots) + 1);
    }
    return name.substr(0, 24);
}

// The first player of a position in the roster text.
std::string FirstOf(std::string_view text, std::string_view position) {
    const std::string needle = "," + std::string(position) + ",";
    const std::size_t at = text.find(needle);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    return std::string(text.substr(lineStart, at - lineStart));
}

}  // namespace

std::string GenerateTeamText(int index, Prng& random) {
    std::set<std::string> names;
    std::string text = TeamName(index) + '\n';
    text += "Coach " + FreeName(names, random) + '\n';
    text += "Asst " + FreeName(names, random) + '\n';
    std::set<int> numbers;
    for (const RosterSlot& slot : kRoster) {
        for (int i = 0; i < slot.count; ++i) {
            text += FreeName(names, random);
            text += ',';
            text += slot.position;
            text += ',';
            text += std::to_string(FreeNumber(slot, numbers, random));
            text += '\n';
        }
    }
    return text;
}

TeamImportResult GenerateTeam(int index, Prng& random) {
    const std::string text = GenerateTeamText(index, random);
    TeamImportResult result = ImportTeamText(text);
    if (result.ok) {
        Team& team = result.team;
        team.starterQuarterback.Set(FirstOf(text, "QB"));
        team.starterKicker.Set(FirstOf(text, "K"));
        team.starterFieldGoalKicker.Set(FirstOf(text, "K"));
        team.starterPunter.Set(FirstOf(text, "P"));
    }
    return result;
}

}  // namespace tally
