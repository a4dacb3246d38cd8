// The journal of a game being scored: GAME.gam.journal beside the game file,
// a scorer's log that resumes the game file as last saved and then holds every
// action entered since, each line synced to the disk before the action shows.
//
// Its head is "resume GAME.gam size=N checksum=HEX" and the league line in
// force; a save starts a new journal once the saved file is in place, so the
// head always names the file on disk. Recovery replays the actions onto that
// file through the log's own replay. Only whole lines count: a line the kill
// cut short is dropped, and a line that cannot be replayed ends the recovery
// there, keeping every action before it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/log_replay.h"
#include "core/model/file_result.h"
#include "core/model/league_options.h"

namespace tally {

std::filesystem::path JournalPath(const std::filesystem::path& gameFile);

// Appends action lines to a journal; closes it when destroyed.
class JournalWriter {
  public:
    JournalWriter() = default;
    JournalWriter(JournalWriter&& other) noexcept;
    JournalWriter& operator=(JournalWriter&& other) noexcept;
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    ~JournalWriter();

    // Replaces the journal of `gameFile` by a new one whose head names the
    // file as it is on disk now.
    FileResult Start(const std::filesystem::path& gameFile, const LeagueOptions& options);
    // Writes one action line and syncs it; the action is safe once this returns.
    FileResult Append(std::string_view line);
    // Closes the journal and removes it (Quit Game without saving).
    FileResult Discard();

    bool active() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void Close();

    int fd_ = -1;
    std::filesystem::path path_;
};

// What the journal beside a game file says.
enum class JournalState {
    kNone,         // no journal, or one without actions
    kRecoverable,  // actions entered after the last save, for this very file
    kMismatch,     // it began on another version of the file: never applied
    kUnreadable,   // it cannot be read at all
};

struct JournalCheck {
    JournalState state = JournalState::kNone;
    int actions = 0;     // actions the scorer entered after the form opened on the file
    std::string reason;  // for a mismatch or an unreadable journal
};

JournalCheck InspectJournal(const std::filesystem::path& gameFile);

// The game file with the journal's actions replayed onto it, as Edit game
// then opens it. `actions` counts the actions applied; `stopped` says why the
// rest were not ("line N: ..."), when some were not.
struct Recovery {
    ReplayedGame replayed;
    int actions = 0;
    std::optional<std::string> stopped;
};

// Throws LogError when the head does not match the game file or the file
// cannot be read.
Recovery RecoverJournal(const std::filesystem::path& gameFile);

// Renames the journal to GAME.gam.journal.YYYYMMDD-HHMMSS (local time) so that
// it is kept but never offered again; returns the new path or why it failed.
FileResult SetJournalAside(const std::filesystem::path& gameFile,
                           std::filesystem::path* asidePath = nullptr);

}  // namespace tally
