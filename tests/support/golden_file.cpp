#include "golden_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "test_failure.h"

namespace tally::testing {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "line N: expected ... / actual ..." for the first line the two texts differ in.
std::string FirstDifference(std::string_view expected, std::string_view actual) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < expected.size() && i < actual.size() && expected[i] == actual[i];
         ++i) {
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    const auto lineAt = [start](std::string_view text) {
        if (start >= text.size()) {
            return std::string("(end of text)");
        }
        return "\"" + std::string(text.substr(start, text.find('\n', start) - start)) + "\"";
    };
    std::ostringstream out;
    out << "line " << line << ":\n  expected " << lineAt(expected) << "\n  actual   "
        << lineAt(actual) << "\n(" << expected.size() << " bytes expected, " << actual.size()
        << " actual)";
    return out.str();
}

}  // namespace

void ExpectGolden(const std::filesystem::path& golden, std::string_view actual) {
    const bool exists = std::filesystem::exists(golden);
    const std::string expected = exists ? ReadWhole(golden) : std::string();
    if (exists && expected == actual) {
        return;
    }
    if (std::getenv("TALLYFOLD_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(golden, std::ios::binary | std::ios::trunc);
        out << actual;
        ReportTestFailure(out ? "rewrote golden file " + golden.string() +
                                    ": read its diff before committing it"
                              : "could not rewrite golden file " + golden.string());
        return;
    }
    ReportTestFailure(exists ? "output differs from golden file " + golden.string() + " at " +
                                   FirstDifference(expected, actual) +
                                   "\nIf the new output is right, run again with "
                                   "TALLYFOLD_UPDATE_GOLDEN=1 and read the diff."
                             : "golden file " + golden.string() + " is missing");
}

}  // namespace tally::testing
