// The game selection dialog over GameSelection. Folders are listed as
// "[name]" before the game files, both sorted; ".." goes up.
#include "app/reports/stat_files_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>

#include "app/widgets/click_rule.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/show_refusal.h"
#include "core/model/game_file.h"

namespace tally::app {
namespace {

// Reading more headers than this shows a progress dialog that can be cancelled.
constexpr int kQuietReads = 50;

bool IsFolderEntry(const QString& text) {
    return text.startsWith('[') && text.endsWith(']');
}

QListWidget* Framed(QBoxLayout& layout, QWidget* parent, const char* title, const char* name) {
    auto* box = new QGroupBox(title, parent);
    auto* inner = new QVBoxLayout(box);
    auto* list = new QListWidget(box);
    list->setObjectName(name);
    inner->addWidget(list);
    layout.addWidget(box);
    return list;
}

}  // namespace

StatFilesDialog::StatFilesDialog(const DialogServices& services, const QString& folder,
                                 QWidget* parent)
    : KitDialog(services, parent),
      folder_(folder),
      teams_(new QLabel(this)),
      files_(nullptr),
      chosen_(nullptr),
      team_(new QComboBox(this)) {
    setWindowTitle("Select Applicable Games To Analyze");
    teams_->setObjectName("teamsUnderCursor");
    teams_->setAlignment(Qt::AlignCenter);
    teams_->setMinimumHeight(60);
    team_->setObjectName("teamToAnalyze");

    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(teams_);
    files_ = Framed(*left, this, " Files", "files");
    lists->addLayout(left);
    auto* right = new QVBoxLayout;
    chosen_ = Framed(*right, this, "Games To Analyze", "chosenGames");
    right->addWidget(new QLabel("Team To Analyze", this));
    right->addWidget(team_);
    lists->addLayout(right, 2);
    layout->addLayout(lists);

    auto* actions = new QHBoxLayout;
    auto* select = new QPushButton("&Select Game", this);
    auto* all = new QPushButton("Select &All", this);
    auto* remove = new QPushButton("&Remove Game", this);
    for (QPushButton* b : {select, all, remove}) {
        actions->addWidget(b);
    }
    layout->addLayout(actions);
    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    layout->addLayout(buttons.row);

    OnClick(select, sound(), this, [this] { SelectGame(); });
    OnClick(all, sound(), this, [this] { SelectAll(); });
    OnClick(remove, sound(), this, [this] { RemoveGame(); });
    connect(files_, &QListWidget::currentRowChanged, this, [this] { ShowTeamsUnderCursor(); });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { Open(); });
    List(folder_);
}

void StatFilesDialog::List(const QDir& folder) {
    folder_ = QDir(folder.absolutePath());
    QStringList entries;
    const QStringList folders =
        folder_.entryList(QDir::Dirs | QDir::NoDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : folders) {
        entries << "[" + name + "]";
    }
    entries << folder_.entryList({"*.gam"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    files_->clear();
    files_->addItems(entries);
    teams_->setText(folder_.filePath("*.gam"));
    if (files_->count() > 0) {
        files_->setCurrentRow(0);
    }
}

QString StatFilesDialog::EntryPath() const {
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr) {
        return {};
    }
    const QString text = item->text();
    return IsFolderEntry(text) ? folder_.absoluteFilePath(text.mid(1, text.size() - 2))
                               : folder_.absoluteFilePath(text);
}

void StatFilesDialog::ShowTeamsUnderCursor() {
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr || IsFolderEntry(item->text())) {
        return;
    }
    GameHeader header;
    if (ReadGameHeader(EntryPath().toStdString(), header)) {
        teams_->setText(ToQString(header.visitorName.view()) + "\nvs\n" +
                        ToQString(header.homeName.view()));
    }
}

void StatFilesDialog::Open() {
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr) {
        return;
    }
    if (IsFolderEntry(item->text())) {
        List(QDir(EntryPath()));
    } else {
        Add(EntryPath());
        ShowChosen();
    }
}

bool StatFilesDialog::Add(const QString& path) {
    if (selection_.SelectGame(path.toStdString()) == GameSelection::AddResult::kFull) {
        ShowRefusal(prompter(), kTooManyGames);
        return false;
    }
    return true;
}

void StatFilesDialog::SelectGame() {
    const QListWidgetItem* item = files_->currentItem();
    if (item != nullptr && !IsFolderEntry(item->text())) {
        Add(EntryPath());
        ShowChosen();
    }
}

void StatFilesDialog::SelectAll() {
    QStringList paths;
    for (int i = 0; i < files_->count(); ++i) {
        if (!IsFolderEntry(files_->item(i)->text())) {
            paths << folder_.absoluteFilePath(files_->item(i)->text());
        }
    }
    QProgressDialog progress("Reading the game files...", "Cancel", 0, int(paths.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(paths.size() > kQuietReads ? 0 : 1000000);
    for (int i = 0; i < paths.size() && !progress.wasCanceled(); ++i) {
        progress.setValue(i);
        if (!Add(paths[i])) {
            break;
        }
    }
    progress.setValue(int(paths.size()));
    ShowChosen();
}

void StatFilesDialog::RemoveGame() {
    const int row = chosen_->currentRow();
    if (row >= 0 && selection_.RemoveGame(std::size_t(row))) {
        ShowChosen();
    }
}

void StatFilesDialog::ShowChosen() {
    const QString team = team_->currentText();
    chosen_->clear();
    for (const std::string& path : selection_.games()) {
        chosen_->addItem(ToQString(path));
    }
    team_->clear();
    for (const std::string& name : selection_.teamNames()) {
        team_->addItem(ToQString(name));
    }
    team_->setCurrentIndex(team.isEmpty() ? -1 : team_->findText(team));
}

bool StatFilesDialog::Ok() {
    Stat chosen;
    const std::optional<Refusal> refusal =
        selection_.Accept(team_->currentText().toStdString(), chosen);
    if (refusal) {
        ShowRefusal(prompter(), *refusal);
        return false;
    }
    stat_ = std::move(chosen);
    return true;
}

}  // namespace tally::app
