#include "app/setup/roster_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/session/file_prompts.h"
#include "app/setup/position_list.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/number_entry.h"
#include "core/model/codes.h"
#include "core/model/roster_import.h"
#include "core/model/vocabulary.h"

namespace tally::app {
namespace {

// Room for a 24-character name that a team file or an import may hold; what is
// typed is cut to the roster's own name length when stored.
constexpr int kNameEditLength = static_cast<int>(NameText::kMaxLength);
constexpr int kNumberEditLength = 4;
constexpr const char* kImportRosterTitle = "Import Roster";

QListWidget* MakeList(QWidget* parent, const char* objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumWidth(190);
    return list;
}

std::optional<std::int32_t> Choice(const QComboBox* list) {
    const auto line = ChosenLine(list);
    return line ? std::optional<std::int32_t>(static_cast<std::int32_t>(*line)) : std::nullopt;
}

}  // namespace

RosterEdit::RosterEdit(Team& team, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent), team_(team) {
    setWindowTitle("Edit Roster");

    roster_ = MakeList(this, "roster");
    offense_ = MakeList(this, "offensiveStarters");
    defense_ = MakeList(this, "defensiveStarters");
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Current Roster", this), 0, 0);
    lists->addWidget(new QLabel("Offensive Starters", this), 0, 1);
    lists->addWidget(new QLabel("Defensive Starters", this), 0, 2);
    lists->addWidget(roster_, 1, 0);
    lists->addWidget(offense_, 1, 1);
    lists->addWidget(defense_, 1, 2);

    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setMaxLength(kNameEditLength);
    offensivePosition_ = MakePositionList(this, "offensivePosition");
    defensivePosition_ = MakePositionList(this, "defensivePosition");
    number_ = new NumberEntry(kNumberEditLength, this);
    auto* fields = new QFormLayout;
    fields->addRow("Player Name:", name_);
    fields->addRow("Offensive Position:", offensivePosition_);
    fields->addRow("Defensive Position:", defensivePosition_);
    fields->addRow("Number:", number_);

    auto* statusBox = new QGroupBox(this);
    auto* statusColumn = new QVBoxLayout(statusBox);
    status_ = new QButtonGroup(this);
    const char* statusCaptions[] = {"&Not A Starter", "&Offensive Starter", "D&efensive Starter",
                                    "&Starts Both"};
    for (int code = 0; code < 4; ++code) {
        auto* radio = new QRadioButton(statusCaptions[code], statusBox);
        radio->setObjectName(QString("status%1").arg(code));
        status_->addButton(radio, code);
        statusColumn->addWidget(radio);
    }
    clearData_ = new QCheckBox("C&lear Data", this);
    clearData_->setObjectName("clearData");
    auto* middle = new QVBoxLayout;
    middle->addWidget(statusBox);
    middle->addWidget(clearData_);
    middle->addStretch();

    auto* add = MakeButton(this, "&Add Player", "addPlayer");
    auto* update = MakeButton(this, "&Update Player", "updatePlayer");
    auto* remove = MakeButton(this, "&Delete", "delete");
    auto* import = MakeButton(this, "&Import...", "importRoster");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, update, remove, import}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addLayout(AddDialogButtons(*this, Qt::Vertical).row);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(fields, 1);
    bottom->addLayout(middle);
    bottom->addLayout(buttons);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(lists, 1);
    whole->addLayout(bottom);

    // Only a change of selection counts as a choice: the current line alone also
    // moves when a list merely takes the focus.
    connect(roster_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = SelectedIndex(roster_); row >= 0) {
            Click();
            ChooseLine(row);
        }
    });
    connect(offense_, &QListWidget::itemSelectionChanged, this,
            [this] { ChooseStarterLine(lists_.offensiveIndex, SelectedIndex(offense_)); });
    connect(defense_, &QListWidget::itemSelectionChanged, this,
            [this] { ChooseStarterLine(lists_.defensiveIndex, SelectedIndex(defense_)); });
    // Clear Data is a check box that works as a button and never keeps its mark.
    connect(clearData_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) {
            const QSignalBlocker quiet(clearData_);
            clearData_->setChecked(false);
            ClearData();
        }
    });
    OnClick(add, sound(), this, [this] { AddPlayer(); });
    OnClick(update, sound(), this, [this] { ChooseLine(SelectedIndex(roster_)); });
    OnClick(remove, sound(), this, [this] { DeletePlayer(); });
    OnClick(import, sound(), this, [this] { ImportRoster(); });

    // Enter would press OK and lose the player being typed; it is taken here.
    name_->installEventFilter(this);
    if (auto* numberEdit = number_->findChild<QLineEdit*>("numberEdit")) {
        numberEdit->installEventFilter(this);
    }

    FillLists();
    if (team_.playerCount() > 0) {
        current_ = 0;
        SelectRow(roster_, 0);
        SelectRow(offense_, StarterLineOf(lists_.offensiveIndex, 0));
        SelectRow(defense_, StarterLineOf(lists_.defensiveIndex, 0));
    }
    ShowCurrent();
}

void RosterEdit::FillLists() {
    team_.SortByNumber();
    lists_ = ListRoster(team_);
    SetLines(roster_, lists_.roster);
    SetLines(offense_, lists_.offensive);
    SetLines(defense_, lists_.defensive);
}

