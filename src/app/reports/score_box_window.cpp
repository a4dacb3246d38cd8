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
    const PreparedReport report = Report();
    const auto& shown = std::get<ScoreBoxPrintout>(report.printout);
    setWindowTitle(ToQString(shown.title));

    auto* layout = new QVBoxLayout(this);
    FillScoreBox(*box_, this, shown.box);
    layout->addLayout(box_);
    auto* list = new QListWidget(this);
    list->setObjectName("reportLines");
    SetLines(list, shown.lines);
    list->setMinimumWidth(760);
    layout->addWidget(list);

    auto* row = new QHBoxLayout;
    const ReportButtons buttons = AddReportButtons(*this, *row);
    layout->addLayout(row);
    OnClick(buttons.print, sound(), this,
            [this] { PrintReport(session_, {{Report().printout}}, this); });
    OnClick(buttons.setup, sound(), this, [this] { SetUpPrinter(this, session_); });
    OnClick(buttons.exportButton, sound(), this,
            [this] { ExportReport(this, session_, Report().exported); });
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
