#include "core/reports/chart_svg.h"

#include <string_view>
#include <vector>

#include "core/chart/field_chart.h"
#include "core/chart/label_placement.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"
#include "core/reports/html_page.h"

namespace tally {

namespace {

// The picture's pixels drawn this many SVG units wide, so that a printed chart
// keeps the field's proportions while its text stays a readable size.
constexpr double kScale = 3;
constexpr double kTitleBand = 40;
constexpr double kYardBand = 22;
constexpr double kDotScale = 1.8;
constexpr double kFontSize = 14;
constexpr double kLabelCharWidth = 0.72 * kFontSize;  // capitals of a sans-serif face
constexpr double kLabelBaseline = 0.86 * kFontSize;
constexpr const char* kFont = "Arial, Liberation Sans, sans-serif";

// A coordinate with at most two decimals and no trailing zeros.
std::string Num(double v) {
    std::string text = Format("%.2f", v);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

const char* ColourOf(ChartColour colour) {
    switch (colour) {
        case ChartColour::kHome:
            return "#0000ff";
        case ChartColour::kVisitor:
            return "#ff0000";
        case ChartColour::kBlack:
            break;
    }
    return "#000000";
}

const char* DashOf(ChartPen pen) {
    switch (pen) {
        case ChartPen::kDotted:
            return " stroke-dasharray=\"2,4\"";
        case ChartPen::kDashDot:
            return " stroke-dasharray=\"12,4,2,4\"";
        case ChartPen::kSolid:
            break;
    }
    return "";
}

double X(double pictureX) {
    return pictureX * kScale;
}
double Y(double pictureY) {
    return kTitleBand + pictureY * kScale;
}

// Grass, both end zones, a line every five yards, the goal lines and, under
// the field, the yard number of every ten-yard line.
void WriteField(std::string& out, const FieldGeometry& g) {
    const int fieldEnd = g.homeGoalX + 2 * g.halfLength * g.pixelsPerYard;
    const std::string top = Num(Y(0));
    const std::string height = Num(g.height * kScale);
    out += "<rect y=\"" + top + "\" width=\"" + Num(X(g.width)) + "\" height=\"" + height +
           "\" fill=\"#2e7d32\"/>\n";
    out += "<rect y=\"" + top + "\" width=\"" + Num(X(g.homeGoalX)) + "\" height=\"" + height +
           "\" fill=\"#1b5e20\"/>\n";
    out += "<rect x=\"" + Num(X(fieldEnd)) + "\" y=\"" + top + "\" width=\"" +
           Num(X(g.width - fieldEnd)) + "\" height=\"" + height + "\" fill=\"#1b5e20\"/>\n";
    out += "<g stroke=\"#ffffff\" stroke-width=\"1.5\">\n";
    for (int yard = 0; yard <= 2 * g.halfLength; yard += 5) {
        const std::string x = Num(X(g.homeGoalX + yard * g.pixelsPerYard));
        const bool goal = yard == 0 || yard == 2 * g.halfLength;
        out += "<line x1=\"" + x + "\" y1=\"" + top + "\" x2=\"" + x + "\" y2=\"" +
               Num(Y(g.height)) + "\"" +
               (goal ? " stroke-width=\"3\"" : (yard % 10 == 0 ? "" : " stroke-opacity=\"0.5\"")) +
               "/>\n";
    }
    out += "</g>\n<g font-size=\"13\" text-anchor=\"middle\" fill=\"#000000\">\n";
    for (int yard = 0; yard <= 2 * g.halfLength; yard += 10) {
        const int fromGoal = yard <= g.halfLength ? yard : 2 * g.halfLength - yard;
        out += "<text x=\"" + Num(X(g.homeGoalX + yard * g.pixelsPerYard)) + "\" y=\"" +
               Num(Y(g.height) + kYardBand - 6) + "\">" +
               (fromGoal == 0 ? std::string("G") : std::to_string(fromGoal)) + "</text>\n";
    }
    out += "</g>\n";
}

// The title between the two team names, each over the end zone it defends
// first: home on the left in blue, visitors on the right in red.
void WriteTitle(std::string& out, const Game& game, const FieldGeometry& g, int quarter) {
    const std::string y = Num(kTitleBand - 12);
    out += "<g font-size=\"18\" font-weight=\"bold\">\n";
    out += "<text x=\"6\" y=\"" + y + "\" fill=\"#0000ff\">" +
           EscapeHtml(game.header.homeName.view()) + "</text>\n";
    out += "<text x=\"" + Num(X(g.width) / 2) + "\" y=\"" + y + "\" text-anchor=\"middle\">" +
           EscapeHtml(ChartTitle(quarter)) + "</text>\n";
    out += "<text x=\"" + Num(X(g.width) - 6) + "\" y=\"" + y +
           "\" text-anchor=\"end\" fill=\"#ff0000\">" + EscapeHtml(game.header.visitorName.view()) +
           "</text>\n";
    out += "</g>\n";
}

struct LegendLine {
    ChartPen pen;
    ChartColour colour;
    const char* text;
};
constexpr LegendLine kLegendLines[] = {
    {ChartPen::kSolid, ChartColour::kHome, "Run or runback"},
    {ChartPen::kDotted, ChartColour::kHome, "Pass completed"},
    {ChartPen::kDashDot, ChartColour::kHome, "Kick or field goal"},
    {ChartPen::kSolid, ChartColour::kBlack, "Penalty"},
};
constexpr const char* kLegendLabels[] = {
    "TD touchdown", "FG field goal", "PA extra point", "2P two-point try",
    "SA safety",    "FM fumble",     "4D on downs",    "INT interception",
};
constexpr double kLegendLineHeight = 20;
constexpr double kLegendSample = 36;      // the drawn stretch of a line kind
constexpr double kLegendCharWidth = 7.2;  // of 13-unit text, generously
constexpr double kLegendGap = 24;

// The legend flows left to right and wraps at the picture's edge, so that the
// narrow indoor chart carries the same legend as the outdoor one.
class LegendFlow {
  public:
    LegendFlow(double top, double width) : y_(top), width_(width) {}

    // The x where an item of `itemWidth` goes, wrapping first when it would not fit.
    double Next(double itemWidth) {
        if (x_ > kMargin && x_ + itemWidth > width_ - kMargin) {
            NewLine();
        }
        const double x = x_;
        x_ += itemWidth + kLegendGap;
        return x;
    }
    void NewLine() {
        x_ = kMargin;
        y_ += kLegendLineHeight;
    }
    double y() const { return y_; }

  private:
    static constexpr double kMargin = 8;
    double x_ = kMargin;
    double y_;
    double width_;
};

// Writes the legend below `top` and returns the height it took.
double WriteLegend(std::string& out, double top, double width) {
    LegendFlow flow(top, width);
    out += "<g font-size=\"13\" fill=\"#000000\">\n";
    for (const LegendLine& l : kLegendLines) {
        const double textX = kLegendSample + 6;
        const double x = flow.Next(textX + kLegendCharWidth * std::string_view(l.text).size());
        const std::string y = Num(flow.y() + 10);
        out += "<line x1=\"" + Num(x) + "\" y1=\"" + y + "\" x2=\"" + Num(x + kLegendSample) +
               "\" y2=\"" + y + "\" stroke=\"" + ColourOf(l.colour) + "\" stroke-width=\"1.5\"" +
               DashOf(l.pen) + "/>\n";
        out += "<text x=\"" + Num(x + textX) + "\" y=\"" + Num(flow.y() + 15) + "\">" + l.text +
               "</text>\n";
    }
    flow.NewLine();
    for (const char* label : kLegendLabels) {
        const double x = flow.Next(kLegendCharWidth * std::string_view(label).size());
        out += "<text x=\"" + Num(x) + "\" y=\"" + Num(flow.y() + 15) + "\">" + label + "</text>\n";
    }
    out += "</g>\n";
    return flow.y() + kLegendLineHeight + 8 - top;
}

PictureRect BoxOf(const ChartDot& d) {
    const double r = d.radius * kDotScale;
    return {X(d.x) - r, Y(d.y) - r, 2 * r, 2 * r};
}
PictureRect BoxOf(const ChartLabel& t) {
    return {X(t.x), Y(t.y), kLabelCharWidth * t.text.size() + 2, kFontSize};
}

void WriteShapes(std::string& out, const FieldChart& chart) {
    std::vector<PictureRect> dots;
    std::vector<PictureRect> wanted;
    std::vector<const ChartLabel*> labels;
    for (const ChartShape& shape : chart.shapes) {
        if (const auto* d = std::get_if<ChartDot>(&shape)) {
            dots.push_back(BoxOf(*d));
        } else if (const auto* t = std::get_if<ChartLabel>(&shape)) {
            wanted.push_back(BoxOf(*t));
            labels.push_back(t);
        }
    }
    const FieldGeometry& g = *chart.geometry;
    const std::vector<PictureRect> placed =
        PlaceLabels(wanted, dots, {0, Y(0), X(g.width), g.height * kScale});

    out += "<g stroke-width=\"1.5\">\n";
    for (const ChartShape& shape : chart.shapes) {
        if (const auto* l = std::get_if<ChartLine>(&shape)) {
            out += "<line x1=\"" + Num(X(l->x1)) + "\" y1=\"" + Num(Y(l->y1)) + "\" x2=\"" +
                   Num(X(l->x2)) + "\" y2=\"" + Num(Y(l->y2)) + "\" stroke=\"" +
                   ColourOf(l->colour) + "\"" + DashOf(l->pen) + "/>\n";
        }
    }
    for (const ChartShape& shape : chart.shapes) {
        if (const auto* d = std::get_if<ChartDot>(&shape)) {
            out += "<circle cx=\"" + Num(X(d->x)) + "\" cy=\"" + Num(Y(d->y)) + "\" r=\"" +
                   Num(d->radius * kDotScale) + "\" fill=\"" + ColourOf(d->fill) +
                   "\" stroke=\"#000000\"/>\n";
        }
    }
    out += "</g>\n<g font-size=\"" + Num(kFontSize) +
           "\" font-weight=\"bold\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"0.4\">\n";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        out += "<text x=\"" + Num(placed[i].x + 1) + "\" y=\"" + Num(placed[i].y + kLabelBaseline) +
               "\">" + EscapeHtml(labels[i]->text) + "</text>\n";
    }
    out += "</g>\n";
}

}  // namespace

std::string ChartTitle(int quarter) {
    const std::string period(PeriodName(quarter));
    return quarter < 4 ? period + " Quarter" : period;
}

std::string WriteChartSvg(const Game& game, const GameState& state, const LeagueOptions& options) {
    const FieldChart chart = DrawFieldChart(game, state, options);
    const FieldGeometry& g = *chart.geometry;
    const std::string width = Num(X(g.width));
    std::string body;
    WriteTitle(body, game, g, state.quarter);
    WriteField(body, g);
    WriteShapes(body, chart);
    if (chart.ballMarker) {
        const PictureRect& b = *chart.ballMarker;
        body += "<ellipse cx=\"" + Num(X(b.x + b.width / 2)) + "\" cy=\"" +
                Num(Y(b.y + b.height / 2)) + "\" rx=\"" + Num(b.width / 2 * kScale / 1.5) +
                "\" ry=\"" + Num(b.height / 2 * kScale / 1.5) +
                "\" fill=\"#8b4513\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    }
    const double legendTop = Y(g.height) + kYardBand;
    const std::string height = Num(legendTop + WriteLegend(body, legendTop, X(g.width)));
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
                      "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"" + kFont + "\" style=\"max-width:100%;height:auto\">\n";
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
    out += body;
    out += "</svg>\n";
    return CleanHtml(out);
}

}  // namespace tally
