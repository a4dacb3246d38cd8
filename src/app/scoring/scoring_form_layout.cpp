// The scoring form's widgets and their places in template units.
#include "app/scoring/scoring_form_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/scoring/digit_display.h"
#include "app/scoring/quick_entry_edit.h"
#include "app/widgets/kept_picture.h"

namespace tally::app {

namespace {

// Template units are dialog units; a unit is this many pixels at 100%.
constexpr double kUnitX = 2.0;
constexpr double kUnitY = 2.2;
constexpr double kTemplateWidth = 213;

// Must leave room below the last button row for the journal warning: in the full template that row
// ends at 206 + 16 + 13 = 235 and the warning fills 237 to 249 of 267, in the compact one they
// come to 200 and 202 to 214 of 219.
double TemplateHeight(FormTemplate t) {
    return t == FormTemplate::kFull ? 267 : 219;
}

// The field band and the rows under it, in template units. The play-by-play
// box holds the list and the quick-entry line under it (its bottom is
// listTop + 26.5, room for the status line's two lines of hints) and ends
// above the Edit row; both start where the field ends,
// the full one's title inside it.
struct Rows {
    double fieldTop, fieldHeight, boxTop, listTop, editTop, entryTop;
};
Rows RowsOf(FormTemplate t) {
    if (t == FormTemplate::kFull)
        return {62, 92, 154, 162, 190, 206};
    return {62, 64, 126, 129, 156, 171};
}
constexpr double kBoxBelowList = 26.5;

// `name` is both the widget's object name and the key its action is found by, so renaming one here
// without its entry in FormActions leaves the button with nothing to do. The height defaults to a
// text button's 13 units; the arrows give their own.
struct ButtonPlace {
    const char* name;
    const char* caption;
    double x, y, w;
    double h = 13;
};

// The letters after & are all different. Two buttons sharing one would make Alt with that letter
// move the focus between them instead of clicking, so check the whole table before changing a
// caption.
std::vector<ButtonPlace> ButtonPlaces(const Rows& rows) {
    return {
        {"home", "&Home", 4, 16, 36},
        {"visitor", "&Visitor", 173, 16, 36},
        // Each arrow pair stacks in the height of its digit, clear of the
        // Ball On and To Go digits under it.
        {"quarterUp", "\u25b2", 88, 14, 10, 8},
        {"quarterDown", "\u25bc", 88, 22, 10, 8},
        {"downUp", "\u25b2", 150, 14, 10, 8},
        {"downDown", "\u25bc", 150, 22, 10, 8},
        {"ballOn", "&Ball On", 46, 33, 34},
        {"toGo", "To &Go", 110, 33, 30},
        {"timeOutHome", "&Time Out", 18, 48, 40},
        {"timeOutVisitor", "Ti&me Out", 155, 48, 40},
        {"editPlay", "&Edit Play", 6, rows.editTop, 64},
        {"deletePlay", "De&lete Play", 74, rows.editTop, 64},
        {"insertPlay", "&Insert Play", 142, rows.editTop, 64},
        {"kickOff", "&Kick Off", 6, rows.entryTop, 48},
        {"punt", "P&unt", 57, rows.entryTop, 48},
        {"fieldGoal", "&Field Goal", 108, rows.entryTop, 48},
        {"rush", "&Rush", 159, rows.entryTop, 48},
        {"pass", "&Pass", 6, rows.entryTop + 16, 48},
        {"offensivePenalty", "&Offensive Penalty", 57, rows.entryTop + 16, 48},
        {"defensivePenalty", "&Defensive Penalty", 108, rows.entryTop + 16, 48},
        {"quitGame", "&Quit Game", 159, rows.entryTop + 16, 48},
    };
}

// The font is set in pixels, so the names keep their size when the form is resized and only their
// boxes stretch. The colour goes into the WindowText role, the one a QLabel draws its text with.
QLabel* TeamName(QWidget& form, const QString& name, const char* objectName,
                 Qt::GlobalColor colour) {
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    auto* label = new QLabel(name, &form);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

// Widgets are created and recorded here but given no geometry; they stand in the right place only
// after PlaceWidgets has run over `placed`. The order of creation matters too, since Qt takes both
// the default tab order and the stacking of siblings from it.
ScoringFormWidgets BuildScoringForm(QWidget& form, FormTemplate layout, const QString& homeName,
                                    const QString& visitorName, const FormActions& actions) {
    ScoringFormWidgets w;
    const auto add = [&w](QWidget* widget, double x, double y, double width, double height) {
        w.placed.push_back({widget, QRectF(x, y, width, height)});
    };
    const Rows rows = RowsOf(layout);
    add(TeamName(form, homeName, "homeName", Qt::blue), 4, 2, 98, 12);
    add(TeamName(form, visitorName, "visitorName", Qt::red), 111, 2, 98, 12);
    w.quarterLabel = new QLabel("Quarter", &form);
    w.quarterLabel->setObjectName("quarterLabel");
    add(w.quarterLabel, 44, 17, 28, 9);
    add(new QLabel("Down", &form), 114, 17, 20, 9);
    // The box is a sibling of the list, the quick-entry line and the status, not their parent. It
    // has to be made before them, because later siblings lie on top and it would otherwise cover
    // them.
    auto* playBox = new KeptGroupBox(layout == FormTemplate::kFull ? "Play By Play" : "", &form);
    playBox->setObjectName("playByPlay");
    add(playBox, 2, rows.boxTop, 209, rows.listTop + kBoxBelowList - rows.boxTop);
    w.playList = new QComboBox(&form);
    w.playList->setObjectName("playList");
    add(w.playList, 6, rows.listTop, 201, 12);
    w.quickEntry = new QuickEntryEdit(&form);
    w.quickEntry->setObjectName("quickEntry");
    w.quickEntry->setPlaceholderText("F2: r 22 +5 t54");
    add(w.quickEntry, 6, rows.listTop + 13, 90, 10);
    w.status = new QLabel(&form);
    w.status->setObjectName("status");
    w.status->setWordWrap(true);  // a refusal and its example take two lines
    add(w.status, 98, rows.listTop + 13, 109, 11.5);
    w.journalWarning = new QLabel(&form);
    w.journalWarning->setObjectName("journalWarning");
    w.journalWarning->setWordWrap(true);
    QPalette warningColours = w.journalWarning->palette();
    warningColours.setColor(QPalette::WindowText, Qt::red);
    w.journalWarning->setPalette(warningColours);
    // Hidden explicitly, so showing the form does not show it as well; it stays away until show()
    // is called on it. It is still placed with the rest, so it is in position when it appears.
    w.journalWarning->hide();
    // Under the last row of buttons, where both templates have room and nothing is covered.
    add(w.journalWarning, 6, rows.entryTop + 31, 201, 12);

    // Twelve units a digit: a two-digit display is 24 wide, so "score-visitor" at 185 ends at 209,
    // in line with the visitor's name above it. The stored name is the bare pointer, which is
    // sound only because string literals are passed.
    const auto display = [&](const char* name, int digits, double x, double y) {
        auto* d = new DigitDisplay(digits, &form);
        d->setObjectName(name);
        w.displays.push_back({name, d});
        add(d, x, y, digits * 12, 15);
    };
    display("score-home", 2, 4, 32);
    display("score-visitor", 2, 185, 32);
    display("quarter", 1, 74, 15);
    display("down", 1, 136, 15);
    display("ball-on", 2, 82, 32);
    display("to-go", 2, 142, 32);
    display("time-outs-home", 1, 4, 48);
    display("time-outs-visitor", 1, 197, 48);

    for (const ButtonPlace& b : ButtonPlaces(rows)) {
        auto* push = new KeptButton(b.caption, &form);
        push->setObjectName(b.name);
        push->setAutoDefault(false);
        // Wrapping one side in string_view compares the text; two plain const char pointers would
        // compare addresses. A name without an action still gets its button, just unconnected.
        const auto action =
            std::find_if(actions.buttons.begin(), actions.buttons.end(),
                         [&b](const auto& a) { return std::string_view(a.first) == b.name; });
        if (action != actions.buttons.end())
            QObject::connect(push, &QPushButton::clicked, &form, action->second);
        add(push, b.x, b.y, b.w, b.h);
    }

    w.menu = new QMenu(&form);
    w.menu->setObjectName("scoringMenu");
    // The lambda takes its own copy of the command function, since `actions` is only a reference
    // and the menu is used long after this call has returned.
    const auto command = [&](const char* caption, Command c) {
        QObject::connect(w.menu->addAction(caption), &QAction::triggered, &form,
                         [run = actions.command, c] { run(c); });
    };
    command("Print &Game Summary", Command::kPrintGameSummary);
    command("Print &Scoring Summary", Command::kPrintScoringSummary);
    command("Print &Drive Summary", Command::kPrintDriveSummary);
    command("Print &Play By Play", Command::kPrintPlayByPlay);
    command("Printer &Setup ...", Command::kPrinterSetup);
    w.menu->addSeparator();
    QObject::connect(w.menu->addAction("E&xport Play By Play ..."), &QAction::triggered, &form,
                     actions.exportPlayByPlay);
    return w;
}

QSize OpeningSize(FormTemplate layout) {
    return QSize(static_cast<int>(kTemplateWidth * kUnitX * 1.6),
                 static_cast<int>(TemplateHeight(layout) * kUnitY * 1.4));
}

// Width and height scale independently, so the widgets stretch with the form's shape. In a full
// form 822 pixels high the quarter arrows meet at unit 22, which rounds to pixel 68 for both.
void PlaceWidgets(const ScoringFormWidgets& widgets, FormTemplate layout, QSize size) {
    const double sx = size.width() / kTemplateWidth;
    const double sy = size.height() / TemplateHeight(layout);
    // Both edges rounded, not the start and the length: widgets that touch in
    // template units touch on the screen and never overlap by a pixel.
    const auto edge = [](double v) { return static_cast<int>(std::lround(v)); };
    for (const auto& [widget, rect] : widgets.placed) {
        const QPoint from(edge(rect.left() * sx), edge(rect.top() * sy));
        const QPoint to(edge(rect.right() * sx), edge(rect.bottom() * sy));
        // QRect built from two points includes the second one, so a pixel is taken off each way:
        // the upper arrow ends on row 67 and the lower one starts on row 68.
        widget->setGeometry(QRect(from, to - QPoint(1, 1)));
    }
}

QRectF FieldBand(FormTemplate layout, QSize size, QSizeF chart) {
    const double sx = size.width() / kTemplateWidth;
    const double sy = size.height() / TemplateHeight(layout);
    const Rows rows = RowsOf(layout);
    const double fieldWidth = 205 * sx;
    const double fieldHeight = rows.fieldHeight * sy;
    // The smaller ratio wins, so the whole chart fits and the spare room falls beside or below it.
    // A 400 by 100 chart in a full form of 426 by 534 (two pixels a unit) has 410 by 184 to fill:
    // min(1.025, 1.84) makes it 410 by 102.5, with its corner at 8, 124. Neither side of `chart`
    // may be zero, as both are divided by.
    const double scale = std::min(fieldWidth / chart.width(), fieldHeight / chart.height());
    const QSizeF scaled(chart.width() * scale, chart.height() * scale);
    return QRectF(QPointF((size.width() - scaled.width()) / 2, rows.fieldTop * sy), scaled);
}

// Fits the gap on the inner side of each score: the home place spans 29 to 44, after digits that
// end at 28, and the visitor's 169 to 184, before digits that start at 185.
QRectF PossessionPlace(FormTemplate layout, QSize size, bool home) {
    const double sx = size.width() / kTemplateWidth;
    const double sy = size.height() / TemplateHeight(layout);
    return QRectF(home ? 29 * sx : 169 * sx, 36 * sy, 15 * sx, 8 * sy);
}

// Both football places are included whichever side has the ball, because a change of possession
// must erase one and draw the other. toAlignedRect rounds outwards, so pixels only partly covered
// at a fractional edge are repainted too.
QRegion FormPaintedRegion(FormTemplate layout, QSize size, QSizeF chart) {
    QRegion painted(FieldBand(layout, size, chart).toAlignedRect());
    for (const bool home : {true, false})
        painted += PossessionPlace(layout, size, home).toAlignedRect();
    return painted;
}

}  // namespace tally::app
