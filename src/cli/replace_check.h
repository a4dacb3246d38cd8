// The one line a command prints when the file it would write over is not its
// own kind: a game or team file is never replaced by another kind, and a game
// or team writer takes an unrecognised file only with --force.
#pragma once

#include <ostream>
#include <string>

#include "command.h"
#include "core/model/file_kind.h"

namespace tally::cli {

// True when `path` may be written; otherwise says why on ctx.err.
inline bool MayReplace(CommandContext& ctx, const std::string& command, const std::string& path,
                       FileKind writing, bool force = false) {
    const ReplaceVerdict verdict = CheckReplaceable(path, writing, force);
    if (!verdict.allowed) {
        ctx.err << command << ": " << verdict.reason
                << (verdict.forceAllows ? "; give --force to replace it" : "") << '\n';
    }
    return verdict.allowed;
}

}  // namespace tally::cli
