#include "app/session/live_page_file.h"

#include <cstdint>
#include <span>
#include <utility>

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/reports/live_page.h"

namespace tally::app {

void LivePageFile::Choose(std::optional<std::string> path) {
    path_ = std::move(path);
    failing_ = false;
    refusal_.reset();
    if (path_) {
        if (ReplaceVerdict verdict = CheckReplaceable(*path_, FileKind::kOther); !verdict.allowed) {
            refusal_ = std::move(verdict.reason);
        }
    }
}

std::optional<std::string> LivePageFile::Rewrite(const Game& game, const GameState& state,
                                                 const LeagueOptions& options) {
    if (!path_) {
        return std::nullopt;
    }
    std::string page;
    WriteLivePage(page, game, state, options);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(page.data()), page.size());
    const FileResult written = refusal_ ? FileResult::Fail(FileStatus::kCannotOpen, *refusal_)
                                        : ReplaceFile(*path_, bytes);
    const bool toldAlready = failing_;
    failing_ = !written;
    if (written || toldAlready) {
        return std::nullopt;
    }
    return "The live page could not be written: " + written.reason;
}

}  // namespace tally::app
