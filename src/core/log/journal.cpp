#include "core/log/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// The journal's text up to its last line break (a line the writer had not
// finished is not an action), read from the name itself: a link or anything
// but a regular file there is never read as a journal.
std::string ReadWholeLines(const std::filesystem::path& journal) {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw LogError(1, errno == ELOOP ? journal.string() + " is a symbolic link, not a journal"
                                         : Errno(journal.string()));
    }
    struct stat st {};
    std::string text;
    std::string fault;
    if (::fstat(fd, &st) != 0) {
        fault = Errno(journal.string());
    } else if (!S_ISREG(st.st_mode)) {
        fault = journal.string() + " is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        fault = journal.string() + ": file is too large";
    } else {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                fault = Errno(journal.string());
                break;
            }
            if (n == 0)
                break;  // shrunk since it was measured
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (!fault.empty())
        throw LogError(1, fault);
    const std::size_t end = text.rfind('\n');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The journal's lines parsed one at a time: a line that does not parse ends
// the actions there (noted in `stopped`), but a fault in the head ends all.
ScorersLog ParseJournal(std::string_view text, std::optional<std::string>& stopped) {
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >
        kMaxJournalActions + 2) {
        throw LogError(1, "the journal holds more than " + std::to_string(kMaxJournalActions) +
                              " actions, more than the largest game file holds plays");
    }
    ScorersLogReader reader;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // The head is the resume line and the league line; the rest are actions.
        if (number == 1 && TokenizeLogLine(line, 1).verb != "resume")
            throw LogError(1, "the journal does not begin by naming the game file it continues");
        try {
            reader.Add(line);
        } catch (const LogError& e) {
            if (number <= 2)
                throw;
            stopped = e.what();
            break;
        }
    }
    if (number == 0)
        throw LogError(1, "the journal is empty");
    return std::move(reader).Finish();
}

}  // namespace

std::filesystem::path JournalPath(const std::filesystem::path& gameFile) {
    std::filesystem::path journal = gameFile;
    journal += ".journal";
    return journal;
}

JournalWriter::JournalWriter(JournalWriter&& other) noexcept {
    *this = std::move(other);
}

JournalWriter& JournalWriter::operator=(JournalWriter&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        length_ = other.length_;
        backlog_ = std::move(other.backlog_);
        unwritten_ = std::exchange(other.unwritten_, 0);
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
    backlog_.clear();
    unwritten_ = 0;
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(gameFile.string(), bytes); !r)
        return r;
    const GameFileMark mark = MarkOf(bytes);
    const std::string head =
        "resume " + LogValue(gameFile.filename().string()) + " size=" + std::to_string(mark.size) +
        " checksum=" + ChecksumText(mark.checksum) + "\n" + LeagueLogLine(options) + "\n";
    const std::filesystem::path journal = JournalPath(gameFile);
    // The head goes in whole or not at all; the old journal stays until then.
    if (FileResult r = ReplaceUnlinkedFile(
            journal.string(),
            std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()));
        !r) {
        return r;
    }
    fd_ = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0)
        return FileResult::Fail(FileStatus::kCannotOpen, Errno(journal.string()));
    path_ = journal;
    length_ = static_cast<off_t>(head.size());
    return FileResult::Ok();
}

