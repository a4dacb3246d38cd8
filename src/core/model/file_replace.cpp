// Replacing a file so that a kill, a crash or a full disc never leaves it half
// written, and so that nothing planted in its folder can redirect the write.
//
// The bytes go to a temporary created exclusively (never through a link) in
// the folder of the file really written -- the end of any chain of symbolic
// links -- readable by us alone until complete. It is synced, given the old
// file's mode and owner, renamed over the file, and the folder is synced so
// that the rename survives a power cut.
//
// Design note: a target's temporaries take one of a few names (slots), and a
// save holds an exclusive lock on its temporary until it is renamed. A slot
// whose file nobody locks was left by a killed save, and the next save takes
// it over, so leftovers never pile up and no save lists its folder (which
// would cost as much as the folder is large). Only when every slot is taken
// by a save in progress or by something not ours does a save fall back to a
// random name.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/model/descriptor.h"
#include "core/model/file_io.h"

namespace tally {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the kernel allows before ELOOP
constexpr int kMaxNameTries = 100;

std::string Why(int err) {
    return std::strerror(err);
}

std::string TemporaryPrefixFor(std::string_view targetName) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : targetName) {
        hash = (hash ^ c) * 16777619u;
    }
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, ".tallyfold-%08x-", static_cast<unsigned>(hash));
    return prefix;
}

// Follows symbolic links from `path` to the file a write should reach, which
// need not exist yet (a link may name a file still to be made).
bool ResolveLinks(std::string path, std::string& target, int& err) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            err = ec.value();
            return false;
        }
        path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
    }
    err = ELOOP;
    return false;
}

// The slot's file, if a killed save left it: a regular file of ours, linked
// once, that no save locks, still at the slot's name once locked. It is
// emptied and locked for this save; -1 for a slot in use or not ours.
int TakeOverAbandoned(const fs::path& slot) {
    // O_NONBLOCK: a fifo planted at the name must not hold the save up.
    const int fd = ::open(slot.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid() ||
        held.st_nlink != 1 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::lstat(slot.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
        named.st_ino != held.st_ino || ::ftruncate(fd, 0) != 0 || ::fchmod(fd, 0600) != 0 ||
        ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A new temporary at `name`, locked for this save: -1 with errno EEXIST when
// the name is taken (or another save locked it first), or another errno.
int CreateLocked(const fs::path& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);  // a save that took it for abandoned between the two calls uses it
        errno = EEXIST;
        return -1;
    }
    return fd;
}

// Gives the new file the old one's owner, group and mode bits; a new file
// gets what creating it would have given.
bool TakeOverAttributes(int fd, bool replacing, const struct stat& old) {
    mode_t mode = 0;
    if (replacing) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; a group of ours may still be kept.
            [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    return ::fchmod(fd, mode) == 0;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes to the temporary; after the first failed write it writes nothing and
// keeps that write's errno for the message.
class DescriptorSink final : public ByteSink {
  public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    bool Write(std::span<const std::uint8_t> bytes) override {
        if (ok_ && !WriteAll(fd_, bytes)) {
            ok_ = false;
            errno_ = errno;
        }
        return ok_;
    }
    bool ok() const { return ok_; }
    int error() const { return errno_; }

  private:
    int fd_;
    bool ok_ = true;
    int errno_ = 0;
};

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // the file is already in place: a failure here changes nothing we can undo
        ::close(fd);
    }
}

}  // namespace

std::uint32_t RandomNonce() {
    // One a thread: the live page saves on a thread of its own beside the game's saves.
    thread_local std::random_device device;
    return device();
}

std::string TemporaryNameFor(std::string_view targetName, std::uint32_t nonce) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "%08x.tmp", static_cast<unsigned>(nonce));
    return TemporaryPrefixFor(targetName) + tail;
}

