// What a file operation did: success, or what went wrong and why. The caller
// decides what the user sees.
#pragma once

#include <string>
#include <utility>

namespace tally {

enum class FileStatus {
    kOk,
    kCannotOpen,   // missing, unreadable, not a regular file, or cannot be created
    kDamaged,      // short or inconsistent contents; what was read so far is kept
    kWriteFailed,  // the new file could not be written; the old one is untouched
};

struct FileResult {
    FileStatus status = FileStatus::kOk;
    std::string reason;

    static FileResult Ok() { return {}; }
    static FileResult Fail(FileStatus status, std::string reason) {
        return {status, std::move(reason)};
    }
    bool ok() const { return status == FileStatus::kOk; }
    explicit operator bool() const { return ok(); }
};

}  // namespace tally
