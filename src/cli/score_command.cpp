// tallyfold-cli score LOG -o GAME.gam [--explain]: replays a scorer's log
// through the entry forms and the engine and writes the game file it records.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "command.h"
#include "core/log/log_error.h"
#include "core/log/log_explain.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"

namespace tally::cli {
namespace {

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

int RunScore(CommandContext& ctx) {
    const std::string* logPath = nullptr;
    const std::string* outPath = nullptr;
    bool explain = false;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& arg = ctx.args[i];
        if (arg == "--explain") {
            explain = true;
        } else if (arg == "-o" && i + 1 < ctx.args.size() && outPath == nullptr) {
            outPath = &ctx.args[++i];
        } else if (arg.starts_with("-") || logPath != nullptr) {
            return UsageError(ctx, "score");
        } else {
            logPath = &arg;
        }
    }
    if (logPath == nullptr || (outPath == nullptr && !explain)) {
        return UsageError(ctx, "score");
    }

    std::ifstream in(*logPath, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        ctx.err << "Can't read scorer's log " << *logPath << '\n';
        return kExitRefused;
    }
    ReplayedGame replayed;
    try {
        const ScorersLog log = ParseScorersLog(text.str());
        ExplainPrinter printer(ctx.out);
        replayed = ReplayScorersLog(log, std::filesystem::path(*logPath).parent_path(),
                                    explain ? &printer : nullptr);
    } catch (const LogError& e) {
        ctx.err << e.what() << '\n';
        return kExitRefused;
    }
    if (outPath != nullptr) {
        if (FileResult r = Save(replayed.game, *outPath); !r) {
            ctx.err << "Can't save game " << *outPath << ": " << r.reason << '\n';
            return kExitRefused;
        }
    }
    return kExitOk;
}

const CommandRegistration registration({
    "score",
    "LOG [-o GAME.gam] [--explain]",
    "replay a scorer's log and write the game file it records",
    RunScore,
});

}  // namespace
}  // namespace tally::cli