FileResult JournalWriter::Append(std::string_view line) {
    if (fd_ < 0)
        return FileResult::Fail(FileStatus::kWriteFailed, "no journal is open");
    backlog_ += line;
    backlog_ += '\n';
    ++unwritten_;
    // A failed append may have left part of a line: it goes before anything is added.
    if (unwritten_ > 1 && ::ftruncate(fd_, length_) != 0)
        return FileResult::Fail(FileStatus::kWriteFailed, Errno(path_.string()));
    const auto fail = [this] {
        const FileResult failed = FileResult::Fail(FileStatus::kWriteFailed, Errno(path_.string()));
        [[maybe_unused]] const int cut = ::ftruncate(fd_, length_);  // retried by the next append
        return failed;
    };
    std::size_t done = 0;
    while (done < backlog_.size()) {
        const ssize_t n = ::write(fd_, backlog_.data() + done, backlog_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail();
        done += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd_) != 0)
        return fail();
    length_ += static_cast<off_t>(backlog_.size());
    backlog_.clear();
    unwritten_ = 0;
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
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(JournalPath(gameFile), ec)))
        return {};
    // What recovery would apply is found by doing it, once: the answer Yes
    // takes the replayed game from here.
    JournalCheck check;
    try {
        check.recovery = RecoverJournal(gameFile);
        // The first action is the form opening on the file ("start"); only
        // what the scorer entered after it is worth recovering.
        check.actions = std::max(0, check.recovery->actions - 1);
    } catch (const JournalMismatch& e) {
        return {JournalState::kMismatch, 0, e.what(), {}};
    } catch (const LogError& e) {
        return {JournalState::kUnreadable, 0, e.what(), {}};
    }
    check.state = check.actions > 0 ? JournalState::kRecoverable : JournalState::kNone;
    return check;
}

Recovery RecoverJournal(const std::filesystem::path& gameFile) {
    return RecoverJournalFile(JournalPath(gameFile), gameFile);
}

Recovery RecoverJournalFile(const std::filesystem::path& journal,
                            const std::filesystem::path& gameFile) {
    Recovery recovery;
    ScorersLog log = ParseJournal(ReadWholeLines(journal), recovery.stopped);
    const std::string named = log.resume->words.at(0);
    if (named != gameFile.filename().string()) {
        throw JournalMismatch(log.resume->number, "the journal continues " + named + ", not " +
                                                      gameFile.filename().string());
    }
    // Each fault cuts the actions before its line; an entry left open at the
    // cut (the start, a quarter or an insert whose entry never got its OK) then
    // faults in turn and goes too. Every pass drops at least one action.
    while (true) {
        try {
            recovery.replayed = ReplayScorersLog(log, gameFile.parent_path());
            break;
        } catch (const JournalMismatch&) {
            throw;  // another version of the game: nothing of it is applied
        } catch (const LogError& e) {
            if (log.actions.empty() || e.line() < log.actions.front().number)
                throw;  // the head: without it there is no game to resume
            if (!recovery.stopped)
                recovery.stopped = e.what();
            const std::size_t before = log.actions.size();
            while (!log.actions.empty() && log.actions.back().number >= e.line())
                log.actions.pop_back();
            if (log.actions.size() == before)
                log.actions.pop_back();
        }
    }
    if (recovery.replayed.game.plays.size() > kMaxGamePlays) {
        throw LogError(1, "the journal's game would hold " +
                              std::to_string(recovery.replayed.game.plays.size()) +
                              " plays, more than a game file can (" +
                              std::to_string(kMaxGamePlays) + ")");
    }
    recovery.actions = static_cast<int>(log.actions.size());
    return recovery;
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
    // Never over an earlier journal set aside in the same second.
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(to, ec)); ++n) {
        to = from;
        to += std::string(stamp) + "-" + std::to_string(n);
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        return FileResult::Fail(FileStatus::kWriteFailed,
                                "it could not be renamed: " + from.string() + ": " + ec.message());
    }
    if (asidePath != nullptr)
        *asidePath = to;
    return FileResult::Ok();
}

std::optional<std::string> StoppedNote(const Recovery& recovery) {
    if (!recovery.stopped)
        return std::nullopt;
    return "Recovered " + std::to_string(recovery.actions) + " actions; the journal stopped at " +
           *recovery.stopped;
}

std::string NotAppliedMessage(const JournalCheck& check, const FileResult& aside,
                              const std::filesystem::path& asidePath) {
    const std::string what = check.state == JournalState::kMismatch
                                 ? "belongs to another version of its file"
                                 : "cannot be read";
    const std::string where =
        aside ? "it is kept as " + asidePath.string() + "."
              : "it could not be set aside (" + aside.reason + ") and stays where it is.";
    return "The journal of this game " + what + " and was not applied; " + where + "\n" +
           check.reason;
}

}  // namespace tally
