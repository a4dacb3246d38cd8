#include "core/site/site_names.h"

#include <cctype>

namespace tally {

namespace {

constexpr std::size_t kLongestName = 80;

}  // namespace

std::string SiteName(std::string_view name, std::string_view fallback) {
    std::string out;
    bool gap = false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Only ASCII: a byte of a UTF-8 sequence is no letter of ours.
        if (byte >= 0x80 || !std::isalnum(byte)) {
            gap = true;
            continue;
        }
        const bool hyphen = gap && !out.empty();
        if (out.size() + (hyphen ? 2 : 1) > kLongestName) {
            break;
        }
        if (hyphen) {
            out += '-';
        }
        gap = false;
        out += static_cast<char>(std::tolower(byte));
    }
    return out.empty() ? std::string(fallback) : out;
}

std::string SiteNames::Claim(std::string_view name) {
    const std::string base = SiteName(name, fallback_);
    std::string claimed = base;
    for (int n = 2; !taken_.insert(claimed).second; ++n) {
        claimed = base + "-" + std::to_string(n);
    }
    return claimed;
}

}  // namespace tally
