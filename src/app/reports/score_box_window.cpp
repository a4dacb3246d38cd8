// The scoring and drive summary windows: the core's report of that kind, its
// score box and lines shown, printed and exported.
#include "app/reports/score_box_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/print/session_printing.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/list_rows.h"
#include "core/reports/summary_lines.h"

namespace tally::app {
namespace {

constexpr int kFirstCellColumn = 1;

// The label at `row`, `column` of the box, made on first use.
QLabel& Cell(QGridLayout& box, QWidget* parent, int row, int column) {
    if (QLayoutItem* item = box.itemAtPosition(row, column))
        return *qobject_cast<QLabel*>(item->widget());
    auto* label = new QLabel(parent);
    if (column >= kFirstCellColumn && row > 0)
        label->setAlignment(Qt::AlignCenter);
    box.addWidget(label, row, column);
    return *label;
}

void FillScoreBox(QGridLayout& box, QWidget* parent, const ScoreBoxText& text) {
    for (std::size_t i = 0; i < kScoreBoxHeadings.size(); ++i) {
        Cell(box, parent, 0, int(i)).setText(ToQString(kScoreBoxHeadings[i]));
    }
    const std::array<std::pair<const std::string*, const std::array<std::string, 6>*>, 2> rows = {
        {{&text.homeName, &text.cells.home}, {&text.visitorName, &text.cells.visitor}}};
    for (int r = 0; r < 2; ++r) {
        Cell(box, parent, r + 1, 0).setText(ToQString(*rows[std::size_t(r)].first));
        const auto& cells = *rows[std::size_t(r)].second;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            Cell(box, parent, r + 1, kFirstCellColumn + int(c)).setText(ToQString(cells[c]));
        }
    }
}

}  // namespace

ScoreBoxWindow::ScoreBoxWindow(AppSession& session, const Game& game, Kind kind, QWidget* parent)
    : KitDialog(session.services(), parent),
      session_(session),
      game_(game),
      kind_(kind),
      box_(new QGridLayout),
      lines_(new QListWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(box_);
    lines_->setObjectName("reportLines");
    lines_->setMinimumWidth(760);
    layout->addWidget(lines_);
    Show();

    auto* row = new QHBoxLayout;
    const ReportButtons buttons = AddReportButtons(*this, *row);
    layout->addLayout(row);
    OnClick(buttons.print, sound(), this,
            [this] { PrintReport(session_, {{Report().printout}}, this); });
    OnClick(buttons.setup, sound(), this, [this] { SetUpPrinter(this, session_); });
    OnClick(buttons.exportButton, sound(), this,
            [this] { ExportReport(this, session_, Report().exported); });
    // Over the game being scored it follows every play, beside the scoring form.
    if (session.game() != nullptr && &session.game()->game == &game_)
        connect(&session, &AppSession::gameChanged, this, [this] { Show(); });
}

void ScoreBoxWindow::Show() {
    const PreparedReport report = Report();
    const auto& shown = std::get<ScoreBoxPrintout>(report.printout);
    setWindowTitle(ToQString(shown.title));
    FillScoreBox(*box_, this, shown.box);
    SetLines(lines_, shown.lines);
}

QString ScoreBoxWindow::cell(int row, int column) const {
    QLayoutItem* item = box_->itemAtPosition(row + 1, kFirstCellColumn + column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

PreparedReport ScoreBoxWindow::Report() const {
    return MakeGameReport(kind_ == Kind::kDriveSummary ? GameReportKind::kDriveSummary
                                                       : GameReportKind::kScoringSummary,
                          game_, session_.leagueOptions());
}

}  // namespace tally::app
