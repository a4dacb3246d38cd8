#include "app/setup/game_edit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/session/file_prompts.h"
#include "app/setup/calendar_dialog.h"
#include "app/setup/team_edit.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/show_refusal.h"
#include "core/model/team_file.h"
#include "core/setup/date_time_text.h"
#include "core/setup/setup_texts.h"

namespace tally::app {

namespace {

constexpr int kNameLength = 24;
constexpr int kLowestYear = 0;
constexpr int kHighestYear = 3000;

constexpr std::array<const char*, 7> kOfficialCaptions = {
    "Referee:",     "Umpire:",     "Head Linesman:", "Line Judge:",
    "Field Judge:", "Side Judge:", "Back Judge:"};
constexpr std::array<const char*, 7> kOfficialNames = {
    "referee", "umpire", "headLinesman", "lineJudge", "fieldJudge", "sideJudge", "backJudge"};

QLineEdit* MakeEdit(const std::string& text, int maxLength, const char* objectName) {
    auto* edit = new QLineEdit(ToQString(text));
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

GameEdit::GameEdit(const DialogServices& services, Game& game, QWidget* parent, GameDate today)
    : KitDialog(services, parent), game_(game), setup_(OpenGameSetup(game, today)), today_(today) {
    setWindowTitle(setup_text::kCaption);
    const GameSetupForm form = FormOf(setup_.header);
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QGridLayout;
    auto* dateButton = MakeButton(this, "Date:", "dateButton");
    date_ = MakeEdit(form.date, 14, "date");
    time_ = MakeEdit(form.time, 10, "time");
    site_ = MakeEdit(form.site, kNameLength, "site");
    season_ = MakeEdit(form.season, 6, "season");
    auto* up = MakeButton(this, "&Up", "seasonUp");
    auto* down = MakeButton(this, "D&own", "seasonDown");
    fields->addWidget(dateButton, 0, 0);
    fields->addWidget(date_, 0, 1);
    fields->addWidget(new QLabel("Time:"), 0, 2);
    fields->addWidget(time_, 0, 3);
    fields->addWidget(new QLabel("Field:"), 1, 0);
    fields->addWidget(site_, 1, 1, 1, 3);
    for (std::size_t i = 0; i < officials_.size(); ++i) {
        officials_[i] = MakeEdit(form.officials[i], kNameLength, kOfficialNames[i]);
        const int row = 2 + static_cast<int>(i) / 2;
        const int column = 2 * (static_cast<int>(i) % 2);
        fields->addWidget(new QLabel(kOfficialCaptions[i]), row, column);
        fields->addWidget(officials_[i], row, column + 1);
    }
    auto* seasonRow = new QHBoxLayout;
    seasonRow->addWidget(season_);
    seasonRow->addWidget(up);
    seasonRow->addWidget(down);
    fields->addWidget(new QLabel("Season:"), 5, 2);
    fields->addLayout(seasonRow, 5, 3);
    layout->addLayout(fields);

    auto* teams = new QHBoxLayout;
    const auto teamBox = [&](const char* title, QLabel*& summary, const char* summaryName,
                             const char* selectCaption, const char* selectName,
                             const char* editCaption, const char* editName, Side side) {
        auto* box = new QGroupBox(title);
        auto* boxLayout = new QVBoxLayout(box);
        summary = new QLabel;
        summary->setObjectName(summaryName);
        summary->setMinimumHeight(3 * summary->fontMetrics().height());
        boxLayout->addWidget(summary);
        auto* buttons = new QHBoxLayout;
        auto* select = MakeButton(box, selectCaption, selectName);
        auto* edit = MakeButton(box, editCaption, editName);
        buttons->addWidget(select);
        buttons->addWidget(edit);
        boxLayout->addLayout(buttons);
        OnClick(select, sound(), this, [this, side] { SelectTeam(side); });
        OnClick(edit, sound(), this, [this, side] { EditTeam(side); });
        teams->addWidget(box);
    };
    teamBox("Home Team", homeSummary_, "homeSummary", "&Select Team", "selectHome", "&Edit Team",
            "editHome", Side::kHome);
    teamBox("Visiting Team", visitorSummary_, "visitorSummary", "Select &Team", "selectVisitor",
            "E&dit Team", "editVisitor", Side::kVisitor);
    layout->addLayout(teams);

    DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    auto* start = MakeButton(this, "St&art Game", "startGame");
    buttons.row->insertWidget(buttons.row->indexOf(buttons.cancel), start);
    layout->addLayout(buttons.row);

    OnClick(dateButton, sound(), this, [this] { PickDate(); });
    OnClick(up, sound(), this,
            [this] { season_->setText(ToQString(SeasonUp(season_->text().toStdString()))); });
    OnClick(down, sound(), this,
            [this] { season_->setText(ToQString(SeasonDown(season_->text().toStdString()))); });
    // Start Game plays its own cue instead of the click.
    connect(start, &QPushButton::clicked, this, [this] { StartGame(); });
    ShowSummaries();
}

GameSetupForm GameEdit::Form() const {
    GameSetupForm form;
    form.date = date_->text().toStdString();
    form.time = time_->text().toStdString();
    form.site = site_->text().toStdString();
    for (std::size_t i = 0; i < officials_.size(); ++i) {
        form.officials[i] = officials_[i]->text().toStdString();
    }
    form.season = season_->text().toStdString();
    return form;
}

void GameEdit::ShowSummaries() {
    homeSummary_->setText(ToQString(TeamSummary(setup_, game_, Side::kHome)));
    visitorSummary_->setText(ToQString(TeamSummary(setup_, game_, Side::kVisitor)));
    // The room kept for a summary is a guess; a summary taller than that makes
    // the dialog grow rather than lose its last line.
    for (QLabel* summary : {homeSummary_, visitorSummary_}) {
        summary->setMinimumHeight(std::max(summary->minimumHeight(), summary->sizeHint().height()));
    }
}

void GameEdit::PickDate() {
    GameDate date = CalendarStartDate(date_->text().toStdString(), today_);
    CalendarDialog calendar(date, kLowestYear, kHighestYear, this);
    if (calendar.exec() == result::kOk) {
        date_->setText(ToQString(DateText(date)));
    }
}

void GameEdit::SelectTeam(Side side) {
    const QString path = AskOpenFile(this, "Team Files (*.tem)", "tem", services().places);
    if (path.isEmpty()) {
        return;
    }
    Team team;
    const FileResult loaded = LoadTeamFile(team, path.toStdString());
    if (loaded.status == FileStatus::kCannotOpen) {
        return;
    }
    if (!loaded) {
        // A half-read team would go into the game as if it were whole.
        prompter().ShowMessage("The team file could not be read completely.\n" + loaded.reason,
                               "Select Team", MessageIcon::kWarning);
        return;
    }
    TakeSelectedTeam(setup_, game_, side, std::move(team));
    ShowSummaries();
}

void GameEdit::EditTeam(Side side) {
    if (auto refusal = RefuseEditTeam(setup_, side)) {
        ShowRefusal(prompter(), *refusal);
        return;
    }
    Team copy;
    game_.CopyTeam(side, copy);
    TeamEdit dialog(copy, services(), this);
    if (dialog.exec() == TeamEdit::kOk) {
        game_.TeamOf(side) = std::move(copy);
        ShowSummaries();
    }
}

bool GameEdit::Ok() {
    if (auto refusal = RefuseAccept(setup_, SetupAccept::kOk)) {
        ShowRefusal(prompter(), *refusal, MessageIcon::kNone);
        return false;
    }
    StoreGameSetup(setup_, Form(), game_);
    return Accepted(result::kOk);
}

void GameEdit::StartGame() {
    if (auto refusal = RefuseAccept(setup_, SetupAccept::kStartGame)) {
        ShowRefusal(prompter(), *refusal);
        return;
    }
    sound().PlayCue(sound_cue::kStartGame);
    StoreGameSetup(setup_, Form(), game_);
    if (Accepted(result::kStartGame)) {
        done(result::kStartGame);
    }
}

}  // namespace tally::app
