// The journal of a game being scored: GAME.gam.journal beside the game file,
// a scorer's log that resumes the game file as last saved and then holds every
// action entered since, each line synced to the disk before the action shows.
//
// Its head is "resume GAME.gam size=N checksum=HEX" and the league line in
// force; a save starts a new journal once the saved file is in place, so the
// head always names the file on disk. Recovery replays the actions onto that
// file, and only that file, through the log's own replay, once. Only whole
// lines count: a line the kill cut short is dropped, and a line that cannot be
// replayed ends the recovery there, keeping every action before it.
//
// The journal file only ever holds whole lines: an append that fails (a full
// disc) is cut back to the last whole line and its lines are kept by the
// writer, in order, for the next append to write before its own.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/log_replay.h"
#include "core/model/file_result.h"
#include "core/model/game_file.h"
#include "core/model/league_options.h"

namespace tally {

// A journal holds no more actions than the largest game file holds plays;
// one holding more is refused before it is parsed.
inline constexpr std::size_t kMaxJournalActions = kMaxGamePlays;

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
    // file as it is on disk now. A symbolic link or anything but a regular
    // file where the journal goes is refused, never written through.
    FileResult Start(const std::filesystem::path& gameFile, const LeagueOptions& options);
    // Writes the lines a failed append kept, then this one, and syncs them;
    // the action is safe once this returns success. On failure the journal is
    // cut back to its last whole line and the lines are kept for the next try.
    FileResult Append(std::string_view line);
    // Lines kept by failed appends, not yet in the journal.
    std::size_t unwritten() const { return unwritten_; }
    // Closes the journal and removes it (Quit Game without saving).
    FileResult Discard();

    bool active() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void Close();

    int fd_ = -1;
    std::filesystem::path path_;
    off_t length_ = 0;     // the journal's length up to its last whole line
    std::string backlog_;  // lines a failed append kept, each with its line break
    std::size_t unwritten_ = 0;
};

// What the journal beside a game file says.
enum class JournalState {
    kNone,         // no journal, or one without actions
    kRecoverable,  // actions entered after the last save, for this very file
    kMismatch,     // it began on another version of the file: never applied
    kUnreadable,   // it cannot be read at all
};

// The game file with the journal's actions replayed onto it, as Edit game
// then opens it. `actions` counts the actions applied; `stopped` says why the
// rest were not ("line N: ..."), when some were not.
struct Recovery {
    ReplayedGame replayed;
    int actions = 0;
    std::optional<std::string> stopped;
};

struct JournalCheck {
    JournalState state = JournalState::kNone;
    int actions = 0;     // actions the scorer entered after the form opened on the file
    std::string reason;  // for a mismatch or an unreadable journal
    // What recovering applies, replayed while inspecting: Yes replays nothing again.
    std::optional<Recovery> recovery;
};

JournalCheck InspectJournal(const std::filesystem::path& gameFile);

// Throws JournalMismatch when the head names another file, a path, or a size
// and checksum other than the file's; LogError when the journal or the file
// cannot be read, or holds more than a game file can.
Recovery RecoverJournal(const std::filesystem::path& gameFile);
// The same for a journal under any name (one set aside, or given to the
// command-line tool) continuing `gameFile`.
Recovery RecoverJournalFile(const std::filesystem::path& journal,
                            const std::filesystem::path& gameFile);

// Renames the journal to GAME.gam.journal.YYYYMMDD-HHMMSS (local time; -2, -3
// ... after it when that name is taken) so that it is kept but never offered
// again; returns the new path or why it failed.
FileResult SetJournalAside(const std::filesystem::path& gameFile,
                           std::filesystem::path* asidePath = nullptr);

// "Recovered N actions; the journal stopped at line M: ..." when a damaged or
// cut-off line ended the recovery, nothing when every action was applied.
std::optional<std::string> StoppedNote(const Recovery& recovery);

// What the scorer is told of a journal that is never applied (a mismatch or
// an unreadable one): why, and where it was set aside or why it could not be.
std::string NotAppliedMessage(const JournalCheck& check, const FileResult& aside,
                              const std::filesystem::path& asidePath);

}  // namespace tally
