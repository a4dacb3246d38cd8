// The journal of a game being scored: recovery puts back exactly the actions
// written, refuses a journal of another version of the file, stops at a
// damaged line keeping what came before, and survives being killed at any
// moment (a child process scores half the sample game and is shot); hostile
// journals (links, other files, blank lines, huge ones) are set aside in
// time, and a full disc never leaves a partial line.
#include "core/log/journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/log/log_write_back.h"
#include "core/model/game_file.h"
#include "read_text.h"
#include "temp_dir.h"

extern char** environ;

namespace tally {
namespace {

using testing::ReadText;

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

ScorersLog SampleLog() {
    std::ifstream in(kExamples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    return ParseScorersLog(text.str());
}

// The bytes of a game as saved, but for what a game read back from its file
// (as Edit game and recovery read it) never carries and no reader looks at:
// the "new game" flag and the team files' paths.
std::vector<std::uint8_t> Saved(Game game) {
    game.isNew = 0;
    game.home.path = game.visitor.path = Team::kNoFilePath;
    return EncodeGame(game);
}

// The sample game with its first `actions` actions, as replaying its log gives it.
std::vector<std::uint8_t> SampleAfter(std::size_t actions) {
    ScorersLog log = SampleLog();
    log.actions.resize(actions);
    return Saved(ReplayScorersLog(log, kExamples).game);
}

// Writes each replayed action to a journal, as the scoring form does; `done`
// is told after each line is safe.
class Journaling final : public ReplayObserver {
  public:
    Journaling(JournalWriter& journal, int halfLength, std::function<void(int)> done = {})
        : journal_(journal), halfLength_(halfLength), done_(std::move(done)) {}
    void ActionDone(const LogLine& line, const ReplayedAction& action) override {
        line_ = &line;
        action_ = action;
    }
    void LineDone(const LogLine&, const Scorebook& book, std::optional<std::size_t>) override {
        ASSERT_TRUE(journal_.Append(WriteBackLine(*line_, action_, book.game(), halfLength_)));
        if (done_)
            done_(++lines_);
    }

  private:
    JournalWriter& journal_;
    int halfLength_;
    std::function<void(int)> done_;
    const LogLine* line_ = nullptr;
    ReplayedAction action_;
    int lines_ = 0;
};

// The sample game set up and saved as New game writes it, its journal begun,
// and its first `actions` actions scored into the journal.
std::filesystem::path ScoreIntoJournal(const std::filesystem::path& dir, std::size_t actions,
                                       JournalWriter& journal, std::function<void(int)> done = {}) {
    ScorersLog log = SampleLog();
    const std::filesystem::path file = dir / "g.gam";
    Game game = SetUpLoggedGame(log, kExamples);
    EXPECT_TRUE(Save(game, file.string()));
    const LeagueOptions options = LoggedLeagueOptions(log);
    EXPECT_TRUE(journal.Start(file, options));
    log.actions.resize(actions);
    Journaling observer(journal, options.halfLength(), std::move(done));
    ReplayScorersLog(log, kExamples, &observer);
    return file;
}

void AppendText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::app) << text;
}

TEST(Journal, RecoversExactlyTheActionsWritten) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 40, journal);
    const JournalCheck check = InspectJournal(file);
    EXPECT_EQ(check.state, JournalState::kRecoverable);
    EXPECT_EQ(check.actions, 39);  // the 40 actions but the form's own opening
    const Recovery recovery = RecoverJournal(file);
    EXPECT_EQ(recovery.actions, 40);
    EXPECT_FALSE(recovery.stopped);
    EXPECT_EQ(Saved(recovery.replayed.game), SampleAfter(40));
    EXPECT_EQ(recovery.replayed.game.path, file.string());
}

