#include "core/log/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/log/game_file_mark.h"
#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/model/file_io.h"

namespace tally {

namespace {

std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The journal's text up to its last line break: a line the writer had not
// finished is not an action.
std::optional<std::string> ReadWholeLines(const std::filesystem::path& journal,
                                          std::string& reason) {
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(journal.string(), bytes); !r) {
        reason = r.reason;
        return std::nullopt;
    }
    std::string text(bytes.begin(), bytes.end());
    const std::size_t end = text.rfind('\n');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Drops the lines from `line` (1-based) on.
std::string LinesBefore(const std::string& text, int line) {
    std::size_t at = 0;
    for (int n = 1; n < line && at != std::string::npos; ++n) {
        at = text.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    return text.substr(0, at == std::string::npos ? text.size() : at);
}

}  // namespace

std::filesystem::path JournalPath(const std::filesystem::path& gameFile) {
    std::filesystem::path journal = gameFile;
    journal += ".journal";
    return journal;
}

JournalWriter::JournalWriter(JournalWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

JournalWriter& JournalWriter::operator=(JournalWriter&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

JournalWriter::~JournalWriter() {
    Close();
}

void JournalWriter::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

FileResult JournalWriter::Start(const std::filesystem::path& gameFile,
                                const LeagueOptions& options) {
    Close();
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(gameFile.string(), bytes); !r)
        return r;
    const GameFileMark mark = MarkOf(bytes);
    const std::string head =
        "resume " + LogValue(gameFile.filename().string()) + " size=" + std::to_string(mark.size) +
        " checksum=" + ChecksumText(mark.checksum) + "\n" + LeagueLogLine(options) + "\n";
    const std::filesystem::path journal = JournalPath(gameFile);
    // The head goes in whole or not at all; the old journal stays until then.
    if (FileResult r =
            ReplaceFile(journal.string(),
                        std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()));
        !r) {
        return r;
    }
    fd_ = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0)
        return FileResult::Fail(FileStatus::kCannotOpen, Errno(journal.string()));
    path_ = journal;
    return FileResult::Ok();
}

FileResult JournalWriter::Append(std::string_view line) {
    if (fd_ < 0)
        return FileResult::Fail(FileStatus::kWriteFailed, "no journal is open");
    std::string text(line);
    text += '\n';
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::Fail(FileStatus::kWriteFailed, Errno(path_.string()));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd_) != 0)
        return FileResult::Fail(FileStatus::kWriteFailed, Errno(path_.string()));
    return FileResult::Ok();
}

FileResult JournalWriter::Discard() {
    Close();
    if (path_.empty())
        return FileResult::Ok();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    if (ec) {
        return FileResult::Fail(FileStatus::kWriteFailed, path_.string() + ": " + ec.message());
    }
    path_.clear();
    return FileResult::Ok();
}

JournalCheck InspectJournal(const std::filesystem::path& gameFile) {
    const std::filesystem::path journal = JournalPath(gameFile);
    std::error_code ec;
    if (!std::filesystem::exists(journal, ec))
        return {};
    // What recovery would apply is found by doing it: no rule of the replay twice.
    JournalCheck check;
    try {
        const Recovery recovery = RecoverJournal(gameFile);
        // The first action is the form opening on the file ("start"); only
        // what the scorer entered after it is worth recovering.
        check.actions = std::max(0, recovery.actions - 1);
    } catch (const JournalMismatch& e) {
        return {JournalState::kMismatch, 0, e.what()};
    } catch (const LogError& e) {
        return {JournalState::kUnreadable, 0, e.what()};
    }
    check.state = check.actions > 0 ? JournalState::kRecoverable : JournalState::kNone;
    return check;
}

Recovery RecoverJournal(const std::filesystem::path& gameFile) {
    std::string reason;
    std::optional<std::string> text = ReadWholeLines(JournalPath(gameFile), reason);
    if (!text)
        throw LogError(1, reason);
    Recovery recovery;
    // Each fault cuts the journal before its line; an entry left open at the
    // cut (the start, a quarter or an insert whose entry never got its OK) then
    // faults in turn and goes too, so the loop ends on a prefix that replays.
    while (true) {
        try {
            const ScorersLog log = ParseScorersLog(*text);
            if (!log.resume)
                throw LogError(1, "the journal does not name the game file it continues");
            recovery.replayed = ReplayScorersLog(log, gameFile.parent_path());
            recovery.actions = static_cast<int>(log.actions.size());
            return recovery;
        } catch (const JournalMismatch&) {
            throw;  // another version of the game: nothing of it is applied
        } catch (const LogError& e) {
            // The head is never cut away: without it there is no game to resume.
            if (e.line() <= 2)
                throw;
            if (!recovery.stopped)
                recovery.stopped = e.what();
            *text = LinesBefore(*text, e.line());
        }
    }
}

FileResult SetJournalAside(const std::filesystem::path& gameFile,
                           std::filesystem::path* asidePath) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".%Y%m%d-%H%M%S", &local);
    const std::filesystem::path from = JournalPath(gameFile);
    std::filesystem::path to = from;
    to += stamp;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        return FileResult::Fail(FileStatus::kWriteFailed, from.string() + ": " + ec.message());
    if (asidePath != nullptr)
        *asidePath = to;
    return FileResult::Ok();
}

}  // namespace tally
