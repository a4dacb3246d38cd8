#include "report_layout.h"

#include <algorithm>

namespace tally::cli {

namespace {

constexpr std::size_t kFigureWidth = 26;  // a 24-character team name and a blank either side
constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kCellWidth = 6;

std::string Centred(const std::string& text, std::size_t width) {
    if (text.size() >= width) {
        return text;
    }
    const std::size_t left = (width - text.size()) / 2;
    return std::string(left, ' ') + text + std::string(width - text.size() - left, ' ');
}

std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Left(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string TrimRight(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::string> PanelLines(const FiguresPanel& panel) {
    std::size_t labelWidth = 0;
    for (const std::string& label : panel.labels) {
        labelWidth = std::max(labelWidth, label.size());
    }
    std::vector<std::string> lines;
    lines.push_back(TrimRight(std::string(labelWidth, ' ') +
                              Centred(panel.leftHeading, kFigureWidth) +
                              Centred(panel.rightHeading, kFigureWidth)));
    for (std::size_t row = 0; row < panel.labels.size(); ++row) {
        lines.push_back(TrimRight(Right(panel.labels[row], labelWidth) +
                                  Centred(panel.left[row], kFigureWidth) +
                                  Centred(panel.right[row], kFigureWidth)));
    }
    return lines;
}

std::vector<std::string> ScoreBoxLines(const ScoreBoxText& box) {
    std::string headings = Left(std::string(kScoreBoxHeadings[0]), kNameWidth);
    for (std::size_t i = 1; i < kScoreBoxHeadings.size(); ++i) {
        headings += Right(std::string(kScoreBoxHeadings[i]), kCellWidth);
    }
    const auto row = [](const std::string& name, const auto& cells) {
        std::string line = Left(name, kNameWidth);
        for (const std::string& cell : cells) {
            line += Right(cell, kCellWidth);
        }
        return line;
    };
    return {headings, row(box.homeName, box.cells.home), row(box.visitorName, box.cells.visitor)};
}

}  // namespace tally::cli
