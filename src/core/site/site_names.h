// The file names of a season site's pages, made from team and game names that
// anyone may have written: a name can never reach outside the site's folder.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace tally {

// "Harlow & Hythe Hawks" is "harlow-hythe-hawks": ASCII letters in lower case
// and digits, every run of anything else one hyphen, none at either end, at
// most 80 characters (a game's date and both team names fit); `fallback` when nothing is left. No
// slash, dot or other path character survives, so "../x" is "x".
std::string SiteName(std::string_view name, std::string_view fallback);

// Hands out file names within one folder of the site, each once: a second
// name that reads the same gets "-2", a third "-3", and so on.
class SiteNames {
  public:
    explicit SiteNames(std::string fallback) : fallback_(std::move(fallback)) {}

    std::string Claim(std::string_view name);

  private:
    std::string fallback_;
    std::unordered_set<std::string> taken_;
};

}  // namespace tally
