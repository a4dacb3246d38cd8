// Any text as the journal beside a game file, with or without a head that
// names the file as it is: inspecting it ends in time (the run's -timeout),
// and what it offers to recover is a game a file can hold.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/log/journal.h"

namespace {

// A folder of the fuzzer's own with the sample game and its teams, and the
// head of a journal begun on that game.
struct Folder {
    std::filesystem::path game;
    std::string head;

    Folder() {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("tallyfold-fuzz-journal-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::filesystem::path examples = TALLYFOLD_EXAMPLES_DIR;
        for (const char* file :
             {"sample-game.gam", "brenmoor-ravens.tem", "kestrel-bay-otters.tem"})
            std::filesystem::copy_file(examples / file, dir / file,
                                       std::filesystem::copy_options::overwrite_existing);
        game = dir / "sample-game.gam";
        tally::JournalWriter writer;
        if (!writer.Start(game, tally::LeagueOptions{}))
            std::abort();
        std::ifstream in(tally::JournalPath(game), std::ios::binary);
        head.assign(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    if (size < 1)
        return 0;
    // The first byte chooses: the head as the writer wrote it, then the text; or the text alone.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::ofstream(tally::JournalPath(folder.game), std::ios::binary | std::ios::trunc)
        << ((data[0] & 1) != 0 ? folder.head + text : text);
    const tally::JournalCheck check = tally::InspectJournal(folder.game);
    if (check.recovery && check.recovery->replayed.game.plays.size() > tally::kMaxGamePlays)
        std::abort();
    return 0;
}
