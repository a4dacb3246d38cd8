// Reading a whole file of ours, refusing anything larger than any of ours could be.
#include "core/model/file_io.h"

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

}  // namespace tally
