// What the export files take from the settings rather than from the report:
// the web address the foot of every HTML page links to.
#pragma once

#include <string>

namespace tally {

// The program's own name, not a real web host; the settings may name another.
inline constexpr const char* kDefaultPublisherAddress = "Brenmoor-Football-Tallyfold";

struct ExportSettings {
    std::string publisherAddress = kDefaultPublisherAddress;

    friend bool operator==(const ExportSettings&, const ExportSettings&) = default;
};

// How one export file is written: as HTML or as comma-separated text, and
// whether it is appended to an existing file (no page head then).
struct ExportMode {
    bool html = false;
    bool append = false;
    ExportSettings settings;
};

}  // namespace tally
