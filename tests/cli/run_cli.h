// Runs tallyfold-cli as a child process and captures its exit status and output,
// and reads golden files kept under tests/cli/golden.
#pragma once

#include <string>
#include <vector>

#include "read_text.h"

namespace tally::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Standard input reads `input`, an empty file by default.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "/dev/null");
// The same for another of the project's programs.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input = "/dev/null");
// The same with standard output and error on one terminal (a pseudo-terminal),
// both in `out`, with the terminal's line ends turned back into "\n".
CliRun RunCliOnTerminal(const std::vector<std::string>& args);
std::string SourcePath(const std::string& relative);  // relative to the repository
std::string GoldenPath(const std::string& name);      // tests/cli/golden/NAME

}  // namespace tally::testing
