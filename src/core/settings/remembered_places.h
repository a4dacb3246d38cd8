// What the program remembers between runs beside "football.ini", in a file of
// its own ("tallyfold-places.ini") so that football.ini keeps its lines: where
// the scoring form was and how big, and the last folder used for each kind of
// file. Labelled lines in any order; a line no label matches is skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/file_result.h"
#include "core/settings/settings.h"

namespace tally {

inline constexpr const char* kPlacesFileName = "tallyfold-places.ini";

struct RememberedPlaces {
    // Longer paths are not remembered (the next prompt starts elsewhere).
    static constexpr std::size_t kMaxFolderLength = 4096;
    static constexpr std::size_t kMaxKinds = 64;

    std::optional<WindowRect> scoringForm;
    // By kind of file: a word without blanks or colons ("gam", "pdf", "export").
    std::map<std::string, std::string, std::less<>> folders;

    // The folder last used for `kind`, or nothing.
    std::optional<std::string> Folder(std::string_view kind) const;
    // Remembers `folder` for `kind`; a folder or kind the file could not hold
    // back is not kept.
    void RememberFolder(std::string_view kind, std::string_view folder);

    friend bool operator==(const RememberedPlaces&, const RememberedPlaces&) = default;
};

// Every line ends with "\n".
std::string FormatPlaces(const RememberedPlaces& places);
// What `text` holds, over `places`.
void ParsePlaces(std::string_view text, RememberedPlaces& places);

// False (and `places` untouched) when the file cannot be read.
bool ReadPlacesFile(const std::string& path, RememberedPlaces& places);
// Written beside and renamed over the old file, so a failed write loses nothing.
FileResult WritePlacesFile(const std::string& path, const RememberedPlaces& places);

}  // namespace tally
