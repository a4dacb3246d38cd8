// The scoring and drive summary windows: the core's score box and lines, its
// writers and printouts; the two differ only in which of those they take.
#include "app/reports/score_box_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "app/print/session_printing.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/list_rows.h"
#include "core/reports/drive_summary_writer.h"
#include "core/reports/report_data.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "core/stats/drive_summary.h"

namespace tally::app {
namespace {

constexpr int kFirstCellColumn = 1;

void FillScoreBox(QGridLayout& box, QWidget* parent, const ScoreBoxText& text) {
    for (std::size_t i = 0; i < kScoreBoxHeadings.size(); ++i) {
        box.addWidget(new QLabel(ToQString(kScoreBoxHeadings[i]), parent), 0, int(i));
    }
    const std::array<std::pair<const std::string*, const std::array<std::string, 6>*>, 2> rows = {
        {{&text.homeName, &text.cells.home}, {&text.visitorName, &text.cells.visitor}}};
    for (int r = 0; r < 2; ++r) {
        box.addWidget(new QLabel(ToQString(*rows[std::size_t(r)].first), parent), r + 1, 0);
        const auto& cells = *rows[std::size_t(r)].second;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* label = new QLabel(ToQString(cells[c]), parent);
            label->setAlignment(Qt::AlignCenter);
            box.addWidget(label, r + 1, kFirstCellColumn + int(c));
        }
    }
}

}  // namespace

ScoreBoxWindow::ScoreBoxWindow(AppSession& session, const Game& game, Kind kind, QWidget* parent)
    : KitDialog(session.services(), parent),
      session_(session),
      game_(game),
      kind_(kind),
      box_(new QGridLayout) {
    const LeagueOptions& options = session.leagueOptions();
    const bool drives = kind == Kind::kDriveSummary;
    setWindowTitle(drives ? "Drive Summary" : "Scoring Summary");

    auto* layout = new QVBoxLayout(this);
    FillScoreBox(*box_, this, ScoreBoxFor(game, options));
    layout->addLayout(box_);
    auto* list = new QListWidget(this);
    list->setObjectName("reportLines");
    SetLines(list, drives ? DriveSummaryLines(game, options) : ScoringSummaryLines(game, options));
    list->setMinimumWidth(760);
    layout->addWidget(list);

    auto* row = new QHBoxLayout;
    const ReportButtons buttons = AddReportButtons(*this, *row);
    layout->addLayout(row);
    OnClick(buttons.print, sound(), this, [this] {
        const LeagueOptions& o = session_.leagueOptions();
        PrintReport(session_,
                    {{kind_ == Kind::kDriveSummary ? DriveSummaryPrintout(game_, o)
                                                   : ScoringSummaryPrintout(game_, o)}},
                    this);
    });
    OnClick(buttons.setup, sound(), this, [this] { SetUpPrinter(this, session_); });
    OnClick(buttons.exportButton, sound(), this,
            [this] { ExportReport(this, session_, Export()); });
}

QString ScoreBoxWindow::cell(int row, int column) const {
    QLayoutItem* item = box_->itemAtPosition(row + 1, kFirstCellColumn + column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

ReportExport ScoreBoxWindow::Export() const {
    const LeagueOptions& options = session_.leagueOptions();
    if (kind_ == Kind::kDriveSummary) {
        auto lines = std::make_shared<std::vector<DriveLine>>(ComputeDriveLines(game_, options));
        return {[lines](std::string& out, const ExportMode& mode) {
                    WriteDriveSummary(out, mode, *lines);
                },
                DriveSummaryData(game_, *lines, options)};
    }
    auto lines = std::make_shared<std::vector<ScoringLine>>(ComputeScoringLines(game_, options));
    return {[lines](std::string& out, const ExportMode& mode) {
                WriteScoringSummary(out, mode, *lines);
            },
            ScoringSummaryData(game_, *lines, options)};
}

}  // namespace tally::app