TEST(Journal, WholeLinesOnlyAndTheFirstDamagedLineEndsRecovery) {
    struct Case {
        const char* name;
        std::string tail;  // appended after the 40 actions
        int actions;       // recovered
        bool stopped;
    };
    const Case cases[] = {
        {"a line the kill cut short", "rush rusher=2", 40, false},
        {"a line that cannot be replayed", "rush rusher=999 yards=3\npass receiver=41\n", 40, true},
        {"an entry opened but never taken", "quarter up\n", 40, true},
        {"no damage at all", "", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        JournalWriter journal;
        const auto file = ScoreIntoJournal(dir.path(), 40, journal);
        AppendText(JournalPath(file), c.tail);
        const Recovery recovery = RecoverJournal(file);
        EXPECT_EQ(recovery.actions, c.actions);
        EXPECT_EQ(recovery.stopped.has_value(), c.stopped);
        if (recovery.stopped) {
            // Head (2 lines) and 40 actions: the fault is on line 43.
            EXPECT_EQ(recovery.stopped->rfind("line 43:", 0), 0u) << *recovery.stopped;
        }
        EXPECT_EQ(Saved(recovery.replayed.game), SampleAfter(40));
    }
}

TEST(Journal, AJournalOfAnotherVersionOfTheFileIsNeverApplied) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 12, journal);
    Game other;
    ASSERT_TRUE(Load(other, file.string()));
    other.header.season += 1;
    ASSERT_TRUE(Save(other, file.string()));
    EXPECT_EQ(InspectJournal(file).state, JournalState::kMismatch);
    EXPECT_THROW(RecoverJournal(file), JournalMismatch);
    std::filesystem::path aside;
    ASSERT_TRUE(SetJournalAside(file, &aside));
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(InspectJournal(file).state, JournalState::kNone);
}

TEST(Journal, ANewJournalAfterASaveAndDiscardRemovesIt) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 12, journal);
    Recovery recovery = RecoverJournal(file);
    ASSERT_TRUE(Save(recovery.replayed.game, file.string()));
    ASSERT_TRUE(journal.Start(file, recovery.replayed.options));
    EXPECT_EQ(InspectJournal(file).state, JournalState::kNone);  // saved: nothing to recover
    // The form opening again on the file just saved is not worth a question.
    ASSERT_TRUE(journal.Append("start"));
    EXPECT_EQ(InspectJournal(file).state, JournalState::kNone);
    ASSERT_TRUE(journal.Discard());
    EXPECT_FALSE(std::filesystem::exists(JournalPath(file)));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A journal whose head names the game file, or what a hostile one names in its
// place; a blank-line journal, a huge one, a link: each is set aside, never
// applied, and found so in time.
TEST(Journal, HostileJournalsAreSetAsideNeverApplied) {
    struct Case {
        const char* name;
        // The journal from the head the writer wrote and the actions after it
        // (start and the kick off).
        std::function<std::string(const std::string& head, const std::string& kickedOff)> journal;
        JournalState state;
        const char* reason;  // a part of the reason given
    };
    const auto actions = [](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += "down up\n";
        return text;
    };
    const auto renamed = [](std::string head, const std::string& name) {
        return head.replace(head.find("g.gam"), 5, name);
    };
    const Case cases[] = {
        {"blank lines alone", [](auto&, auto&) { return std::string("\n\n"); },
         JournalState::kUnreadable, "does not begin by naming the game file"},
        {"the head after a blank line",
         [](auto& head, auto& kickedOff) { return "\n" + head + kickedOff; },
         JournalState::kUnreadable, "does not begin by naming the game file"},
        {"blank lines after the actions",
         [](auto& head, auto& kickedOff) { return head + kickedOff + "\n\n\n"; },
         JournalState::kRecoverable, ""},
        {"another game file's name",
         [&](auto& head, auto& kickedOff) { return renamed(head, "base.gam") + kickedOff; },
         JournalState::kMismatch, "continues base.gam, not g.gam"},
        {"a path to the file",
         [&](auto& head, auto& kickedOff) { return renamed(head, "sub/g.gam") + kickedOff; },
         JournalState::kMismatch, "continues sub/g.gam, not g.gam"},
        {"no size or checksum",
         [](auto& head, auto& kickedOff) {
             return head.substr(0, head.find(" size=")) + head.substr(head.find('\n')) + kickedOff;
         },
         JournalState::kMismatch, "names no size= and checksum="},
        {"more actions than a game file holds plays",
         [&](auto& head, auto&) { return head + "start\n" + actions(kMaxJournalActions); },
         JournalState::kUnreadable, "more than the largest game file holds plays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        JournalWriter journal;
        const auto file = ScoreIntoJournal(dir.path(), 2, journal);
        const std::string begun = ReadText(JournalPath(file));
        const std::string head = begun.substr(0, begun.find("start"));
        // base.gam: the game another journal continues, beside this one.
        std::filesystem::create_directory(dir.path() / "sub");
        std::filesystem::copy_file(file, dir.path() / "base.gam");
        std::filesystem::copy_file(file, dir.path() / "sub" / "g.gam");
        WriteText(JournalPath(file), c.journal(head, begun.substr(head.size())));
        const JournalCheck check = InspectJournal(file);
        EXPECT_EQ(check.state, c.state) << check.reason;
        EXPECT_NE(check.reason.find(c.reason), std::string::npos) << check.reason;
        EXPECT_EQ(check.recovery.has_value(), c.state == JournalState::kRecoverable);
    }
}

TEST(Journal, ALineWithANulIsReportedWhole) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 12, journal);
    AppendText(JournalPath(file), std::string("time-out\0home junk\n", 20));
    const Recovery recovery = RecoverJournal(file);
    EXPECT_EQ(recovery.actions, 12);
    ASSERT_TRUE(recovery.stopped);
    EXPECT_NE(recovery.stopped->find("time-out\\x00home"), std::string::npos) << *recovery.stopped;
}

