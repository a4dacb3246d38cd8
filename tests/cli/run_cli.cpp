#include "run_cli.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace tally::testing {

namespace {

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

std::string SourcePath(const std::string& relative) {
    return std::string(TALLYFOLD_SOURCE_DIR) + "/" + relative;
}

std::string GoldenPath(const std::string& name) {
    return SourcePath("tests/cli/golden/" + name);
}

CliRun RunCli(const std::vector<std::string>& args, const std::string& input) {
    return RunProgram(TALLYFOLD_CLI_PATH, args, input);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input) {
    TempDir capture;
    std::string command = Quote(program);
    for (const std::string& a : args) {
        command += ' ' + Quote(a);
    }
    command += " >" + Quote(capture.File("out")) + " 2>" + Quote(capture.File("err")) + " <" +
               Quote(input);
    CliRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText(capture.File("out"));
    run.err = ReadText(capture.File("err"));
    return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(TALLYFOLD_CLI_PATH)};
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        ::execv(TALLYFOLD_CLI_PATH, argv.data());
        ::_exit(127);
    }
    CliRun run;
    if (child < 0) {
        return run;
    }
    std::string seen;
    char block[4096];
    for (ssize_t n;
         (n = ::read(terminal, block, sizeof block)) > 0;) {  // EIO once the child is gone
        seen.append(block, static_cast<std::size_t>(n));
    }
    ::close(terminal);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    for (std::size_t at = 0; at < seen.size(); ++at) {
        if (!(seen[at] == '\r' && at + 1 < seen.size() && seen[at + 1] == '\n')) {
            run.out += seen[at];
        }
    }
    return run;
}

}  // namespace tally::testing
