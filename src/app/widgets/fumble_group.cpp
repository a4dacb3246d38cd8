#include "app/widgets/fumble_group.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/player_picker_widget.h"
#include "app/widgets/team_radios.h"

namespace tally::app {

FumbleGroup::FumbleGroup(const Game& game, const QString& clearCaption, QWidget* parent)
    : QGroupBox("Fumble", parent), game_(game) {
    home_ = new QCheckBox(TeamCaption(game.header.homeName), this);
    home_->setObjectName("home");
    visitor_ = new QCheckBox(TeamCaption(game.header.visitorName), this);
    visitor_->setObjectName("visitor");
    recoverer_ = new PlayerPickerWidget(clearCaption, this);
    recoverer_->setObjectName("recoverer");

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(new QLabel("Recovered By:", this));
    boxes->addWidget(home_);
    boxes->addWidget(visitor_);
    boxes->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(boxes);
    column->addWidget(recoverer_);
    setFocusProxy(home_);
    setTabOrder(home_, visitor_);
    setTabOrder(visitor_, recoverer_);

    connect(home_, &QCheckBox::clicked, this, [this] { BoxClicked(Side::kHome); });
    connect(visitor_, &QCheckBox::clicked, this, [this] { BoxClicked(Side::kVisitor); });
}

void FumbleGroup::Load(const FumbleForm& form) {
    home_->setChecked(form.homeTicked);
    visitor_->setChecked(form.visitorTicked);
    ShowRecoveringRoster(form);
    recoverer_->Load(form.recoverer);
}

void FumbleGroup::Store(FumbleForm& form) const {
    form.homeTicked = home_->isChecked();
    form.visitorTicked = visitor_->isChecked();
    recoverer_->Store(form.recoverer);
}

FumbleForm FumbleGroup::Form() const {
    FumbleForm form;
    Store(form);
    return form;
}

void FumbleGroup::BoxClicked(Side side) {
    // The box has toggled itself already; the core's click starts from before.
    FumbleForm form = Form();
    (IsHome(side) ? form.homeTicked : form.visitorTicked) ^= true;
    ClickFumbleBox(form, side);
    Load(form);
}

void FumbleGroup::ShowRecoveringRoster(const FumbleForm& form) {
    const std::optional<Side> team = RecoveringTeam(form);
    if (!team) {
        recoverer_->SetRoster(Roster{});
    } else {
        recoverer_->SetRoster(IsHome(*team) ? game_.home : game_.visitor);
    }
}

}  // namespace tally::app
