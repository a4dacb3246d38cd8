/*
 * Builds the SVG text of a field chart by appending to one string. The order of writing is the
 * order of painting: the field first, then the chart's shapes in list order, then the ball on top.
 */
#include "core/chart/chart_svg.h"

#include "core/model/format.h"

namespace tally {

namespace {

// Baseline of a 13-pixel Arial line below its top (the font's ascent).
constexpr double kLabelBaseline = 11.8;

// A coordinate with at most two decimals and no trailing zeros.
std::string Num(double v) {
    // Two decimals always leave a point for the loop to stop at, so 12.50 becomes "12.5" and
    // 100.00 becomes "100", not "1". A tiny negative such as -0.001 ends as "-0" and is written as
    // "0".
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

// The text starts with a space because it is put straight after another attribute; a solid line
// needs none.
const char* DashOf(ChartPen pen) {
    switch (pen) {
        case ChartPen::kDotted:
            return " stroke-dasharray=\"1,2\"";
        case ChartPen::kDashDot:
            return " stroke-dasharray=\"5,2,1,2\"";
        case ChartPen::kSolid:
            break;
    }
    return "";
}

// Grass, both end zones, a line every five yards and the goal lines.
void WriteField(std::string& out, const FieldGeometry& g) {
    // The far goal line: with a goal at 50, a half length of 50 yards and 5 pixels a yard, 50 + 2
    // * 50 * 5 = 550.
    const int fieldEnd = g.homeGoalX + 2 * g.halfLength * g.pixelsPerYard;
    out += Format("<rect width=\"%d\" height=\"%d\" fill=\"#2e7d32\"/>\n", g.width, g.height);
    out += Format("<rect width=\"%d\" height=\"%d\" fill=\"#1b5e20\"/>\n", g.homeGoalX, g.height);
    out += Format("<rect x=\"%d\" width=\"%d\" height=\"%d\" fill=\"#1b5e20\"/>\n", fieldEnd,
                  g.width - fieldEnd, g.height);
    out += "<g stroke=\"#ffffff\" stroke-width=\"1\">\n";
    for (int yard = 0; yard <= 2 * g.halfLength; yard += 5) {
        const int x = g.homeGoalX + yard * g.pixelsPerYard;
        const bool goal = yard == 0 || yard == 2 * g.halfLength;
        // Goal lines are double width, tens are plain and the fives between them are half
        // transparent.
        out += Format(
            "<line x1=\"%d\" y1=\"0\" x2=\"%d\" y2=\"%d\"%s/>\n", x, x, g.height,
            goal ? " stroke-width=\"2\"" : (yard % 10 == 0 ? "" : " stroke-opacity=\"0.5\""));
    }
    out += "</g>\n";
}

// One overload for each kind of shape, chosen by std::visit.
struct ShapeWriter {
    std::string& out;

    void operator()(const ChartDot& d) const {
        out += "<circle cx=\"" + Num(d.x) + "\" cy=\"" + Num(d.y) + "\" r=\"" + Num(d.radius) +
               "\" fill=\"" + ColourOf(d.fill) + "\" stroke=\"#000000\"/>\n";
    }
    void operator()(const ChartLine& l) const {
        out += "<line x1=\"" + Num(l.x1) + "\" y1=\"" + Num(l.y1) + "\" x2=\"" + Num(l.x2) +
               "\" y2=\"" + Num(l.y2) + "\" stroke=\"" + ColourOf(l.colour) + "\"" + DashOf(l.pen) +
               "/>\n";
    }
    void operator()(const ChartLabel& t) const {
        // A label's y is its top, while SVG places text by its baseline: a top of 5 is written as
        // 16.8.
        out += "<text x=\"" + Num(t.x) + "\" y=\"" + Num(t.y + kLabelBaseline) + "\">" + t.text +
               "</text>\n";
    }
};

}  // namespace

std::string WriteChartSvg(const FieldChart& chart) {
    // The geometry must be set, as DrawFieldChart does; it is not checked here.
    const FieldGeometry& g = *chart.geometry;
    std::string out = Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d "
        "%d\">\n",
        g.width, g.height, g.width, g.height);
    WriteField(out, g);
    // The shapes inherit the pen width and the font from this group.
    out +=
        "<g stroke-width=\"1\" font-family=\"Arial, Liberation Sans, sans-serif\" "
        "font-size=\"13\">\n";
    for (const ChartShape& shape : chart.shapes) {
        std::visit(ShapeWriter{out}, shape);
    }
    out += "</g>\n";
    if (chart.ballMarker) {
        const PictureRect& b = *chart.ballMarker;
        // The marker is a box given by its top left corner, the ellipse by centre and radii: x 100
        // and width 12 give cx 106 and rx 6.
        out += "<ellipse cx=\"" + Num(b.x + b.width / 2) + "\" cy=\"" + Num(b.y + b.height / 2) +
               "\" rx=\"" + Num(b.width / 2) + "\" ry=\"" + Num(b.height / 2) +
               "\" fill=\"#8b4513\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace tally
