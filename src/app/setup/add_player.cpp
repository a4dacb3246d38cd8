#include "app/setup/add_player.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/setup/position_list.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/number_entry.h"
#include "app/widgets/team_radios.h"
#include "core/model/codes.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {
constexpr int kNumberEditLength = 4;
}

AddPlayer::AddPlayer(Game& game, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent), game_(game) {
    setWindowTitle("Add Player");

    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setMaxLength(static_cast<int>(kGamePlayerNameLength));
    position_ = MakePositionList(this, "position");
    position_->setCurrentIndex(position::kBench);
    number_ = new NumberEntry(kNumberEditLength, this);
    number_->Show(Player::kDoubleZero);
    auto* fields = new QFormLayout;
    fields->addRow("Player Name:", name_);
    fields->addRow("Position:", position_);
    fields->addRow("Number:", number_);

    auto* teams = new QGroupBox("Team", this);
    auto* teamRow = new QHBoxLayout(teams);
    home_ = MakeTeamRadio(game_.header.homeName, "home", teams);
    QRadioButton* visitor = MakeTeamRadio(game_.header.visitorName, "visitor", teams);
    teamRow->addWidget(home_);
    teamRow->addWidget(visitor);
    home_->setChecked(true);
    for (QRadioButton* radio : {home_, visitor}) {
        connect(radio, &QRadioButton::clicked, this, &AddPlayer::Click);
    }

    // Add Player is this dialog's OK.
    DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    buttons.ok->setText("&Add Player");
    buttons.ok->setObjectName("addPlayer");

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields);
    whole->addWidget(teams);
    whole->addLayout(buttons.row);
}

bool AddPlayer::Ok() {
    const Side team = home_->isChecked() ? Side::kHome : Side::kVisitor;
    const std::int32_t position = std::max(position_->currentIndex(), 0);
    const AddGamePlayerResult result =
        AddGamePlayer(game_, team, name_->text().toStdString(), position, number_->Number());
    if (result == AddGamePlayerResult::kNoName) {
        prompter().ShowMessage(kNoNameEntered, kPleaseEnterName, MessageIcon::kWarning);
        return false;
    }
    return true;
}

}  // namespace tally::app