TEST(Journal, NeverWrittenOrReadThroughALinkOrAnythingButAFile) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& journal,
                           const std::filesystem::path& victim)>
            plant;
        bool victimExists;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const auto& journal, const auto& victim) {
             WriteText(victim, "precious\n");
             std::filesystem::create_symlink(victim, journal);
         },
         true},
        {"a dangling link",
         [](const auto& journal, const auto& victim) {
             std::filesystem::create_symlink(victim, journal);
         },
         false},
        {"a folder",
         [](const auto& journal, const auto&) { std::filesystem::create_directory(journal); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const auto file = dir.path() / "g.gam";
        std::filesystem::copy_file(kExamples / "sample-game.gam", file);
        const auto victim = dir.path() / "victim.txt";
        c.plant(JournalPath(file), victim);
        JournalWriter journal;
        const FileResult started = journal.Start(file, LeagueOptions{});
        EXPECT_FALSE(started);
        EXPECT_FALSE(journal.active());
        EXPECT_EQ(std::filesystem::exists(victim), c.victimExists);
        if (c.victimExists) {
            EXPECT_EQ(ReadText(victim), "precious\n");
        }
        // Recovery does not read through it either; setting it aside moves the name.
        EXPECT_EQ(InspectJournal(file).state, JournalState::kUnreadable);
        std::filesystem::path aside;
        ASSERT_TRUE(SetJournalAside(file, &aside));
        EXPECT_TRUE(journal.Start(file, LeagueOptions{}));
    }
}

