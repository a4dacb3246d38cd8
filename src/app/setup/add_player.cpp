#include "app/setup/add_player.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/number_entry.h"
#include "app/setup/position_list.h"
#include "app/widgets/team_radios.h"
#include "core/engine/sound_player.h"
#include "core/model/codes.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {
constexpr int kNumberEditLength = 4;
}

AddPlayer::AddPlayer(Game& game, QWidget* parent, SoundPlayer* sound)
    : QDialog(parent), game_(game), sound_(sound) {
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

    auto* add = new QPushButton("&Add Player", this);
    add->setObjectName("addPlayer");
    add->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(cancel);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields);
    whole->addWidget(teams);
    whole->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &AddPlayer::Add);
    connect(cancel, &QPushButton::clicked, this, &AddPlayer::reject);
}

void AddPlayer::Add() {
    Click();
    const Side team = home_->isChecked() ? Side::kHome : Side::kVisitor;
    const std::int32_t position = std::max(position_->currentIndex(), 0);
    const AddGamePlayerResult result =
        AddGamePlayer(game_, team, name_->text().toStdString(), position, number_->Number());
    if (result == AddGamePlayerResult::kNoName) {
        QMessageBox::warning(this, "Please Enter Name", "No Name Entered for player");
        return;
    }
    done(kOk);
}

void AddPlayer::reject() {
    Click();
    done(kCancel);
}

void AddPlayer::Click() {
    if (sound_ != nullptr) {
        sound_->PlayCue(sound_cue::kClick);
    }
}

}  // namespace tally::app
