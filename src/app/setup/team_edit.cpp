#include "app/setup/team_edit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/session/file_prompts.h"
#include "app/setup/logo_static.h"
#include "app/setup/roster_edit.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "core/model/roster_rules.h"

namespace tally::app {
namespace {

QLineEdit* MakeEdit(QWidget* parent, const std::string& text, const char* objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(static_cast<int>(NameText::kMaxLength));
    edit->setText(ToQString(text));
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* objectName) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setMinimumContentsLength(22);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

}  // namespace

TeamEdit::TeamEdit(Team& team, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent), team_(team) {
    setWindowTitle("Edit Team");
    const TeamForm opened = OpenTeamForm(team_);

    name_ = MakeEdit(this, opened.name, "name");
    coach_ = MakeEdit(this, opened.coach, "coach");
    assistant_ = MakeEdit(this, opened.assistant, "assistant");
    auto* texts = new QFormLayout;
    texts->addRow("Team Name:", name_);
    texts->addRow("Coach:", coach_);
    texts->addRow("Assistant:", assistant_);

    logo_ = new LogoStatic(ToQString(team_.logoPath.str()), prompter(), this);
    logo_->setObjectName("logo");
    logo_->setFixedSize(128, 128);
    auto* logoColumn = new QVBoxLayout;
    logoColumn->addWidget(new QLabel("Team Logo:", this));
    logoColumn->addWidget(logo_);
    logoColumn->addStretch();

    starters_ = {{
        {StarterRole::kQuarterback, MakeList(this, "starterQuarterback")},
        {StarterRole::kPunter, MakeList(this, "starterPunter")},
        {StarterRole::kKicker, MakeList(this, "starterKicker")},
        {StarterRole::kFieldGoalKicker, MakeList(this, "starterFieldGoalKicker")},
    }};
    const char* captions[] = {"Starting Quarterback:", "Starting Punter:", "Starting Kicker:",
                              "Starting Field Goal Kicker:"};
    auto* starters = new QFormLayout;
    for (std::size_t i = 0; i < starters_.size(); ++i) {
        starters->addRow(captions[i], starters_[i].second);
    }

    DialogButtons buttons = AddDialogButtons(*this, Qt::Vertical);
    auto* editRoster = MakeButton(this, "&Edit Roster", "editRoster");
    auto* newLogo = MakeButton(this, "&New Logo...", "newLogo");
    OnClick(editRoster, sound(), this, [this] { EditRoster(); });
    OnClick(newLogo, sound(), this, [this] { NewLogo(); });
    buttons.row->addWidget(editRoster);
    buttons.row->addWidget(newLogo);
    buttons.row->addStretch();
    // A small football under the buttons, when the program's artwork is built in.
    const QPixmap football(":/art/football.png");
    if (!football.isNull()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(football.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setAlignment(Qt::AlignCenter);
        buttons.row->addWidget(picture);
    }

    auto* grid = new QGridLayout(this);
    grid->addLayout(texts, 0, 0);
    grid->addLayout(logoColumn, 0, 1);
    grid->addLayout(starters, 1, 0, 1, 2);
    grid->addLayout(buttons.row, 0, 2, 2, 1);
    grid->setColumnStretch(0, 1);

    FillLists(opened);
}

TeamForm TeamEdit::Form() const {
    TeamForm form;
    form.name = name_->text().toStdString();
    form.coach = coach_->text().toStdString();
    form.assistant = assistant_->text().toStdString();
    for (const auto& [role, list] : starters_) {
        form.starterLine(role) = ChosenLine(list);
    }
    return form;
}

void TeamEdit::FillLists(const TeamForm& form) {
    std::vector<std::string> lines;
    for (const Player& p : team_.players()) {
        lines.push_back(TeamListLine(p));
    }
    for (const auto& [role, list] : starters_) {
        SetLines(list, lines);
        SelectRow(list, form.starterLine(role));
    }
}

bool TeamEdit::Ok() {
    ApplyTeamForm(Form(), team_);
    return true;
}

void TeamEdit::done(int result) {
    CloseTeamDialog(team_);
    KitDialog::done(result);
}

void TeamEdit::EditRoster() {
    TeamForm form = Form();
    const auto chosen = ChosenStarterNames(form, team_);
    Team scratch;
    team_.AppendAllTo(scratch);
    RosterEdit roster(scratch, services(), this);
    if (roster.exec() == RosterEdit::kOk) {
        team_.Assign(scratch);
    }
    ChooseStarters(form, team_, chosen);
    FillLists(form);
}

void TeamEdit::NewLogo() {
    const QString chosen = AskOpenFile(this, "Bitmap (*.bmp)", "bmp", services().places);
    if (chosen.isEmpty()) {
        return;
    }
    team_.logoPath.Set(chosen.toStdString());
    logo_->Load(chosen);
    logo_->update();
}

}  // namespace tally::app
