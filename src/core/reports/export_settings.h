// What the export files take from the settings rather than from the report
// (the web address the foot of every HTML page links to), and the mode a
// writer is asked to write in.
#pragma once

#include <string>

#include "core/reports/report_table.h"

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
    // Set for a web page: its head declares UTF-8 and a heading names the
    // game (or the games) from here. Null for the program's own HTML page.
    const ReportData* page = nullptr;
    // The report as one part of a larger page (a season site's): its tables
    // alone, with neither the page's head nor its foot.
    bool section = false;
};

}  // namespace tally
