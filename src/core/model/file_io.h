// Whole-file reading with a size bound, and replacing a file without ever
// losing the old one (write a temporary beside it, then rename).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/byte_codec.h"
#include "core/model/file_result.h"

namespace tally {

// No file of ours comes near this; anything larger is refused before allocating.
inline constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Reads whole files one after another into storage it keeps, so that a run
// over many files allocates its buffer once, not once a file, and each file
// costs an open, two reads (the last one finding the end) and a close.
class FileReadBuffer {
  public:
    // The file's bytes replace the previous file's; on failure none are held.
    FileResult Read(const std::string& path);
    std::span<const std::uint8_t> bytes() const { return {storage_.get(), size_}; }

    // Whether it holds storage from an earlier read (a fresh buffer holds none).
    bool holdsStorage() const { return capacity_ > 0; }

  private:
    // Left uninitialised: a read writes the bytes before anyone sees them, and
    // pages never written are never touched, so a small file costs only its size.
    std::unique_ptr<std::uint8_t[]> storage_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// Where the random part of a temporary's name comes from when every slot is
// taken; tests pass their own to plant files at the names a save will try.
using NonceSource = std::uint32_t (*)();
std::uint32_t RandomNonce();

// Writes `bytes` to the file `path` names (through any symbolic links) by way
// of a temporary in that file's folder, synced and renamed over it, keeping
// the replaced file's mode and, where allowed, its owner. Read-only targets and
// anything but a regular file are refused. On failure the old file is untouched.
FileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                       NonceSource nonce = RandomNonce);

// The same, for bytes made as they are written: `write` hands them to the sink
// in pieces and returns false if it could not make them all (a sink's write
// failed). The old file is replaced only when every piece was written.
FileResult ReplaceFile(const std::string& path, const std::function<bool(ByteSink&)>& write,
                       NonceSource nonce = RandomNonce);

// ReplaceFile for output a command can always write again (a site's pages):
// the same temporary and rename, without syncing each file, so that thousands
// of them cost no more than their writing. SyncFileSystem then makes them all
// safe at once, and its failure is the caller's to report.
FileResult ReplaceRewritableFile(const std::string& path, std::span<const std::uint8_t> bytes);
FileResult SyncFileSystem(const std::string& folder);

// ReplaceFile for a file that is only ever ours (a journal): a symbolic link
// or anything but a regular file at `path` is refused, never followed.
FileResult ReplaceUnlinkedFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The temporary ReplaceFile uses for a target named `targetName` (no folder):
// short whatever the target's length, and tied to the target. Slots 0 to
// kTemporarySlots - 1 are tried first, and the one a killed save left is taken
// over by the next save; a random number names one when all are taken.
std::string TemporaryNameFor(std::string_view targetName, std::uint32_t slot);

inline constexpr std::uint32_t kTemporarySlots = 8;

}  // namespace tally
