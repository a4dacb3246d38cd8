// tallyfold-cli score LOG -o GAME.gam [--explain | --recover]: replays a
// scorer's log through the entry forms and the engine and writes the game file
// it records; --recover takes a journal as the program's recovery does.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/log/journal.h"
#include "core/log/log_error.h"
#include "core/log/log_explain.h"
#include "core/log/log_file_replay.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"
#include "replace_check.h"

namespace tally::cli {
namespace {

// Handed to the replay as its observer and called back with each line's result. It keeps only a
// reference to the stream, which must outlive it.
class ExplainPrinter final : public ReplayObserver {
  public:
    explicit ExplainPrinter(std::ostream& out) : out_(out) {}
    void LineDone(const LogLine& line, const Scorebook& book,
                  std::optional<std::size_t> play) override {
        out_ << ExplainLogLine(line, book, play);
    }

  private:
    std::ostream& out_;
};

// Filled by the command-line parser through the bindings in DefineScore, then only read by
// RunScore.
struct ScoreOptions {
    std::string log;
    std::string out;  // empty: no game file is written
    bool explain = false;
    bool force = false;
    bool recover = false;
};

// GAME.gam.journal, or one set aside (GAME.gam.journal.20261003-153000),
// continues GAME.gam beside it.
std::filesystem::path JournalGameFile(const std::string& journal) {
    const std::filesystem::path path(journal);
    const std::string name = path.filename().string();
    // The last ".journal" counts, so "a.journal.gam.journal" gives "a.journal.gam". A name that
    // begins with it would leave an empty game name and is refused.
    const std::size_t at = name.rfind(".journal");
    if (at == std::string::npos || at == 0)
        throw UsageError("--recover takes a journal, GAME.gam.journal");
    return path.parent_path() / name.substr(0, at);
}

// The whole actions before a damaged or cut-off line, as the program recovers.
ReplayedGame Recover(CommandContext& ctx, const ScoreOptions& o) {
    const Recovery recovery = RecoverJournalFile(o.log, JournalGameFile(o.log));
    // A journal that stopped early is not a failure: the note goes to the error stream and the
    // actions recovered are still written.
    if (const auto note = StoppedNote(recovery))
        ctx.err << *note << '\n';
    return recovery.replayed;
}

// The check comes before the save, so a refused replacement leaves the file at `out` as it was.
int Write(CommandContext& ctx, ReplayedGame& replayed, const ScoreOptions& o) {
    if (!MayReplace(ctx, "score", o.out, FileKind::kGame, o.force)) {
        return kExitRefused;
    }
    if (FileResult r = SaveForTheLastTime(replayed.game, o.out); !r) {
        ctx.err << "Can't save game " << o.out << ": " << r.reason << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

// Refuses option combinations that make no sense before any file is read, then fills `replayed` in
// one of three ways: from a journal, from a log with each line explained, or from a log alone. The
// game file is written last, so a log that cannot be read or replayed never reaches Write.
int RunScore(CommandContext& ctx, const ScoreOptions& o) {
    if (o.out.empty() && !o.explain) {
        throw UsageError("give -o GAME.gam, --explain or both");
    }
    if (o.recover && (o.explain || o.out.empty()))
        throw UsageError("--recover writes the game file: give -o GAME.gam and no --explain");
    ReplayedGame replayed;
    try {
        if (o.recover) {
            replayed = Recover(ctx, o);
        } else if (o.explain) {
            // What each line did is printed only once the whole log has been read.
            ScorersLog log;
            if (FileResult read = ReadScorersLogFile(o.log, log); !read) {
                ctx.err << "Can't read scorer's log " << read.reason << '\n';
                return kExitRefused;
            }
            ExplainPrinter printer(ctx.out);
            // The log's own folder goes along with it; for a log named without a folder that path
            // is empty.
            replayed = ReplayScorersLog(log, std::filesystem::path(o.log).parent_path(), &printer);
        } else if (FileResult read = ReplayScorersLogFile(
                       o.log, std::filesystem::path(o.log).parent_path(), replayed);
                   !read) {
            ctx.err << "Can't read scorer's log " << read.reason << '\n';
            return kExitRefused;
        }
    } catch (const LogError& e) {
        ctx.err << e.what() << '\n';
        return kExitRefused;
    }
    // With --explain alone the printed lines are the whole result.
    return o.out.empty() ? kExitOk : Write(ctx, replayed, o);
}

// The parser fills the options after this function has returned, so they live in a shared_ptr; the
// returned runner holds a copy and keeps them alive until it is called.
Runner DefineScore(CLI::App& app) {
    auto o = std::make_shared<ScoreOptions>();
    app.add_option("LOG", o->log, "the scorer's log")->required();
    app.add_option("-o", o->out, "the game file to write")->type_name("GAME.gam");
    app.add_flag("--explain", o->explain, "print what each line of the log did");
    app.add_flag("--force", o->force,
                 "write over a file that is neither a game nor a team file (a damaged game)");
    app.add_flag("--recover", o->recover,
                 "LOG is a journal: keep the whole actions before a damaged or cut-off line, "
                 "as the program's recovery does, and say where it stopped");
    return [o](CommandContext& ctx) { return RunScore(ctx, *o); };
}

const CommandRegistration registration({
    "score",
    "replay a scorer's log and write the game file it records",
    DefineScore,
});

}  // namespace
}  // namespace tally::cli
