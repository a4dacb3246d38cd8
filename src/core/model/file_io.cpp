// Reading a whole file of ours, refusing anything larger than any of ours could be.
#include "core/model/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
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

// Why a path that is not a regular file cannot be read, as the system words it.
std::string NotAFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        return Why(ENOENT);
    }
    return fs::is_directory(status) ? Why(EISDIR) : "not a readable file";
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + NotAFile(path));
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

FileResult FileReadBuffer::Read(const std::string& path) {
    // Room for the largest game file of a long season at once; more when needed.
    constexpr std::size_t kFirstSize = 256 * 1024;
    size_ = 0;
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(errno));
    }
    // Unbuffered: fread then reads straight into the storage, with no copy and no fstat.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    if (storage_.empty()) {
        storage_.resize(kFirstSize);
    }
    for (;;) {
        size_ += std::fread(storage_.data() + size_, 1, storage_.size() - size_, file.get());
        if (std::ferror(file.get())) {
            const int err = errno;
            size_ = 0;
            return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(err));
        }
        if (size_ < storage_.size()) {
            return FileResult::Ok();  // the end of the file
        }
        if (size_ > kMaxFileBytes) {
            size_ = 0;
            return FileResult::Fail(FileStatus::kDamaged, path + ": file is too large");
        }
        storage_.resize(std::min<std::size_t>(storage_.size() * 2, kMaxFileBytes + 1));
    }
}

}  // namespace tally
