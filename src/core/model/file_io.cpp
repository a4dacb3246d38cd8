#include "core/model/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace tally {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string Why(int err) {
    return std::strerror(err);
}

std::string TemporaryNameFor(const std::string& path) {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%06x.tmp", digits(device));
    return path + suffix;
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": not a readable file");
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + ec.message());
    }
    if (size > kMaxFileBytes) {
        return FileResult::Fail(FileStatus::kDamaged, path + ": file is too large");
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(errno));
    }
    bytes.resize(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        bytes.clear();
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": read error");
    }
    bytes.resize(got);  // the file may have shrunk since it was measured
    return FileResult::Ok();
}

FileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = TemporaryNameFor(path);
    FilePtr file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(errno));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    const int writeErr = errno;
    const bool flushed = written && std::fflush(file.get()) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !flushed || !closed) {
        const int err = written ? errno : writeErr;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return FileResult::Fail(FileStatus::kWriteFailed, path + ": " + Why(err));
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return FileResult::Fail(FileStatus::kWriteFailed, path + ": " + ec.message());
    }
    return FileResult::Ok();
}

}  // namespace tally
