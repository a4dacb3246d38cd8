#include "core/chart/field_chart.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/chart/label_placement.h"
#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"

namespace tally {

namespace {

// The top row sits low enough that a kick's dot and its outline stay whole.
constexpr double kFirstRowY = 5;
constexpr double kLastRowY = 108;
constexpr double kMaxRowSpacing = 10;
constexpr double kReturnLineBelow = 3;

constexpr double kKickDotRadius = 4;
constexpr double kDotRadius = 3;
// Labels keep this far left of a spot in the home half, or right of one in
// the visiting half, so that they stay off the line they mark.
constexpr double kLabelGap = 4;
constexpr double kLabelAboveRow = 5.5;
constexpr double kKickLabelAboveRow = 4 + 3;
constexpr double kInterceptionLabelGap = 6;
constexpr double kInterceptionLabelAboveRow = 3;
// A capital of a sans-serif face 13 pixels high, generously.
constexpr double kLabelCharWidth = 9.5;
constexpr double kDotOutline = 0.5;  // half the pen, outside the radius

double LabelWidth(std::string_view text) {
    return kLabelCharWidth * double(text.size()) + 1;
}

bool IsTimeOut(const Play& p) {
    return p.playType == play_type::kHomeTimeOut || p.playType == play_type::kVisitorTimeOut;
}
bool IsTry(const Play& p) {
    return p.playType >= play_type::kExtraPoint && p.playType <= play_type::kTwoPointPass;
}
bool IsInterception(const Play& p) {
    return p.passResult == pass_result::kInterception;
}
bool IsKick(const Play& p) {
    return p.playType == play_type::kPunt || p.playType == play_type::kKickOff;
}
// Drawn as a flight and a runback on the return line.
bool HasRunback(const Play& p) {
    return IsKick(p) || (p.playType == play_type::kPass && IsInterception(p));
}

// A play after `previous` begins a new series when the ball changed hands or
// the previous play scored or was a try.
bool StartsSeries(const Play& previous, const Play& play) {
    return previous.homeHasBall != play.homeHasBall || previous.scoreType != score_type::kNoScore ||
           IsTry(previous);
}

// The first quarter keeps a row for the game's first play, which is never examined.
int CountRows(const std::vector<Play>& plays, int quarter, const LeagueOptions& options) {
    int rows = quarter == 0 ? 1 : 0;
    for (std::size_t i = 1; i < plays.size(); ++i) {
        const Play& play = plays[i];
        const bool continues =
            !StartsSeries(plays[i - 1], play) && play.turnoverType == turnover_type::kNone;
        if (continues && NetGain(play, options) > 0) {
            continue;
        }
        if (!IsTimeOut(play) && play.quarter == quarter) {
            ++rows;
        }
    }
    return rows;
}

const char* ScoreLabel(std::int32_t scoreType) {
    switch (scoreType) {
        case score_type::kTouchdown:
        case score_type::kTouchdownOnRunback:
        case score_type::kDefensiveTouchdown:
            return "TD";
        case score_type::kFieldGoal:
            return "FG";
        case score_type::kExtraPoint:
            return "PA";
        case score_type::kTwoPointConversion:
        case score_type::kDefensiveTwoPointConversion:
            return "2P";
        case score_type::kSafety:
        case score_type::kSafetyOnRunback:
            return "SA";
        default:
            return nullptr;
    }
}

const char* TurnoverLabel(std::int32_t turnoverType) {
    switch (turnoverType) {
        case turnover_type::kFumble:
            return "FM";
        case turnover_type::kOnDowns:
            return "4D";
        default:
            return nullptr;
    }
}

// Only touchdowns and safeties are marked on a kick or an interception.
bool MarkedOnRunback(std::int32_t scoreType) {
    return (scoreType >= score_type::kTouchdown && scoreType <= score_type::kDefensiveTouchdown) ||
           scoreType == score_type::kSafety || scoreType == score_type::kSafetyOnRunback;
}

ChartColour ColourOf(bool home) {
    return home ? ChartColour::kHome : ChartColour::kVisitor;
}

class ChartBuilder {
  public:
    ChartBuilder(FieldChart& chart, const LeagueOptions& options)
        : chart_(chart), options_(options) {}