TEST(Journal, SetAsideTwiceInOneSecondKeepsBoth) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 3, journal);
    std::filesystem::path first;
    std::filesystem::path second;
    ASSERT_TRUE(SetJournalAside(file, &first));
    ASSERT_TRUE(journal.Start(file, LeagueOptions{}));
    ASSERT_TRUE(SetJournalAside(file, &second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

TEST(Journal, WhatTheScorerIsToldOfAJournalNotApplied) {
    const JournalCheck mismatch{JournalState::kMismatch, 0, "line 1: why", {}};
    EXPECT_EQ(NotAppliedMessage(mismatch, FileResult::Ok(), "/g/x.gam.journal.1"),
              "The journal of this game belongs to another version of its file and was not "
              "applied; it is kept as /g/x.gam.journal.1.\nline 1: why");
    const JournalCheck unreadable{JournalState::kUnreadable, 0, "line 1: why", {}};
    EXPECT_EQ(NotAppliedMessage(
                  unreadable, FileResult::Fail(FileStatus::kWriteFailed, "Permission denied"), {}),
              "The journal of this game cannot be read and was not applied; it could not be set "
              "aside (Permission denied) and stays where it is.\nline 1: why");
}

// A full disc, as a file-size limit makes one: every failed append leaves
// the journal at its last whole line and is written once there is room.
TEST(Journal, AFullDiscLeavesOnlyWholeLinesAndCatchesUpOnceThereIsRoom) {
    testing::TempDir dir;
    JournalWriter journal;
    const auto file = ScoreIntoJournal(dir.path(), 2, journal);
    const ScorersLog log = SampleLog();
    const std::string journalText = ReadText(JournalPath(file));
    // Room for a few more lines: the limit falls inside one of them.
    const rlim_t room = journalText.size() + 100;
    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = room;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    // The sample game's own lines, as the form writes them.
    std::vector<std::string> lines;
    for (std::size_t i = 2; i < 30; ++i)
        lines.push_back(log.actions[i].text);
    std::size_t failures = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        if (!journal.Append(lines[i])) {
            ++failures;
            const std::string now = ReadText(JournalPath(file));
            EXPECT_EQ(now.back(), '\n');
            EXPECT_LE(now.size(), room);
        }
    }
    EXPECT_GT(failures, 0u);
    EXPECT_GT(journal.unwritten(), 0u);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    ::sigaction(SIGXFSZ, &old, nullptr);

    ASSERT_TRUE(journal.Append(lines[20]));
    EXPECT_EQ(journal.unwritten(), 0u);
    const Recovery recovery = RecoverJournal(file);
    EXPECT_FALSE(recovery.stopped) << *recovery.stopped;
    EXPECT_EQ(recovery.actions, 23);
    EXPECT_EQ(Saved(recovery.replayed.game), SampleAfter(23));
}

// ---------------------------------------------------------------- the kill test

constexpr const char* kChildDir = "TALLYFOLD_JOURNAL_CHILD_DIR";
constexpr std::size_t kHalfGame = 48;  // the sample game's actions up to half time

// Run as a child process of the kill test: scores the first half into the
// journal in the folder it is given, saying "N" on standard output once line
// N is safe, until it is killed.
[[maybe_unused]] const bool kChild = [] {
    const char* dir = std::getenv(kChildDir);
    if (dir == nullptr)
        return false;
    JournalWriter journal;
    ScoreIntoJournal(dir, kHalfGame, journal, [](int line) {
        std::printf("%d\n", line);
        std::fflush(stdout);
    });
    std::_Exit(0);
}();

bool IsOpener(const LogLine& line) {
    return line.verb == "start" || line.verb == "quarter" || line.verb == "insert";
}

TEST(JournalKill, EveryKillRecoversTheActionsThatReturned) {
    const ScorersLog log = SampleLog();
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        testing::TempDir dir;
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string env = std::string(kChildDir) + "=" + dir.path().string();
        std::vector<char*> envp;
        for (char** e = environ; *e != nullptr; ++e)
            envp.push_back(*e);
        envp.push_back(const_cast<char*>(env.c_str()));
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);

        // Kill after a random number of acknowledged lines, a moment later.
        const int target = std::uniform_int_distribution<int>(0, kHalfGame)(random);
        FILE* acks = ::fdopen(out[0], "r");
        int acked = 0;
        int line = 0;
        while (acked < target && std::fscanf(acks, "%d", &line) == 1)
            acked = line;
        ::usleep(std::uniform_int_distribution<int>(0, 400)(random));
        ::kill(child, SIGKILL);
        while (std::fscanf(acks, "%d", &line) == 1)
            acked = line;  // acknowledged before the shot landed
        std::fclose(acks);
        int status = 0;
        ::waitpid(child, &status, 0);

        const std::filesystem::path file = dir.path() / "g.gam";
        if (!std::filesystem::exists(JournalPath(file)))
            continue;  // shot before the journal began: nothing was entered
        const Recovery recovery = RecoverJournal(file);
        // Every acknowledged action is back, and at most the one being written
        // besides; an opener whose entry never closed did not return.
        const int n = recovery.actions;
        const bool openerDropped =
            n == acked - 1 && IsOpener(log.actions.at(static_cast<std::size_t>(n)));
        EXPECT_TRUE(n == acked || n == acked + 1 || openerDropped)
            << "acknowledged " << acked << ", recovered " << n;
        EXPECT_EQ(Saved(recovery.replayed.game), SampleAfter(static_cast<std::size_t>(n)));
    }
}

}  // namespace
}  // namespace tally
