// Replacing a file: what a planted link, the old file's mode and owner, a
// read-only or odd target, a long name, a killed save's leftovers or a save
// in progress do to it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/file_io.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const std::vector<std::uint8_t> kNew = {'n', 'e', 'w', '\n'};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct stat Stat(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Everything in `folder` but the names given: what a save left behind.
std::vector<std::string> Others(const fs::path& folder, std::initializer_list<std::string> known) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            left.push_back(name);
        }
    }
    return left;
}

class UmaskScope {
  public:
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }

  private:
    mode_t old_;
};

// A save in progress: its temporary, locked as the save locks it.
class SaveInProgress {
  public:
    explicit SaveInProgress(const fs::path& temporary)
        : fd_(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)) {
        EXPECT_GE(fd_, 0) << temporary;
        EXPECT_EQ(::write(fd_, "partial", 7), 7);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~SaveInProgress() { ::close(fd_); }

  private:
    int fd_;
};

TEST(ReplaceFile, LinksPlantedAtTheTemporaryNamesAreNeverFollowed) {
    TempDir dir;
    Write(dir.File("victim.txt"), "victim");
    // Every slot is a link to the victim, a hard link to it, or a fifo; then
    // the random names tried first are taken by a link and a save in progress.
    for (std::uint32_t slot = 0; slot < kTemporarySlots; ++slot) {
        const fs::path name = dir.File(TemporaryNameFor("g.gam", slot));
        if (slot % 3 == 0) {
            fs::create_symlink(dir.File("victim.txt"), name);
        } else if (slot % 3 == 1) {
            fs::create_hard_link(dir.File("victim.txt"), name);
        } else {
            ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
        }
    }
    fs::create_symlink(dir.File("victim.txt"), dir.File(TemporaryNameFor("g.gam", 101)));
    const SaveInProgress running(dir.File(TemporaryNameFor("g.gam", 102)));
    const NonceSource collide = [] {
        static const std::uint32_t order[] = {101, 102, 101, 103};
        static std::size_t next = 0;
        return order[std::min<std::size_t>(next++, 3)];
    };

    ASSERT_TRUE(ReplaceFile(dir.File("g.gam"), kNew, collide));
    EXPECT_EQ(Contents(dir.File("g.gam")), "new\n");
    EXPECT_EQ(Contents(dir.File("victim.txt")), "victim");
    EXPECT_EQ(Contents(dir.File(TemporaryNameFor("g.gam", 102))), "partial");
    EXPECT_TRUE(fs::is_symlink(dir.File(TemporaryNameFor("g.gam", 0))));
    EXPECT_TRUE(fs::is_fifo(dir.File(TemporaryNameFor("g.gam", 2))));
    EXPECT_EQ(Contents(dir.File(TemporaryNameFor("g.gam", 1))), "victim");
    EXPECT_FALSE(fs::exists(dir.File(TemporaryNameFor("g.gam", 103))));
}

TEST(ReplaceFile, KeepsTheReplacedFilesMode) {
    const UmaskScope mask(022);
    for (const mode_t mode : {0600, 0640, 0660, 0664, 0604, 0755}) {
        TempDir dir;
        const std::string path = dir.File("g.gam");
        Write(path, "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(ReplaceFile(path, kNew));
        EXPECT_EQ(Stat(path).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Contents(path), "new\n");
    }
}

// Pages a command can write again skip the per-file sync but not the rest of
// a replacement: the old file's mode, no leftovers, a read-only file left be.
TEST(ReplaceRewritableFile, ReplacesAsReplaceFileDoesAndIsSyncedOnceAfter) {
    TempDir dir;
    const std::string path = dir.File("index.html");
    Write(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceRewritableFile(path, kNew));
    EXPECT_EQ(Contents(path), "new\n");
    EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
    EXPECT_TRUE(Others(dir.path(), {"index.html"}).empty());
    EXPECT_TRUE(SyncFileSystem(dir.path().string()));

    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(ReplaceRewritableFile(path, kNew).reason, path + " is read-only");
    const std::string gone = dir.File("gone");
    const FileResult unsynced = SyncFileSystem(gone);
    EXPECT_FALSE(unsynced);
    EXPECT_EQ(unsynced.reason.rfind(gone + ": ", 0), 0u) << unsynced.reason;
}

TEST(ReplaceFile, NewFileGetsWhatTheUmaskAllows) {
    const struct { mode_t mask, mode; } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        const UmaskScope mask(c.mask);
        TempDir dir;
        ASSERT_TRUE(ReplaceFile(dir.File("g.gam"), kNew));
        EXPECT_EQ(Stat(dir.File("g.gam")).st_mode & 07777, c.mode) << std::oct << c.mask;
    }
}

TEST(ReplaceFile, KeepsTheReplacedFilesOwnerWhereAllowed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TempDir dir;
    const std::string path = dir.File("g.gam");
    Write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, kNew));
    const struct stat st = Stat(path);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ReplaceFile, RefusesAReadOnlyFileAndLeavesIt) {
    for (const bool othersFile : {false, true}) {
        TempDir dir;
        const std::string path = dir.File("g.gam");
        Write(path, "old");
        if (othersFile && ::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
        ::chmod(path.c_str(), 0444);
        const FileResult result = ReplaceFile(path, kNew);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.reason, path + " is read-only");
        EXPECT_EQ(Contents(path), "old");
        EXPECT_TRUE(Others(dir.path(), {"g.gam"}).empty());
    }
}

