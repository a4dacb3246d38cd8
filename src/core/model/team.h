// A team as a team file holds it: names, logo, the four starters and the roster.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/fixed_text.h"
#include "core/model/roster.h"

namespace tally {

struct Team : Roster {
    static constexpr const char* kNoFilePath = "*.tem";
    static constexpr const char* kDefaultLogo = "default.bmp";

    // Where the team file lives; the file's own copy of it is never read back.
    std::string path = kNoFilePath;
    NameText name;
    NameText coach;
    NameText assistant;
    PathText logoPath{kDefaultLogo};
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    NameText starterQuarterback;
    NameText starterKicker;
    NameText starterFieldGoalKicker;
    NameText starterPunter;

    friend bool operator==(const Team&, const Team&) = default;
};

}  // namespace tally
