// The individual statistics window: the core's lines, sort, writer and printout.
#include "app/reports/show_stats_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/print/session_printing.h"
#include "app/reports/stat_games.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/team_choosers.h"
#include "core/model/vocabulary.h"
#include "core/print/report_recipes.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/report_data.h"
#include "core/stats/game_label.h"

namespace tally::app {
namespace {

std::vector<std::string> Texts(std::span<const std::string_view> names) {
    return {names.begin(), names.end()};
}

}  // namespace

ShowStatsWindow::ShowStatsWindow(AppSession& session, Stat stat, QWidget* parent)
    : KitDialog(session.services(), parent),
      session_(session),
      stat_(std::move(stat)),
      categories_(new QComboBox(this)),
      sortKeys_(new QComboBox(this)),
      lines_(new QListWidget(this)) {
    setWindowTitle("Statistics");
    // Courier's stand-in: the rows are laid out in columns of characters.
    QFont fixed("Liberation Mono", 12);
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
    categories_->setObjectName("statType");
    sortKeys_->setObjectName("sortBy");
    lines_->setObjectName("statLines");
    lines_->setMinimumSize(760, 360);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Stat Type:", this));
    choices->addWidget(categories_);
    choices->addWidget(new QLabel("Sort By:", this));
    choices->addWidget(sortKeys_);
    choices->addStretch();
    layout->addLayout(choices);
    auto* row = new QHBoxLayout;
    const ReportButtons buttons = AddReportButtons(*this, *row, "&Setup Printer");
    layout->addLayout(row);

    SetLines(categories_, Texts(StatCategoryNames()));
    SetLines(sortKeys_, Texts(SortKeyNames(stat_category::kPasser)));
    categories_->setCurrentIndex(0);
    sortKeys_->setCurrentIndex(0);
    stat_.Sort(stat_category::kPasser, 0);
    sortedBy_ = 0;
    ShowCategory();

    connect(categories_, &QComboBox::currentIndexChanged, this, [this] { ChooseCategory(); });
    connect(sortKeys_, &QComboBox::currentIndexChanged, this, [this] { ChooseSortKey(); });
    // Print clicks after its question.
    connect(buttons.print, &QPushButton::clicked, this, [this] { Print(); });
    OnClick(buttons.setup, sound(), this, [this] { SetUpPrinter(this, session_); });
    OnClick(buttons.exportButton, sound(), this, [this] {
        ExportReport(this, session_, Export(), ExportQuestions::kIndividualStatistics);
    });
    if (overScoredGame()) {
        connect(&session, &AppSession::statisticsRefresh, this, [this] { Refresh(); });
        connect(&session, &AppSession::gameChanged, this, [this] { Refresh(); });
    }
}

std::int32_t ShowStatsWindow::category() const {
    return std::max(0, categories_->currentIndex());
}

void ShowStatsWindow::ChooseCategory() {
    {
        const QSignalBlocker quiet(sortKeys_);
        SetLines(sortKeys_, Texts(SortKeyNames(category())));
        sortKeys_->setCurrentIndex(0);
    }
    // The rows keep their order until a key is chosen.
    sortedBy_.reset();
    ShowCategory();
}

void ShowStatsWindow::ChooseSortKey() {
    sortedBy_ = std::max(0, sortKeys_->currentIndex());
    stat_.Sort(category(), *sortedBy_);
    ShowCategory();
}

void ShowStatsWindow::ShowCategory() {
    SetLines(lines_, IndividualStatsLines(stat_, category()));
}

// A fresh computation lists the rows in the order the players first appear;
// rows the scorer had sorted are sorted again by the same key.
void ShowStatsWindow::Refresh() {
    const ScoredGame* scored = session_.game();
    if (scored == nullptr) {
        return;
    }
    stat_.Compute(scored->game, session_.leagueOptions());
    if (sortedBy_) {
        stat_.Sort(category(), *sortedBy_);
    }
    ShowCategory();
}

void ShowStatsWindow::Print() {
    const std::string only = std::string(StatCategoryName(category())) + " Only";
    PickOne ask(services(), "Print All Stats or the Stat Selected?", "All Stats", only,
                result::kFirstChoice, this);
    const int choice = ask.exec();
    if (choice == result::kCancel) {
        return;
    }
    Click();
    const std::optional<std::int32_t> printed =
        choice == result::kFirstChoice ? std::nullopt : std::optional(category());
    PrintReport(
        session_,
        {{MakeIndividualStatsReport(stat_, printed, GamesOfStat(session_, stat_), overScoredGame())
              .printout}},
        this);
}

ReportExport ShowStatsWindow::Export() const {
    return MakeIndividualStatsReport(stat_, std::nullopt, GamesOfStat(session_, stat_),
                                     overScoredGame())
        .exported;
}

}  // namespace tally::app