TEST(ReplaceFile, WritesTheFileALinkPointsTo) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
        bool realExists;
    };
    const Case cases[] = {
        {"relative link", {{"g.gam", "../real/g.gam"}}, true},
        {"absolute link", {{"g.gam", "@/real/g.gam"}}, true},
        {"link to a link", {{"g.gam", "hop.gam"}, {"hop.gam", "../real/g.gam"}}, true},
        {"link to a file still to be made", {{"g.gam", "../real/g.gam"}}, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "links");
        fs::create_directory(dir.path() / "real");
        const fs::path real = dir.path() / "real" / "g.gam";
        if (c.realExists) {
            Write(real, "old");
            ::chmod(real.c_str(), 0600);
        }
        for (const auto& [name, to] : c.links) {
            const std::string held = to[0] == '@' ? dir.path().string() + to.substr(1) : to;
            fs::create_symlink(held, dir.path() / "links" / name);
        }
        const fs::path link = dir.path() / "links" / "g.gam";

        ASSERT_TRUE(ReplaceFile(link.string(), kNew)) << c.what;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(Contents(real), "new\n") << c.what;
        if (c.realExists) {
            EXPECT_EQ(Stat(real).st_mode & 07777, 0600u) << c.what;
        }
        EXPECT_TRUE(Others(dir.path() / "real", {"g.gam"}).empty()) << c.what;
        EXPECT_TRUE(Others(dir.path() / "links", {"g.gam", "hop.gam"}).empty()) << c.what;
    }
}

TEST(ReplaceFile, RefusesWhatIsNotARegularFile) {
    TempDir dir;
    const fs::path fifo = dir.path() / "fifo", folder = dir.path() / "folder",
                   socket = dir.path() / "socket", device = dir.path() / "device";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<fs::path> targets = {fifo, folder, socket};
    // A device node can be made only with the right to; /dev/full's numbers.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        targets.push_back(device);
    }
    for (const fs::path& target : targets) {
        const mode_t type = Stat(target).st_mode & S_IFMT;
        const FileResult result = ReplaceFile(target.string(), kNew);
        EXPECT_FALSE(result) << target;
        EXPECT_EQ(result.reason, target.string() + ": not a regular file");
        EXPECT_EQ(Stat(target).st_mode & S_IFMT, type) << target;
    }
    ::close(listener);
    EXPECT_TRUE(Others(dir.path(), {"fifo", "folder", "socket", "device"}).empty());
}

TEST(ReplaceFile, SavesUnderTheLongestNamesAFolderTakes) {
    for (const std::size_t length : {245u, 250u, 255u}) {
        TempDir dir;
        const std::string name = std::string(length - 4, 'g') + ".gam";
        ASSERT_TRUE(ReplaceFile(dir.File(name), kNew)) << length;
        ASSERT_TRUE(ReplaceFile(dir.File(name), kNew)) << length;
        EXPECT_EQ(Contents(dir.File(name)), "new\n");
        EXPECT_TRUE(Others(dir.path(), {name}).empty());
    }
}

TEST(ReplaceFile, TakesOverWhatAKilledSaveLeftAndNothingElse) {
    TempDir dir;
    const std::string left = TemporaryNameFor("g.gam", 0);     // a killed save's
    const std::string running = TemporaryNameFor("g.gam", 1);  // a save still running
    const std::string otherTarget = TemporaryNameFor("h.gam", 0);
    const std::string notOurs = "g.gam.123456.tmp";
    for (const std::string& name : {left, otherTarget, notOurs}) {
        Write(dir.File(name), "left by a killed save, longer than what is saved");
    }
    const SaveInProgress inProgress(dir.File(running));

    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(ReplaceFile(dir.File("g.gam"), kNew)) << save;
        EXPECT_EQ(Contents(dir.File("g.gam")), "new\n") << save;
        // The killed save's slot is taken over, the running save's is left alone.
        EXPECT_EQ(Others(dir.path(), {"g.gam", running, otherTarget, notOurs}),
                  std::vector<std::string>{})
            << save;
        EXPECT_EQ(Contents(dir.File(running)), "partial") << save;
    }
}

TEST(ReplaceFile, StreamsItsBytesAndKeepsTheOldFileWhenTheyCannotBeMade) {
    TempDir dir;
    const std::string path = dir.File("g.gam");
    Write(path, "old");
    const std::function<bool(ByteSink&)> gaveUp = [](ByteSink& sink) {
        const std::uint8_t part[] = {'p', 'a', 'r', 't'};
        sink.Write(part);
        return false;
    };
    EXPECT_FALSE(ReplaceFile(path, gaveUp));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_TRUE(Others(dir.path(), {"g.gam"}).empty());

    // Pieces of every size, written through a writer that hands on a piece at a time.
    std::string expected;
    ASSERT_TRUE(ReplaceFile(path, [&expected](ByteSink& sink) {
        ByteWriter out(sink, 7);
        for (int i = 0; i < 40; ++i) {
            const std::vector<std::uint8_t> piece(static_cast<std::size_t>(i), 'a' + i % 26);
            out.Bytes(piece);
            expected.append(piece.begin(), piece.end());
        }
        out.I32(0x64636261);
        expected += "abcd";
        return out.Flush();
    }));
    EXPECT_EQ(Contents(path), expected);
}

}  // namespace
}  // namespace tally
