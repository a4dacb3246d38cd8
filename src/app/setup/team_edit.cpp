#include "app/setup/team_edit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/setup/logo_static.h"
#include "app/setup/roster_edit.h"
#include "app/shell/file_prompts.h"
#include "core/engine/sound_player.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {

constexpr int kNameLength = static_cast<int>(NameText::kMaxLength);

QLineEdit* MakeEdit(QWidget* parent, const NameText& text, const char* objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(kNameLength);
    edit->setText(QString::fromStdString(text.str()));
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* objectName) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setMinimumContentsLength(22);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

// The edit's text as a name field holds it: whole characters only, so a cut
// never leaves half of a multi-byte character behind.
std::string NameOf(const QLineEdit* edit) {
    QString text = edit->text();
    while (text.toUtf8().size() > kNameLength) {
        text.chop(1);
    }
    return text.toStdString();
}

}  // namespace

TeamEdit::TeamEdit(Team& team, QWidget* parent, SoundPlayer* sound)
    : QDialog(parent), team_(team), sound_(sound) {
    setWindowTitle("Edit Team");

    name_ = MakeEdit(this, team_.name, "name");
    coach_ = MakeEdit(this, team_.coach, "coach");
    assistant_ = MakeEdit(this, team_.assistant, "assistant");
    auto* texts = new QFormLayout;
    texts->addRow("Team Name:", name_);
    texts->addRow("Coach:", coach_);
    texts->addRow("Assistant:", assistant_);

    logo_ = new TLogoStatic(QString::fromStdString(team_.logoPath.str()), this);
    logo_->setObjectName("logo");
    logo_->setFixedSize(128, 128);
    auto* logoColumn = new QVBoxLayout;
    logoColumn->addWidget(new QLabel("Team Logo:", this));
    logoColumn->addWidget(logo_);
    logoColumn->addStretch();

    quarterback_ = MakeList(this, "starterQuarterback");
    punter_ = MakeList(this, "starterPunter");
    kicker_ = MakeList(this, "starterKicker");
    fieldGoalKicker_ = MakeList(this, "starterFieldGoalKicker");
    auto* starters = new QFormLayout;
    starters->addRow("Starting Quarterback:", quarterback_);
    starters->addRow("Starting Punter:", punter_);
    starters->addRow("Starting Kicker:", kicker_);
    starters->addRow("Starting Field Goal Kicker:", fieldGoalKicker_);

    auto* ok = MakeButton(this, "&OK", "ok");
    auto* cancel = MakeButton(this, "&Cancel", "cancel");
    auto* editRoster = MakeButton(this, "&Edit Roster", "editRoster");
    auto* newLogo = MakeButton(this, "&New Logo...", "newLogo");
    ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok, cancel, editRoster, newLogo}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // A small football under the buttons, when the program's artwork is built in.
    const QPixmap football(":/art/football.png");
    if (!football.isNull()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(football.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setAlignment(Qt::AlignCenter);
        buttons->addWidget(picture);
    }

    auto* grid = new QGridLayout(this);
    grid->addLayout(texts, 0, 0);
    grid->addLayout(logoColumn, 0, 1);
    grid->addLayout(starters, 1, 0, 1, 2);
    grid->addLayout(buttons, 0, 2, 2, 1);
    grid->setColumnStretch(0, 1);

    connect(ok, &QPushButton::clicked, this, &TeamEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &TeamEdit::reject);
    connect(editRoster, &QPushButton::clicked, this, &TeamEdit::EditRoster);
    connect(newLogo, &QPushButton::clicked, this, &TeamEdit::NewLogo);

    FillLists({team_.starterQuarterback.str(), team_.starterPunter.str(), team_.starterKicker.str(),
               team_.starterFieldGoalKicker.str()});
}

std::array<std::string, 4> TeamEdit::ChosenNames() const {
    const std::array<std::pair<const QComboBox*, const NameText*>, 4> lists{{
        {quarterback_, &team_.starterQuarterback},
        {punter_, &team_.starterPunter},
        {kicker_, &team_.starterKicker},
        {fieldGoalKicker_, &team_.starterFieldGoalKicker},
    }};
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto [list, starter] = lists[i];
        const int chosen = list->currentIndex();
        names[i] = chosen >= 0 && chosen < team_.playerCount()
                       ? team_[static_cast<std::size_t>(chosen)].name.str()
                       : starter->str();
    }
    return names;
}

void TeamEdit::FillLists(const std::array<std::string, 4>& names) {
    const std::array<QComboBox*, 4> lists{quarterback_, punter_, kicker_, fieldGoalKicker_};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists[i];
        list->clear();
        for (const Player& p : team_.players()) {
            list->addItem(QString::fromStdString(TeamListLine(p)));
        }
        const auto match = FindLastPlayerNamed(team_, names[i]);
        list->setCurrentIndex(match ? static_cast<int>(*match) : -1);
    }
}

void TeamEdit::accept() {
    Click();
    team_.name.Set(NameOf(name_));
    team_.coach.Set(NameOf(coach_));
    team_.assistant.Set(NameOf(assistant_));
    const std::array<std::pair<QComboBox*, NameText*>, 4> lists{{
        {quarterback_, &team_.starterQuarterback},
        {punter_, &team_.starterPunter},
        {kicker_, &team_.starterKicker},
        {fieldGoalKicker_, &team_.starterFieldGoalKicker},
    }};
    for (const auto& [list, starter] : lists) {
        const int chosen = list->currentIndex();
        if (chosen >= 0 && chosen < team_.playerCount()) {
            *starter = team_[static_cast<std::size_t>(chosen)].name;
        }
    }
    done(kOk);
}

void TeamEdit::reject() {
    Click();
    done(kCancel);
}

void TeamEdit::done(int result) {
    team_.reserved1 = 0;
    QDialog::done(result);
}

void TeamEdit::EditRoster() {
    Click();
    // Choices made in the lists before the roster changed survive the refill, so
    // editing the roster never undoes a starter the scorer has just picked.
    const std::array<std::string, 4> chosen = ChosenNames();
    Team scratch;
    team_.AppendAllTo(scratch);
    RosterEdit roster(scratch, this, sound_);
    if (roster.exec() == RosterEdit::kOk) {
        team_.Assign(scratch);
    }
    FillLists(chosen);
}

void TeamEdit::NewLogo() {
    Click();
    const QString chosen = AskOpenFile(this, "Bitmap (*.bmp)", "bmp");
    if (chosen.isEmpty()) {
        return;
    }
    team_.logoPath.Set(chosen.toStdString());
    logo_->Load(chosen);
    logo_->update();
}

void TeamEdit::Click() {
    if (sound_ != nullptr) {
        sound_->PlayCue(sound_cue::kClick);
    }
}

}  // namespace tally::app
