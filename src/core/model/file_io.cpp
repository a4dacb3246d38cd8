// Reading a whole file of ours, refusing anything larger than any of ours could be.
#include "core/model/file_io.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/model/descriptor.h"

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
    // A plain descriptor: no stdio stream to allocate and link into the
    // process-wide list of streams, which readers on several threads share.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(errno));
    }
    if (capacity_ == 0) {
        storage_ = std::make_unique_for_overwrite<std::uint8_t[]>(kFirstSize);
        capacity_ = kFirstSize;
    }
    for (;;) {
        const ::ssize_t got = ::read(file.get(), storage_.get() + size_, capacity_ - size_);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            size_ = 0;
            return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + Why(err));
        }
        if (got == 0) {
            return FileResult::Ok();  // the end of the file
        }
        size_ += static_cast<std::size_t>(got);
        if (size_ > kMaxFileBytes) {
            size_ = 0;
            return FileResult::Fail(FileStatus::kDamaged, path + ": file is too large");
        }
        if (size_ == capacity_) {
            const std::size_t grown = std::min<std::size_t>(capacity_ * 2, kMaxFileBytes + 1);
            auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(grown);
            std::memcpy(larger.get(), storage_.get(), size_);
            storage_ = std::move(larger);
            capacity_ = grown;
        }
    }
}

}  // namespace tally