void RosterEdit::ShowCurrent() {
    if (current_ < 0 || current_ >= team_.playerCount()) {
        ClearData();
        return;
    }
    const Player& p = team_[static_cast<std::size_t>(current_)];
    setWindowTitle(
        QString("Player %1 out of %2 in Roster").arg(current_ + 1).arg(team_.playerCount()));
    name_->setText(QString::fromStdString(p.name.str()));
    offensivePosition_->setCurrentIndex(
        p.offensivePosition < offensivePosition_->count() ? p.offensivePosition : -1);
    defensivePosition_->setCurrentIndex(
        p.defensivePosition < defensivePosition_->count() ? p.defensivePosition : -1);
    number_->Show(p.number);
    CheckStatus(p.starterStatus);
}

void RosterEdit::ClearData() {
    name_->clear();
    number_->Clear();
    offensivePosition_->setCurrentIndex(-1);
    defensivePosition_->setCurrentIndex(-1);
    for (QListWidget* list : {roster_, offense_, defense_}) {
        SelectRow(list, std::nullopt);
    }
    current_ = -1;
    setWindowTitle("No Player Selected");
    CheckStatus(starter_status::kNotAStarter);
}

void RosterEdit::ChooseLine(int line) {
    if (team_.playerCount() == 0) {
        return;
    }
    // The line is noted before the re-sort: whoever stands there afterwards is current.
    if (current_ >= 0) {
        Player& player = team_[static_cast<std::size_t>(current_)];
        player = PlayerFromForm(Form(), &player);
        FillLists();
    }
    current_ = line < team_.playerCount() ? line : -1;
    const auto index = current_ >= 0
                           ? std::optional<std::size_t>(static_cast<std::size_t>(current_))
                           : std::nullopt;
    SelectRow(roster_, index);
    SelectRow(offense_, index ? StarterLineOf(lists_.offensiveIndex, *index) : std::nullopt);
    SelectRow(defense_, index ? StarterLineOf(lists_.defensiveIndex, *index) : std::nullopt);
    ShowCurrent();
}

void RosterEdit::ChooseStarterLine(const std::vector<std::size_t>& lineIndexes, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= lineIndexes.size()) {
        return;
    }
    Click();
    // Each starter line knows its player, so a two-way player whose lines differ
    // in their position is still found.
    const auto line = static_cast<int>(lineIndexes[static_cast<std::size_t>(row)]);
    SelectRow(roster_, static_cast<std::size_t>(line));
    ChooseLine(line);
}

void RosterEdit::AddPlayer() {
    switch (AddRosterPlayer(team_, Form())) {
        case AddPlayerResult::kNameTooShort:
            return;
        case AddPlayerResult::kDuplicateName:
            prompter().ShowMessage(kAlreadyOnRoster, kDuplicatePlayer, MessageIcon::kWarning);
            return;
        case AddPlayerResult::kAdded:
            FillLists();
            ClearData();
            return;
    }
}

void RosterEdit::DeletePlayer() {
    const int line = SelectedIndex(roster_);
    if (team_.playerCount() == 0 || line < 0) {
        return;
    }
    team_.Remove(static_cast<std::size_t>(line));
    FillLists();
    ClearData();
}

void RosterEdit::ImportRoster() {
    const QString path =
        AskOpenFile(this, "Rosters (*.csv *.txt *.xml);;All Files (*)", "csv", services().places);
    if (path.isEmpty()) {
        return;
    }
    // An XML game file's team of this name, or, of two others, the one the scorer picks.
    RosterImport imported = ReadRosterFile(path.toStdString(), team_.name.str());
    if (!imported.ok() && path.endsWith(".xml", Qt::CaseInsensitive)) {
        const TeamChoice choice = prompter().ChooseTeam("Which Team?", Side::kVisitor);
        if (choice == TeamChoice::kCancel) {
            return;
        }
        imported = ReadRosterFile(path.toStdString(), choice == TeamChoice::kHome ? "H" : "V");
    }
    if (!imported.ok()) {
        prompter().ShowMessage(imported.refusal, kImportRosterTitle, MessageIcon::kWarning);
        return;
    }
    const std::optional<std::string> question = RosterImportQuestion(imported, team_.playerCount());
    if (question && !prompter().AskYesNo(*question, kImportRosterTitle, MessageIcon::kQuestion)) {
        return;
    }
    team_.Assign(ImportedRoster(imported));
    FillLists();
    ClearData();
}

bool RosterEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Click();
            // A player shown is being updated; with none, a new one is being typed.
            if (current_ >= 0) {
                ChooseLine(SelectedIndex(roster_));
            } else {
                AddPlayer();
            }
            return true;
        }
    }
    return KitDialog::eventFilter(watched, event);
}

bool RosterEdit::Ok() {
    if (current_ >= 0 && current_ < team_.playerCount()) {
        Player& player = team_[static_cast<std::size_t>(current_)];
        player = PlayerFromForm(Form(), &player);
    }
    return true;
}

RosterPlayerForm RosterEdit::Form() const {
    RosterPlayerForm form;
    form.name = name_->text().toStdString();
    form.offensivePosition = Choice(offensivePosition_);
    form.defensivePosition = Choice(defensivePosition_);
    form.numberText = number_->EditText();
    form.numberLine = number_->ChosenLine();
    if (status_->checkedId() >= 0) {
        form.starterStatus = status_->checkedId();
    }
    return form;
}

void RosterEdit::CheckStatus(std::optional<std::int32_t> status) {
    QAbstractButton* radio = status ? status_->button(*status) : nullptr;
    if (radio != nullptr) {
        radio->setChecked(true);
        return;
    }
    // A status no radio stands for leaves them all unchecked.
    status_->setExclusive(false);
    for (QAbstractButton* b : status_->buttons()) {
        b->setChecked(false);
    }
    status_->setExclusive(true);
}

}  // namespace tally::app
