// tallyfold-cli dump FILE: every field of a game (.gam) or team (.tem) file as JSON.
#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "command.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "game_input.h"
#include "json_records.h"

namespace tally::cli {
namespace {

std::string LowerExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string Text(const nlohmann::ordered_json& json) {
    // Names in old files may not be UTF-8; show such bytes as replacement characters.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Print(std::ostream& out, const nlohmann::ordered_json& json) {
    out << Text(json) << '\n';
}

// The whole game as Print would write it, but the plays written one at a time,
// so that a game of a million plays needs no document of them all in memory.
void PrintGame(std::ostream& out, const Game& game) {
    const std::string around = Text(GameJsonWithoutPlays(game));
    constexpr std::string_view kEmptyPlays = "\"plays\": []";  // keys are never escaped text
    const std::size_t at = around.find(kEmptyPlays);
    if (game.plays.empty() || at == std::string::npos) {
        out << around << '\n';
        return;
    }
    out << std::string_view(around).substr(0, at + kEmptyPlays.size() - 1) << '\n';
    for (std::size_t i = 0; i < game.plays.size(); ++i) {
        // Each play two levels deep: every line of it indented by four more spaces.
        std::string play = "    " + Text(ToJson(game.plays[i]));
        for (std::size_t nl = play.find('\n'); nl != std::string::npos;
             nl = play.find('\n', nl + 5)) {
            play.insert(nl + 1, "    ");
        }
        out << play << (i + 1 < game.plays.size() ? ",\n" : "\n");
    }
    out << "  ]" << std::string_view(around).substr(at + kEmptyPlays.size()) << '\n';
}

int RunDump(CommandContext& ctx, const std::string& path) {
    const std::string ext = LowerExtension(path);
    if (ext == ".gam") {
        const std::optional<Game> game = LoadGameOrSaySo(ctx, path);
        if (!game) {
            return kExitRefused;
        }
        PrintGame(ctx.out, *game);
        return kExitOk;
    }
    if (ext == ".tem") {
        Team team;
        if (FileResult r = LoadTeamFile(team, path); !r) {
            ctx.err << "Can't load team " << path << ": " << r.reason << '\n';
            return kExitRefused;
        }
        Print(ctx.out, ToJson(team));
        return kExitOk;
    }
    throw UsageError(path + " is neither a game file (.gam) nor a team file (.tem)");
}

Runner DefineDump(CLI::App& app) {
    auto path = std::make_shared<std::string>();
    app.add_option("FILE", *path, "a game file (.gam) or a team file (.tem)")->required();
    return [path](CommandContext& ctx) { return RunDump(ctx, *path); };
}

const CommandRegistration registration({
    "dump",
    "print every field of a game or team file as JSON",
    DefineDump,
});

}  // namespace
}  // namespace tally::cli