    void DrawPlay(const Play& play, int& row) {
        if (HasRunback(play)) {
            DrawKickOrInterception(play, row);
        } else {
            DrawScrimmagePlay(play, row);
        }
    }

  private:
    double X(const YardLine& spot) const { return SpotX(spot, options_); }
    double Y(int row) const { return RowY(chart_, row); }

    void Dot(double x, double y, double radius, ChartColour fill) {
        chart_.shapes.emplace_back(ChartDot{x, y, radius, fill});
    }
    void Line(double x1, double y1, double x2, double y2, ChartPen pen, ChartColour colour) {
        chart_.shapes.emplace_back(ChartLine{x1, y1, x2, y2, pen, colour});
    }
    void Label(double x, double y, const char* text) {
        chart_.shapes.emplace_back(ChartLabel{x, y, text});
    }
    // A label `gap` clear of x, on its left or on its right; on the other side
    // where the picture leaves less than the label's width, as beside the
    // indoor visitors' goal line. A side a little short is the placement's to mend.
    void LabelBeside(double x, bool left, double gap, double top, const char* text) {
        const double width = LabelWidth(text);
        if (left ? x < width : x + width > chart_.geometry->width) {
            left = !left;
        }
        Label(left ? x - gap - width : x + gap, top, text);
    }
    // A score or turnover label beside where the play ended.
    void LabelAtEnd(const Play& play, double top, const char* text) {
        LabelBeside(X(play.spotAfter), play.spotAfter.InHomeHalf(), kLabelGap, top, text);
    }

    void DrawKickOrInterception(const Play& play, int row) {
        const bool kick = IsKick(play);
        const ChartColour offense = ColourOf(play.HomeHasBall());
        const ChartColour defence = ColourOf(!play.HomeHasBall());
        const double y = Y(row);
        const double returnY = y + kReturnLineBelow;
        const double before = X(play.spotBefore);
        const double caught = X(play.kickSpot);
        const double after = X(play.spotAfter);

        Dot(before, y, kick ? kKickDotRadius : kDotRadius, offense);
        Line(caught, y, before, y, kick ? ChartPen::kDashDot : ChartPen::kDotted, offense);
        Dot(caught, returnY, kDotRadius, defence);
        Dot(after, returnY, kDotRadius, defence);
        const bool runback = play.kickResult == kick_result::kRunback || !kick;
        Line(caught, returnY, after, returnY, runback ? ChartPen::kSolid : ChartPen::kDashDot,
             defence);
        if (!kick) {
            LabelBeside(caught, !play.HomeHasBall(), kInterceptionLabelGap,
                        y - kInterceptionLabelAboveRow, "INT");
        }
        if (MarkedOnRunback(play.scoreType)) {
            LabelAtEnd(play, y - kKickLabelAboveRow, ScoreLabel(play.scoreType));
        }
    }

    void DrawScrimmagePlay(const Play& play, int& row) {
        const ChartColour offense = ColourOf(play.HomeHasBall());
        const double before = X(play.spotBefore);
        const double after = X(play.spotAfter);
        Dot(before, Y(row), kDotRadius, offense);
        const bool gained = NetGain(play, options_) > 0;
        if (!gained) {
            ++row;  // a play that does not gain steps down to the next row
        }
        Dot(after, Y(row), kDotRadius, offense);
        Line(before, Y(gained ? row : row - 1), after, Y(row), PenOf(play), LineColour(play));

        const char* text = ScoreLabel(play.scoreType);
        if (play.scoreType == score_type::kNoScore) {
            text = TurnoverLabel(play.turnoverType);
        }
        if (text != nullptr) {
            LabelAtEnd(play, Y(row) - kLabelAboveRow, text);
        }
    }

