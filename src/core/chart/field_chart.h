// The field chart of one quarter as a display list in picture pixels: each
// series of plays along its own row, a line and two dots per play (kicks and
// interceptions with the flight and the runback apart), short labels for
// scores and turnovers, and where the ball and possession markers go. The app
// paints it over the field picture; the command-line tool writes it as SVG.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/chart/field_geometry.h"
#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

enum class ChartColour { kBlack, kHome, kVisitor };  // black, blue, red
enum class ChartPen { kSolid, kDotted, kDashDot };   // one pixel wide

// A filled circle outlined in black.
struct ChartDot {
    double x, y, radius;
    ChartColour fill;
    friend bool operator==(const ChartDot&, const ChartDot&) = default;
};

struct ChartLine {
    double x1, y1, x2, y2;
    ChartPen pen;
    ChartColour colour;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// Black text, "Arial" 13 pixels high, with its left edge at x and its top at y,
// placed inside the picture clear of the dots, the ball and the other labels.
struct ChartLabel {
    double x, y;
    std::string text;
    friend bool operator==(const ChartLabel&, const ChartLabel&) = default;
};

inline constexpr double kLabelHeight = 13;

using ChartShape = std::variant<ChartDot, ChartLine, ChartLabel>;

struct FieldChart {
    const FieldGeometry* geometry;          // of the field charted; static, never null
    int rows;                               // rows the quarter needs
    double rowSpacing;                      // between row centre lines
    std::vector<ChartShape> shapes;         // in painting order
    std::optional<PictureRect> ballMarker;  // where the last play ended, in this quarter
    bool possessionHome;                    // the possession football sits beside the home side
    int possessionX;                        // in dialog units of the form
};

// The chart of the `GameState` quarter.
FieldChart DrawFieldChart(const Game& game, const GameState& state, const LeagueOptions& options);

// The centre line of row r.
double RowY(const FieldChart& chart, int row);

// What a label's text covers, generously (capitals of a sans-serif face), and
// what a dot covers with its one-pixel outline.
PictureRect LabelBox(const ChartLabel& label);
PictureRect DotBox(const ChartDot& dot);

}  // namespace tally
