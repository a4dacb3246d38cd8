#include "app/setup/modify_player.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/setup/position_list.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/number_entry.h"
#include "app/widgets/team_radios.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {

constexpr int kNameLength = static_cast<int>(NameText::kMaxLength);
constexpr int kNumberEditLength = 4;

}  // namespace

ModifyPlayer::ModifyPlayer(Game& game, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent), game_(game) {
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

    DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(teams);
    right->addStretch();
    right->addLayout(buttons.row);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(names_);
    whole->addLayout(right);

    connect(names_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = SelectedIndex(names_); row >= 0) {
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
        const int row = SelectedIndex(names_);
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

bool ModifyPlayer::Ok() {
    const std::optional<std::size_t> shown =
        current_ >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(current_))
                      : std::nullopt;
    const int position = position_->currentIndex();
    const ModifyPlayerFields fields{
        name_->text().toStdString(), number_->Number(),
        position >= 0 ? std::optional<std::int32_t>(position) : std::nullopt};
    if (ModifyPlayerOk(game_, home_, visitor_, showHome_ ? Side::kHome : Side::kVisitor, shown,
                       fields) == ModifyPlayerResult::kNoName) {
        prompter().ShowMessage(kNoNameEntered, kPleaseEnterName, MessageIcon::kWarning);
        return false;
    }
    return true;
}

}  // namespace tally::app