    static bool IsPenalty(const Play& p) {
        return p.playType == play_type::kOffensivePenalty ||
               p.playType == play_type::kDefensivePenalty;
    }
    static ChartPen PenOf(const Play& p) {
        if (IsPenalty(p)) {
            return ChartPen::kSolid;
        }
        if (p.playType == play_type::kPass && p.passResult == pass_result::kCompletion) {
            return ChartPen::kDotted;
        }
        if (p.playType == play_type::kFieldGoal || p.scoreType == score_type::kExtraPoint) {
            return ChartPen::kDashDot;
        }
        return ChartPen::kSolid;
    }
    static ChartColour LineColour(const Play& p) {
        return IsPenalty(p) ? ChartColour::kBlack : ColourOf(p.HomeHasBall());
    }

    FieldChart& chart_;
    const LeagueOptions& options_;
};

// Moves every label from where it marks its play to the nearest place inside
// the picture that leaves the dots, the ball and the labels before it whole.
void PlaceChartLabels(FieldChart& chart) {
    std::vector<PictureRect> obstacles;
    std::vector<PictureRect> wanted;
    std::vector<ChartLabel*> labels;
    obstacles.reserve(chart.shapes.size());
    for (ChartShape& shape : chart.shapes) {
        if (const auto* d = std::get_if<ChartDot>(&shape)) {
            obstacles.push_back(DotBox(*d));
        } else if (auto* t = std::get_if<ChartLabel>(&shape)) {
            wanted.push_back(LabelBox(*t));
            labels.push_back(t);
        }
    }
    if (labels.empty()) {
        return;
    }
    if (chart.ballMarker) {
        obstacles.push_back(*chart.ballMarker);
    }
    const FieldGeometry& g = *chart.geometry;
    const std::vector<PictureRect> placed =
        PlaceLabels(wanted, obstacles, {0, 0, double(g.width), double(g.height)});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->x = placed[i].x;
        labels[i]->y = placed[i].y;
    }
}

}  // namespace

PictureRect LabelBox(const ChartLabel& label) {
    return {label.x, label.y, LabelWidth(label.text), kLabelHeight};
}

PictureRect DotBox(const ChartDot& dot) {
    const double r = dot.radius + kDotOutline;
    return {dot.x - r, dot.y - r, 2 * r, 2 * r};
}

double RowY(const FieldChart& chart, int row) {
    return kFirstRowY + row * chart.rowSpacing;
}

FieldChart DrawFieldChart(const Game& game, const GameState& state, const LeagueOptions& options) {
    const std::vector<Play>& plays = game.plays;
    const int quarter = state.quarter;
    const FieldGeometry& geometry = GeometryOf(options);

    FieldChart chart{};
    chart.geometry = &geometry;
    chart.rows = CountRows(plays, quarter, options);
    chart.rowSpacing = chart.rows > 0
                           ? std::min((kLastRowY - kFirstRowY) / chart.rows, kMaxRowSpacing)
                           : kMaxRowSpacing;
    chart.possessionHome = state.homeHasBall;
    chart.possessionX = state.homeHasBall ? geometry.possessionHomeX : geometry.possessionVisitorX;

    chart.shapes.reserve(plays.size() * 3);
    ChartBuilder builder(chart, options);
    int row = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Play& play = plays[i];
        if (i > 0 && StartsSeries(plays[i - 1], play) && play.quarter == quarter) {
            ++row;
        }
        if (play.quarter != quarter || IsTimeOut(play) || play.playType == play_type::kNoPlay) {
            continue;
        }
        builder.DrawPlay(play, row);
    }

    if (!plays.empty() && plays.back().quarter == quarter) {
        const Play& last = plays.back();
        double y = RowY(chart, row);
        if (IsKick(last) || IsInterception(last)) {
            y += kReturnLineBelow;
        }
        chart.ballMarker =
            PictureRect{SpotX(last.spotAfter, options) - geometry.ballOffset,
                        y - geometry.ballHeight / 2, geometry.ballWidth, geometry.ballHeight};
    }
    PlaceChartLabels(chart);
    return chart;
}

}  // namespace tally
