#include "core/settings/remembered_places.h"

#include <charconv>
#include <span>
#include <vector>

#include "core/model/file_io.h"

namespace tally {

namespace {

constexpr std::string_view kFormLabel = "Scoring Form    : ";
constexpr std::string_view kFolderLabel = "Folder ";
constexpr std::size_t kMaxPlacesBytes = 512 * 1024;

bool IsKind(std::string_view kind) {
    return !kind.empty() && kind.size() <= 16 &&
           kind.find_first_of(" \t\r\n:") == std::string_view::npos;
}

bool IsFolder(std::string_view folder) {
    // The reader trims blanks around a value, so a folder that starts or ends
    // with one would come back as another.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !folder.empty() && folder.size() <= RememberedPlaces::kMaxFolderLength &&
           folder.find_first_of("\r\n") == std::string_view::npos && !blank(folder.front()) &&
           !blank(folder.back());
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// "top,left,bottom,right", as football.ini's first two lines order them.
std::optional<WindowRect> ReadRect(std::string_view text) {
    int values[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        while (at < end && *at == ' ') {
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        at = next;
        if (i < 3) {
            if (at == end || *at != ',') {
                return std::nullopt;
            }
            ++at;
        }
    }
    if (at != end) {
        return std::nullopt;
    }
    return WindowRect{values[1], values[0], values[3], values[2]};
}

}  // namespace

std::optional<std::string> RememberedPlaces::Folder(std::string_view kind) const {
    const auto found = folders.find(kind);
    if (found == folders.end()) {
        return std::nullopt;
    }
    return found->second;
}

void RememberedPlaces::RememberFolder(std::string_view kind, std::string_view folder) {
    if (!IsKind(kind) || !IsFolder(folder)) {
        return;
    }
    if (folders.size() >= kMaxKinds && !folders.contains(kind)) {
        return;
    }
    folders.insert_or_assign(std::string(kind), std::string(folder));
}

std::string FormatPlaces(const RememberedPlaces& places) {
    std::string out;
    if (const auto& r = places.scoringForm) {
        out += std::string(kFormLabel) + std::to_string(r->top) + "," + std::to_string(r->left) +
               "," + std::to_string(r->bottom) + "," + std::to_string(r->right) + "\n";
    }
    for (const auto& [kind, folder] : places.folders) {
        std::string label = std::string(kFolderLabel) + kind;
        label.resize(std::max<std::size_t>(label.size(), 16), ' ');
        out += label + ": " + folder + "\n";
    }
    return out;
}

void ParsePlaces(std::string_view text, RememberedPlaces& places) {
    text = text.substr(0, kMaxPlacesBytes);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with(kFormLabel)) {
            if (const auto rect = ReadRect(Trimmed(line.substr(kFormLabel.size())))) {
                places.scoringForm = rect;
            }
        } else if (line.starts_with(kFolderLabel)) {
            line.remove_prefix(kFolderLabel.size());
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                places.RememberFolder(Trimmed(line.substr(0, colon)),
                                      Trimmed(line.substr(colon + 1)));
            }
        }
    }
}

bool ReadPlacesFile(const std::string& path, RememberedPlaces& places) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return false;
    }
    ParsePlaces({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, places);
    return true;
}

FileResult WritePlacesFile(const std::string& path, const RememberedPlaces& places) {
    const std::string text = FormatPlaces(places);
    return ReplaceFile(path,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tally
