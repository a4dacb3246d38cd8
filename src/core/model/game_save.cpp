#include "core/model/game_save.h"

#include "core/model/file_kind.h"
#include "core/model/game_file.h"

namespace tally {

std::optional<Refusal> SaveGameFile(const Game& game, const std::string& path,
                                    std::string_view title) {
    const auto refusal = [&](const std::string& reason) {
        return Refusal{"The game file could not be written: " + reason, std::string(title)};
    };
    if (const ReplaceVerdict verdict = CheckReplaceable(path, FileKind::kGame); !verdict.allowed) {
        return refusal(verdict.reason);
    }
    Game copy = game;  // Save stores the path in the game it writes
    if (const FileResult r = Save(copy, path); !r) {
        return refusal(r.reason);
    }
    return std::nullopt;
}

}  // namespace tally
