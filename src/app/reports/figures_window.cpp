// The two-column figures window: period radios on the left, the 23 labels and
// the two columns on the right, the report buttons below.
#include "app/reports/figures_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "app/session/app_session.h"
#include "app/widgets/list_rows.h"

namespace tally::app {
namespace {

// The radios of the core's period choices, in its order, with their shortcuts.
const std::array<const char*, kPeriodChoices.size()> kPeriodCaptions = {
    "&Game", "1st &Half", "2nd H&alf", "&1st Qtr", "&2nd Qtr", "&3rd Qtr", "&4th Qtr"};

QString Column(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += ToQString(line) + '\n';
    }
    return text;
}

QLabel* MakeLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

FiguresWindow::FiguresWindow(AppSession& session, QWidget* parent)
    : KitDialog(session.services(), parent),
      session_(session),
      leftHeading_(MakeLabel(this, "leftHeading", Qt::AlignHCenter)),
      rightHeading_(MakeLabel(this, "rightHeading", Qt::AlignHCenter)),
      labels_(MakeLabel(this, "labels", Qt::AlignRight)),
      left_(MakeLabel(this, "leftFigures", Qt::AlignHCenter)),
      right_(MakeLabel(this, "rightFigures", Qt::AlignHCenter)),
      buttons_{} {
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* radios = new QVBoxLayout;
    for (std::size_t i = 0; i < kPeriodChoices.size(); ++i) {
        periods_[i] = new QRadioButton(kPeriodCaptions[i], this);
        radios->addWidget(periods_[i]);
        connect(periods_[i], &QRadioButton::clicked, this, [this] { ShowFigures(); });
    }
    periods_[0]->setChecked(true);
    radios->addStretch();
    body->addLayout(radios);

    auto* grid = new QGridLayout;
    grid->addWidget(leftHeading_, 0, 1);
    grid->addWidget(rightHeading_, 0, 2);
    grid->addWidget(labels_, 1, 0);
    grid->addWidget(left_, 1, 1);
    grid->addWidget(right_, 1, 2);
    grid->setColumnMinimumWidth(1, 110);
    grid->setColumnMinimumWidth(2, 110);
    body->addLayout(grid);
    layout->addLayout(body);

    auto* row = new QHBoxLayout;
    buttons_ = AddReportButtons(*this, *row);
    layout->addLayout(row);
}

Period FiguresWindow::period() const {
    for (std::size_t i = 0; i < kPeriodChoices.size(); ++i) {
        if (periods_[i]->isChecked()) {
            return kPeriodChoices[i].period;
        }
    }
    return Period::WholeGame();
}

void FiguresWindow::ChoosePeriod(int index) {
    periods_.at(std::size_t(index))->setChecked(true);
    ShowFigures();
}

void FiguresWindow::ShowPanel(const FiguresPanel& panel) {
    leftHeading_->setText(ToQString(panel.leftHeading));
    rightHeading_->setText(ToQString(panel.rightHeading));
    labels_->setText(Column(panel.labels));
    left_->setText(Column(panel.left));
    right_->setText(Column(panel.right));
}

}  // namespace tally::app