namespace {

FileResult Replace(const std::string& path, const std::function<bool(ByteSink&)>& write,
                   NonceSource nonce, bool followLinks, bool sync = true) {
    const auto fail = [&path](FileStatus status, const std::string& why) {
        return FileResult::Fail(status, path + ": " + why);
    };
    std::string resolved = path;
    int err = 0;
    if (followLinks && !ResolveLinks(path, resolved, err)) {
        return fail(FileStatus::kCannotOpen, Why(err));
    }
    struct stat old {};
    // Without following, the name itself is looked at: the rename below then
    // replaces a link planted after this check rather than writing through it.
    const bool replacing =
        (followLinks ? ::stat(resolved.c_str(), &old) : ::lstat(resolved.c_str(), &old)) == 0;
    if (!replacing && errno != ENOENT) {
        return fail(FileStatus::kCannotOpen, Why(errno));
    }
    if (replacing && S_ISLNK(old.st_mode)) {
        return fail(FileStatus::kCannotOpen, "a symbolic link, never written through");
    }
    if (replacing && !S_ISREG(old.st_mode)) {
        return fail(FileStatus::kCannotOpen, "not a regular file");
    }
    // Root may write anything, so the mode bits decide as they do for editors.
    if (replacing && (::access(resolved.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
        return FileResult::Fail(FileStatus::kWriteFailed, path + " is read-only");
    }

    const fs::path target(resolved);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string targetName = target.filename().string();
    fs::path temporary;
    int fd = -1;
    for (std::uint32_t slot = 0; fd < 0 && slot < kTemporarySlots; ++slot) {
        temporary = folder / TemporaryNameFor(targetName, slot);
        fd = CreateLocked(temporary);
        if (fd < 0 && errno != EEXIST) {
            return fail(FileStatus::kCannotOpen, Why(errno));
        }
        if (fd < 0) {
            fd = TakeOverAbandoned(temporary);
        }
    }
    for (int attempt = 0; fd < 0 && attempt < kMaxNameTries; ++attempt) {
        temporary = folder / TemporaryNameFor(targetName, nonce());
        fd = CreateLocked(temporary);
        if (fd < 0 && errno != EEXIST) {
            return fail(FileStatus::kCannotOpen, Why(errno));
        }
    }
    if (fd < 0) {
        return fail(FileStatus::kCannotOpen, "no free temporary name");
    }
    Descriptor file(fd);
    // The lock must outlast the close that reports a delayed write's error,
    // until the rename: a second descriptor of the same open file keeps it.
    const Descriptor lock(::dup(fd));
    DescriptorSink sink(fd);
    if (lock.get() < 0 || !write(sink) || !sink.ok() || (sync && ::fsync(fd) != 0) ||
        !TakeOverAttributes(fd, replacing, old) || !file.Close() ||
        ::rename(temporary.c_str(), resolved.c_str()) != 0) {
        const int err = sink.ok() ? errno : sink.error();
        ::unlink(temporary.c_str());
        return fail(FileStatus::kWriteFailed, Why(err));
    }
    if (sync) {
        SyncFolder(folder);
    }
    return FileResult::Ok();
}

}  // namespace

FileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                       NonceSource nonce) {
    return Replace(
        path, [bytes](ByteSink& sink) { return sink.Write(bytes); }, nonce, true);
}

FileResult ReplaceFile(const std::string& path, const std::function<bool(ByteSink&)>& write,
                       NonceSource nonce) {
    return Replace(path, write, nonce, true);
}

FileResult ReplaceUnlinkedFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Replace(
        path, [bytes](ByteSink& sink) { return sink.Write(bytes); }, RandomNonce, false);
}

FileResult ReplaceRewritableFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Replace(
        path, [bytes](ByteSink& sink) { return sink.Write(bytes); }, RandomNonce, true, false);
}

FileResult SyncFileSystem(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return FileResult::Fail(FileStatus::kCannotOpen, folder + ": " + Why(errno));
    }
    const Descriptor held(fd);
    if (::syncfs(fd) != 0) {
        return FileResult::Fail(FileStatus::kWriteFailed, folder + ": " + Why(errno));
    }
    return FileResult::Ok();
}

}  // namespace tally
