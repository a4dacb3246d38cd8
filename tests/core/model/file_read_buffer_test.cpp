// Reading many files through one kept buffer: each read holds exactly that
// file's bytes, whatever was read before, and refuses what is not a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/file_io.h"
#include "temp_dir.h"

namespace tally {
namespace {

std::vector<std::uint8_t> Pattern(std::size_t size, int seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 31 + static_cast<std::size_t>(seed)) % 251);
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(FileReadBuffer, EachReadHoldsExactlyItsFile) {
    testing::TempDir dir;
    // Larger than the buffer's first size, then smaller again, then nothing.
    const std::size_t sizes[] = {1000, 700 * 1024, 256 * 1024, 5, 0, 256 * 1024 + 1};
    FileReadBuffer buffer;
    int seed = 0;
    for (const std::size_t size : sizes) {
        const std::vector<std::uint8_t> bytes = Pattern(size, ++seed);
        const std::string path = dir.File("file-" + std::to_string(seed));
        WriteFile(path, bytes);
        ASSERT_TRUE(buffer.Read(path)) << size;
        EXPECT_TRUE(std::ranges::equal(buffer.bytes(), bytes)) << size;
    }
}

TEST(FileReadBuffer, WhatIsNotAReadableFileIsRefusedAndHoldsNothing) {
    testing::TempDir dir;
    WriteFile(dir.File("some"), Pattern(64, 1));
    std::filesystem::create_directory(dir.File("folder"));
    const std::string tooLarge = dir.File("too-large");
    WriteFile(tooLarge, {});
    std::filesystem::resize_file(tooLarge, kMaxFileBytes + 1);
    struct Case {
        std::string path;
        FileStatus status;
    };
    for (const Case& c : {Case{dir.File("absent"), FileStatus::kCannotOpen},
                          Case{dir.File("folder"), FileStatus::kCannotOpen},
                          Case{tooLarge, FileStatus::kDamaged}}) {
        FileReadBuffer buffer;
        ASSERT_TRUE(buffer.Read(dir.File("some")));
        const FileResult r = buffer.Read(c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_NE(r.reason.find(c.path), std::string::npos) << r.reason;
        EXPECT_TRUE(buffer.bytes().empty()) << c.path;
    }
}

}  // namespace
}  // namespace tally
