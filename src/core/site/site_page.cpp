#include "core/site/site_page.h"

#include "core/model/version.h"
#include "core/reports/html_page.h"

namespace tally {

namespace {

void AppendLink(std::string& out, const SiteLink& link) {
    out += "<a href=\"" + EscapeHtml(link.href) + "\">" + EscapeHtml(link.text) + "</a>";
    if (!link.note.empty()) {
        out += ", " + EscapeHtml(link.note);
    }
}

}  // namespace

void AppendSitePageHead(std::string& out, std::string_view title, const ReportData& heading) {
    ExportMode mode;
    mode.html = true;
    mode.page = &heading;
    AppendHtmlPageHead(out, title, mode);
}

void AppendSiteNavigation(std::string& out, std::span<const SiteLink> links,
                          std::string_view label) {
    out += "<p>" + EscapeHtml(label);
    for (std::size_t i = 0; i < links.size(); ++i) {
        out += i > 0 ? " &middot; " : "";
        AppendLink(out, links[i]);
    }
    out += "</p>\n";
}

void AppendSiteSection(std::string& out, std::string_view heading, const ReportExport& report) {
    out += "\n<h2>" + EscapeHtml(heading) + "</h2>";
    ExportMode mode;
    mode.html = true;
    mode.section = true;
    report.writer(out, mode);
    out += '\n';
}

void AppendSiteList(std::string& out, std::string_view heading, std::span<const SiteLink> links) {
    out += "\n<h2>" + EscapeHtml(heading) + "</h2>\n<ul>\n";
    for (const SiteLink& link : links) {
        out += "<li>";
        AppendLink(out, link);
        out += "</li>\n";
    }
    out += "</ul>\n";
}

std::string FinishSitePage(std::string page) {
    page += "\n<p><font size=-1>This site was made with Brenmoor Football Tallyfold ";
    page += kVersionText;
    page += "</font></p>\n</BODY></HTML>\n";
    return CleanHtml(page);
}

}  // namespace tally
