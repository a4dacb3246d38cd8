#include "core/model/file_kind.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/model/file_io.h"
#include "core/model/game_file_view.h"
#include "core/model/team.h"
#include "core/model/team_file.h"

namespace tally {

FileKind KindOfBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return FileKind::kEmpty;
    }
    // The game first: a team file never decodes as a game (its first team
    // image would begin inside the game header), but the header and first
    // team of a game can pass for a team image followed by spare bytes. The
    // scan finds a game whole exactly where the decoder does, without
    // decoding its plays (20 MB for the game of a long log).
    GameFileView game;
    if (ScanGameFile(bytes, game)) {
        return FileKind::kGame;
    }
    Team team;
    if (DecodeTeamFile(bytes, team)) {
        return FileKind::kTeam;
    }
    return FileKind::kOther;
}

FileKind KindOfFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
        !std::filesystem::exists(path, ec)) {
        return FileKind::kMissing;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return FileKind::kOther;
    }
    return KindOfBytes(bytes);
}

std::string_view KindName(FileKind kind) {
    switch (kind) {
        case FileKind::kMissing:
            return "no file";
        case FileKind::kEmpty:
            return "an empty file";
        case FileKind::kGame:
            return "a game file";
        case FileKind::kTeam:
            return "a team file";
        case FileKind::kOther:
            break;
    }
    return "neither a game nor a team file";
}

void NameWrongKind(const std::string& path, std::span<const std::uint8_t> bytes, FileKind wanted,
                   FileResult& failed) {
    const FileKind found = KindOfBytes(bytes);
    if (found == wanted || (found != FileKind::kGame && found != FileKind::kTeam)) {
        return;
    }
    failed.reason = path + " is " + std::string(KindName(found)) +
                    (wanted == FileKind::kGame ? ", not a game" : ", not a team");
}

ReplaceVerdict CheckReplaceable(const std::string& path, FileKind writing, bool force) {
    const FileKind found = KindOfFile(path);
    if (found == FileKind::kMissing || found == FileKind::kEmpty || found == writing) {
        return {};
    }
    const bool ours = found == FileKind::kGame || found == FileKind::kTeam;
    const bool writingOurs = writing == FileKind::kGame || writing == FileKind::kTeam;
    if (!ours && (!writingOurs || force)) {
        return {};
    }
    std::string reason = path + " is " + std::string(KindName(found));
    if (ours) {
        reason += writing == FileKind::kOther
                      ? "; no other kind of file replaces it"
                      : "; " + std::string(KindName(writing)) + " never replaces it";
    }
    return {false, !ours, std::move(reason)};
}

}  // namespace tally
