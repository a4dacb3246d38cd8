// The game selection dialog: browse folders for game files, choose the games
// to analyse and the team among those that play in them. The list of chosen
// games and its checks are the core's GameSelection.
#pragma once

#include <QDir>
#include <QString>

#include "app/widgets/kit_dialog.h"
#include "core/stats/game_selection.h"
#include "core/stats/stat.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tally::app {

class StatFilesDialog : public KitDialog {
    Q_OBJECT

  public:
    // Starts in `folder`.
    StatFilesDialog(const DialogServices& services, const QString& folder,
                    QWidget* parent = nullptr);

    // After OK: the chosen games and team.
    const Stat& stat() const { return stat_; }
    QString folder() const { return folder_.absolutePath(); }

    // The buttons' work, also for a double click.
    void SelectGame();
    void SelectAll();
    void RemoveGame();
    // Enters the folder under the cursor, or selects the game file there.
    void Open();

  protected:
    bool Ok() override;

  private:
    void List(const QDir& folder);
    void ShowTeamsUnderCursor();
    // The file or folder under the cursor, as a full path; empty for none.
    QString EntryPath() const;
    // False when the limit was reached (told once).
    bool Add(const QString& path);
    void ShowChosen();

    GameSelection selection_;
    Stat stat_;
    QDir folder_;
    QLabel* teams_;
    QListWidget* files_;
    QListWidget* chosen_;
    QComboBox* team_;
};

}  // namespace tally::app
