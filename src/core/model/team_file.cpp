#include "core/model/team_file.h"

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/versioned_block.h"

namespace tally {

namespace {

void EncodeRosterBlock(ByteWriter& out, const Roster& roster) {
    WriteBlockHead(out, roster.playerCount());
    for (const Player& p : roster.players()) {
        EncodePlayer(out, p);
    }
}

FileResult DecodeRosterBlock(ByteReader& in, Roster& roster) {
    BlockHead head;
    if (FileResult r = ReadBlockHead(in, "roster block", head); !r) {
        return r;
    }
    const bool old = head.version == kOldVersion;
    return ReadRecords(in, head, old ? Player::kOldRecordSize : Player::kRecordSize, "roster block",
                       old ? DecodeOldPlayer : DecodePlayer, roster.players());
}

}  // namespace

void EncodeTeamImage(ByteWriter& out, const Team& team) {
    out.Text(PathText(team.path));
    out.Text(team.name);
    out.Text(team.coach);
    out.Text(team.assistant);
    out.Text(team.logoPath);
    out.I32(team.reserved1);
    out.I32(team.reserved2);
    out.Text(team.starterQuarterback);
    out.Text(team.starterKicker);
    out.Text(team.starterFieldGoalKicker);
    out.Text(team.starterPunter);
    EncodeRosterBlock(out, team);
}

FileResult DecodeTeamImage(ByteReader& in, Team& team) {
    if (!in.Has(kTeamImageFixedSize)) {
        in.Skip(in.remaining());
        return FileResult::Fail(FileStatus::kDamaged, std::string(kEndsInTeamNames));
    }
    in.Skip(kTeamImageNameOffset);  // where the file was when written; not used
    in.Text(team.name);
    in.Text(team.coach);
    in.Text(team.assistant);
    in.Text(team.logoPath);
    team.reserved1 = in.I32();
    team.reserved2 = in.I32();
    in.Text(team.starterQuarterback);
    in.Text(team.starterKicker);
    in.Text(team.starterFieldGoalKicker);
    in.Text(team.starterPunter);
    return DecodeRosterBlock(in, team);
}

std::vector<std::uint8_t> EncodeTeamFile(const Team& team) {
    ByteWriter out;
    out.Reserve(kTeamImageFixedSize + 12 + Player::kRecordSize * team.players().size());
    EncodeTeamImage(out, team);
    return out.Take();
}

FileResult DecodeTeamFile(std::span<const std::uint8_t> bytes, Team& team) {
    ByteReader in(bytes);
    if (FileResult r = DecodeTeamImage(in, team); !r) {
        return r;
    }
    // A team file is one team image: bytes after it are another file's, such
    // as the rest of a game whose header and first team read as a team.
    if (in.remaining() != 0) {
        return FileResult::Fail(FileStatus::kDamaged,
                                std::to_string(in.remaining()) + " bytes follow the roster");
    }
    return FileResult::Ok();
}

FileResult LoadTeamFile(Team& team, const std::string& path) {
    team.path = path;
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(path, bytes); !r) {
        return r;
    }
    FileResult decoded = DecodeTeamFile(bytes, team);
    if (!decoded) {
        NameWrongKind(path, bytes, FileKind::kTeam, decoded);
    }
    return decoded;
}

FileResult SaveTeamFile(const Team& team) {
    return ReplaceFile(team.path, EncodeTeamFile(team));
}

}  // namespace tally
