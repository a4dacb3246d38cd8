#include "core/log/log_setup.h"

#include "core/entry/number_text.h"
#include "core/log/game_file_mark.h"
#include "core/log/log_error.h"
#include "core/model/file_io.h"
#include "core/model/format.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"

namespace tally {

namespace {

// "A<sep>B<sep>C" into its numbers; the grammar has checked the digits.
std::vector<std::int32_t> Groups(const std::string& text, char sep) {
    std::vector<std::int32_t> out;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(sep, begin);
        out.push_back(ReadDecimal(std::string_view(text).substr(begin, end - begin)));
        if (end == std::string::npos)
            return out;
        begin = end + 1;
    }
}

void LoadTeam(const LogLine& line, const std::filesystem::path& folder, Team& team) {
    const std::filesystem::path file = folder / line.words.at(0);
    Team loaded;
    if (FileResult r = LoadTeamFile(loaded, file.string()); !r) {
        throw LogError(line.number, "cannot read team file " + file.string() + ": " + r.reason);
    }
    // The game file keeps the team file's name as the log writes it, so that
    // the game recorded does not depend on the folder it was replayed in.
    loaded.path = line.words.at(0);
    team = std::move(loaded);
}

// The saved game a journal continues, refused when the file is not the one
// the journal began on.
Game ResumedGame(const LogLine& line, const std::filesystem::path& folder) {
    const std::string& name = line.words.at(0);
    // A journal continues a file beside it, known by its size and checksum;
    // anything less could apply its actions to some other game.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        throw JournalMismatch(line.number, "resume names \"" + name +
                                               "\", not a game file in the journal's own folder");
    }
    if (!line.Value("size") || !line.Value("checksum")) {
        throw JournalMismatch(line.number,
                              "resume names no size= and checksum= of the game file it continues");
    }
    const std::filesystem::path file = folder / name;
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(file.string(), bytes); !r) {
        throw LogError(line.number, "cannot read game file " + file.string() + ": " + r.reason);
    }
    const GameFileMark mark = MarkOf(bytes);
    const auto size = line.Value("size");
    const auto checksum = line.Value("checksum");
    if (*size != std::to_string(mark.size) || *checksum != ChecksumText(mark.checksum)) {
        throw JournalMismatch(line.number, file.string() +
                                               " is not the game file this journal began on "
                                               "(it was saved or replaced since)");
    }
    Game game;
    game.path = file.string();
    if (FileResult r = DecodeGame(bytes, game); !r) {
        throw LogError(line.number, "game file " + file.string() + " is damaged: " + r.reason);
    }
    return game;
}

}  // namespace

Game SetUpLoggedGame(const ScorersLog& log, const std::filesystem::path& folder) {
    if (log.resume)
        return ResumedGame(*log.resume, folder);
    GameDate date;
    if (log.game) {
        if (auto v = log.game->Value("date")) {
            const std::vector<std::int32_t> mdy = Groups(*v, '/');
            if (mdy[0] < 1 || mdy[0] > 12 || mdy[1] < 1 || mdy[1] > 31) {
                throw LogError(log.game->number, "date=" + *v + " is not a day of the year");
            }
            date.month = static_cast<std::uint8_t>(mdy[0]);
            date.day = static_cast<std::uint8_t>(mdy[1]);
            date.year = mdy[2];
        }
    }
    if (date.year == 0) {
        // The replay must not depend on the day it runs.
        throw LogError(log.game ? log.game->number : 1, "the game line names no date=M/D/YYYY");
    }
    Game game = Game::New(date);
    GameHeader& h = game.header;
    if (auto v = log.game->Value("time")) {
        const std::vector<std::int32_t> hm = Groups(*v, ':');
        if (hm[0] > 23 || hm[1] > 59) {
            throw LogError(log.game->number, "time=" + *v + " is not a time of day");
        }
        h.hour = hm[0];
        h.minute = hm[1];
    }
    if (auto v = log.game->Value("field"))
        h.site.Set(*v);
    if (auto v = log.game->Value("season"))
        h.season = ReadDecimal(*v);
    if (log.officials) {
        const std::pair<const char*, NameText*> officials[] = {
            {"referee", &h.referee},
            {"umpire", &h.umpire},
            {"head-linesman", &h.headLinesman},
            {"line-judge", &h.lineJudge},
            {"field-judge", &h.fieldJudge},
            {"side-judge", &h.sideJudge},
            {"back-judge", &h.backJudge},
        };
        for (const auto& [key, field] : officials) {
            if (auto v = log.officials->Value(key))
                field->Set(*v);
        }
    }
    LoadTeam(log.home, folder, game.home);
    LoadTeam(log.visitor, folder, game.visitor);
    h.homeName = game.home.name;
    h.visitorName = game.visitor.name;
    game.isNew = 1;  // as stored by the game setup's Start Game
    return game;
}

LeagueOptions LoggedLeagueOptions(const ScorersLog& log) {
    LeagueOptions options;
    if (!log.league)
        return options;
    const LogLine& line = *log.league;
    if (auto v = line.Value("indoor"))
        options.indoorField = *v == "yes";
    // The rule set fills its options first; the keys after it change them one by one.
    if (auto v = line.Value("rules"))
        options.ApplyRuleSet(RuleSetFromWord(*v).value_or(RuleSet::kClassic));
    const auto number = [&](const char* key, int& field, int low, int high) {
        if (auto v = line.Value(key)) {
            const int n = ReadDecimal(*v);
            if (n < low || n > high) {
                throw LogError(line.number, std::string(key) + "=" + *v + " is out of range " +
                                                std::to_string(low) + " to " +
                                                std::to_string(high));
            }
            field = n;
        }
    };
    number("time-outs", options.timeOutsPerHalf, 0, 99);
    number("minutes", options.minutesPerQuarter, 1, 99);
    number("kick-off", options.kickOffFrom, 0, options.halfLength());
    number("safety-kick", options.safetyKickFrom, 0, options.halfLength());
    if (auto v = line.Value("touch-back")) {
        const int n = ReadDecimal(*v);
        if (!LeagueOptions::IsTouchBackChoice(n)) {
            throw LogError(line.number, "touch-back=" + *v + " is not one of 20, 25, 30, 35");
        }
        options.kickOffTouchBackTo = n;
    }
    number("try", options.tryFrom, 1, options.halfLength());
    if (auto v = line.Value("first-downs")) {
        options.firstDownFouls = FoulSet::FromText(*v).value_or(options.firstDownFouls);
    }
    if (auto v = line.Value("overtime"))
        options.overtimeStart = OvertimeStartFromWord(*v).value_or(options.overtimeStart);
    number("overtime-from", options.overtimeFrom, 1, options.halfLength());
    return options;
}

std::string LeagueLogLine(const LeagueOptions& options) {
    return Format(
        "league rules=%s indoor=%s time-outs=%d minutes=%d kick-off=%d safety-kick=%d "
        "touch-back=%d try=%d first-downs=%s overtime=%s overtime-from=%d",
        std::string(RuleSetWord(options.ruleSet)).c_str(), options.indoorField ? "yes" : "no",
        options.timeOutsPerHalf, options.minutesPerQuarter, options.kickOffFrom,
        options.safetyKickFrom, options.kickOffTouchBackTo, options.tryFrom,
        options.firstDownFouls.Text().c_str(),
        std::string(OvertimeStartWord(options.overtimeStart)).c_str(), options.overtimeFrom);
}

}  // namespace tally
