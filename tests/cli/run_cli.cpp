#include "run_cli.h"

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

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SourcePath(const std::string& relative) {
    return std::string(TALLYFOLD_SOURCE_DIR) + "/" + relative;
}

std::string GoldenPath(const std::string& name) {
    return SourcePath("tests/cli/golden/" + name);
}

CliRun RunCli(const std::vector<std::string>& args) {
    TempDir capture;
    std::string command = Quote(TALLYFOLD_CLI_PATH);
    for (const std::string& a : args) {
        command += ' ' + Quote(a);
    }
    command +=
        " >" + Quote(capture.File("out")) + " 2>" + Quote(capture.File("err")) + " </dev/null";
    CliRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText(capture.File("out"));
    run.err = ReadText(capture.File("err"));
    return run;
}

}  // namespace tally::testing
