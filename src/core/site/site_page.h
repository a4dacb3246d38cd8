// The pieces every page of a season site is made of: the head the web pages
// share, a line of links to the other pages, a report written by its own
// writer as one section of the page, a list of links, and the foot.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/reports/export_command.h"
#include "core/reports/report_table.h"

namespace tally {

struct SiteLink {
    std::string href;  // relative to the page, made of site names alone
    std::string text;  // as the games spell it; escaped when written
    std::string note;  // after the link, escaped as well; may be empty
};

// The web page's head, its heading from `heading` as a web page export names
// its game or games.
void AppendSitePageHead(std::string& out, std::string_view title, const ReportData& heading);
// One paragraph of links after `label`, "Teams: Otters · Ravens".
void AppendSiteNavigation(std::string& out, std::span<const SiteLink> links,
                          std::string_view label = {});
// "<h2>heading</h2>", then the report's tables as its export writes them.
void AppendSiteSection(std::string& out, std::string_view heading, const ReportExport& report);
// "<h2>heading</h2>" and a list with a link an item.
void AppendSiteList(std::string& out, std::string_view heading, std::span<const SiteLink> links);
// Closes the page; the whole page comes back valid UTF-8 without control
// characters, as every page the program writes.
std::string FinishSitePage(std::string page);

}  // namespace tally
