#include "app/widgets/spot_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/list_rows.h"
#include "app/widgets/team_radios.h"

namespace tally::app {
namespace {
constexpr int kYardLineEditLength = 3;
}

SpotGroup::SpotGroup(const QString& title, const GameHeader& teams, QWidget* parent)
    : QGroupBox(title, parent) {
    home_ = MakeTeamRadio(teams.homeName, "home", this);
    visitor_ = MakeTeamRadio(teams.visitorName, "visitor", this);
    yardLine_ = new QLineEdit(this);
    yardLine_->setObjectName("yardLine");
    yardLine_->setMaxLength(kYardLineEditLength);
    yardLine_->setFixedWidth(yardLine_->fontMetrics().horizontalAdvance("0000") + 12);
    auto* label = new QLabel("Yard Line", this);
    label->setBuddy(yardLine_);

    // Two rows, the teams side by side: a dialog holds two or three of these.
    auto* sides = new QHBoxLayout;
    sides->addWidget(home_);
    sides->addWidget(visitor_);
    sides->addStretch();
    auto* yardRow = new QHBoxLayout;
    yardRow->addWidget(label);
    yardRow->addWidget(yardLine_);
    yardRow->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(sides);
    column->addLayout(yardRow);
    setFocusProxy(yardLine_);
    setTabOrder(yardLine_, home_);
    setTabOrder(home_, visitor_);
}

void SpotGroup::Load(const SpotForm& form) {
    (form.homeTicked ? home_ : visitor_)->setChecked(true);
    yardLine_->setText(ToQString(form.yardLine));
}

void SpotGroup::Store(SpotForm& form) const {
    form.homeTicked = home_->isChecked();
    form.yardLine = yardLine_->text().toStdString();
}

SpotForm SpotGroup::Form() const {
    SpotForm form;
    Store(form);
    return form;
}

}  // namespace tally::app
