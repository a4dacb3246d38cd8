#include "app/setup/modify_player.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/number_entry.h"
#include "app/setup/position_list.h"
#include "app/widgets/team_radios.h"
#include "core/engine/sound_player.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {

constexpr int kNameLength = static_cast<int>(NameText::kMaxLength);
constexpr int kNumberEditLength = 4;

int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

}  // namespace

ModifyPlayer::ModifyPlayer(Game& game, QWidget* parent, SoundPlayer* sound)
    : QDialog(parent), game_(game), sound_(sound) {
    setWindowTitle("Edit Player");
    game_.CopyTeam(Side::kHome, home_);
    game_.CopyTeam(Side::kVisitor, visitor_);

    names_ = new QListWidget(this);
    names_->setObjectName("players");
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setMaxLength(kNameLength);
    position_ = MakePositionList(this, "position");
    number_ = new NumberEntry(kNumberEditLength, this);
    auto* fields = new QFormLayout;
    fields->addRow("Player Name:", name_);
    fields->addRow("Position:", position_);
    fields->addRow("Number:", number_);

    auto* teams = new QGroupBox("Team", this);
    auto* teamRow = new QHBoxLayout(teams);
    homeRadio_ = MakeTeamRadio(game_.header.homeName, "home", teams);
    visitorRadio_ = MakeTeamRadio(game_.header.visitorName, "visitor", teams);
    teamRow->addWidget(homeRadio_);
    teamRow->addWidget(visitorRadio_);
    homeRadio_->setChecked(true);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(teams);
    right->addStretch();
    right->addLayout(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(names_);
    whole->addLayout(right);

    connect(names_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = SelectedRow(names_); row >= 0) {
            ChooseLine(row);
        }
    });
    for (QRadioButton* radio : {homeRadio_, visitorRadio_}) {
        connect(radio, &QRadioButton::clicked, this, &ModifyPlayer::Click);
    }
    // Only the radio that becomes checked switches teams, so clicking the team
    // already shown keeps it.
    connect(homeRadio_, &QRadioButton::toggled, this, [this](bool checked) {
        StoreNameAndNumberOfCurrent();
        ShowTeam(checked);
    });
    connect(ok, &QPushButton::clicked, this, &ModifyPlayer::accept);
    connect(cancel, &QPushButton::clicked, this, &ModifyPlayer::reject);

    ShowTeam(true);
}

void ModifyPlayer::ShowTeam(bool home) {
    showHome_ = home;
    FillNames();
    current_ = Shown().playerCount() > 0 ? 0 : -1;
    if (current_ >= 0) {
        const QSignalBlocker quiet(names_);
        names_->setCurrentRow(0);
    }
    ShowCurrent();
}

void ModifyPlayer::FillNames() {
    const QSignalBlocker quiet(names_);
    names_->clear();
    for (const Player& p : Shown().players()) {
        names_->addItem(QString::fromStdString(p.name.str()));
    }
}

void ModifyPlayer::ShowCurrent() {
    if (current_ < 0 || current_ >= Shown().playerCount()) {
        name_->clear();
        number_->Clear();
        position_->setCurrentIndex(-1);
        return;
    }
    const Player& p = Shown()[static_cast<std::size_t>(current_)];
    name_->setText(QString::fromStdString(p.name.str()));
    number_->Show(p.number);
    position_->setCurrentIndex(p.offensivePosition < position_->count() ? p.offensivePosition : -1);
}

void ModifyPlayer::StoreNameAndNumberOfCurrent() {
    if (current_ < 0 || current_ >= Shown().playerCount()) {
        return;
    }
    Player& p = Shown()[static_cast<std::size_t>(current_)];
    if (StoreNameAndNumber(p, name_->text().toStdString(), number_->Number())) {
        const int row = SelectedRow(names_);
        FillNames();
        const QSignalBlocker quiet(names_);
        names_->setCurrentRow(row);
    }
}

void ModifyPlayer::ChooseLine(int line) {
    StoreNameAndNumberOfCurrent();
    current_ = line;
    {
        const QSignalBlocker quiet(names_);
        names_->setCurrentRow(line);
    }
    ShowCurrent();
}

void ModifyPlayer::accept() {
    Click();
    if (current_ >= 0 && current_ < Shown().playerCount()) {
        // Checked before anything is stored, so a refused OK leaves the player named.
        if (name_->text().isEmpty()) {
            QMessageBox::warning(this, "Please Enter Name", "No Name Entered for player");
            return;
        }
        Player& p = Shown()[static_cast<std::size_t>(current_)];
        StoreNameAndNumber(p, name_->text().toStdString(), number_->Number());
        p.offensivePosition = std::max(position_->currentIndex(), 0);
    }
    ApplyPlayerChanges(game_, Side::kHome, home_);
    ApplyPlayerChanges(game_, Side::kVisitor, visitor_);
    done(kOk);
}

void ModifyPlayer::reject() {
    Click();
    done(kCancel);
}

void ModifyPlayer::Click() {
    if (sound_ != nullptr) {
        sound_->PlayCue(sound_cue::kClick);
    }
}

}  // namespace tally::app
