// The scoring form: the scoreboard, the field chart, the play-by-play list and
// the buttons that record plays. Every button runs the core's game flow or
// play-list editing; the form only shows what the Scorebook holds.
//
// Design note: each button's action runs inside Act(), which starts the
// action's journal entry, runs it, writes and syncs its line, and only then
// refreshes what the scorer sees, so no action shows before it is safe on
// disk. The form is a window of its own beside the main window, whose menu
// stays usable under its enabling rules while a game is scored.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/entry/dialog_entry_runner.h"
#include "app/entry/play_edit_dialogs.h"
#include "app/entry/situation_dialogs.h"
#include "app/scoring/chart_painter.h"
#include "app/session/app_session.h"
#include "core/engine/game_flow.h"
#include "core/engine/scoring_view.h"
#include "core/log/action_journal.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QMenu;
class QPushButton;

namespace tally::app {

class DigitDisplay;

class ScoringForm : public QWidget, public ScoringView {
    Q_OBJECT

  public:
    // The full layout, or the compact one for screens under 600 pixels high.
    enum class Template { kFull, kCompact };
    static Template TemplateFor(int screenHeight);

    // Opens on the game being scored: caption, displays, the journal begun on
    // the game's file, and ResumeGame (which may ask who kicks off).
    // `services` answers the form's questions (the session's message boxes in
    // the program, a script in tests).
    ScoringForm(AppSession& session, const DialogServices& services, Template layout,
                QWidget* parent = nullptr);
    ~ScoringForm() override;

    // Starts the form: ResumeGame, as it opens.
    void Start();

    Template layoutTemplate() const { return template_; }
    QPushButton* button(const char* name) const;
    QComboBox* playList() const { return playList_; }
    QLabel* quarterLabel() const { return quarterLabel_; }
    // The value each display shows: "score-home", "score-visitor", "quarter",
    // "down", "ball-on", "to-go", "time-outs-home", "time-outs-visitor".
    int DisplayValue(const char* name) const;
    QMenu* contextMenu() const { return menu_; }
    // Shown under the play list when the journal cannot be written, a quick
    // line is refused, or the roster lines a typed number may name.
    QLabel* status() const { return status_; }
    // Stays under the buttons while the journal cannot be begun or written.
    QLabel* journalWarning() const { return journalWarning_; }
    // The quick-entry line: one action as a line of the scorer's log.
    QLineEdit* quickEntry() const { return quickEntry_; }
    // Records the quick line's action; false (the line kept, the reason in the
    // status) when it is refused.
    bool EnterQuickLine();

    // Quit Game: asks, saves, closes; false when the form stays open.
    bool Quit();
    // Save and Save As: the game written to `path`, which becomes its file, and
    // a new journal begun on it; false (and said why) when it failed.
    bool SaveTo(const std::string& path);

    // ScoringView
    void Refresh() override;
    void RepaintDown() override;
    void ShowPossession() override;

  signals:
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Scorebook& book();
    const Game& game() const;
    Surroundings World();
    // Runs one action as described in the note at the top.
    void Act(const std::function<std::optional<std::string>()>& action,
             std::optional<std::string> opener = std::nullopt);
    void Entry(PlayKind kind);
    void EditSelected();
    void DeleteSelected();
    void InsertAtSelected();
    void BallOn();
    void ToGo();
    bool SaveForClose(bool askCancel);
    void ExportPlayByPlay();
    void ShowRosterLines(const QString& text);
    void Place();
    void ShowDisplays();
    void ShowJournalWarning();
    std::optional<std::size_t> Selected() const;

    AppSession& session_;
    Template template_;
    DialogClockRecorder dialogClock_;
    ActionJournal journal_;
    DialogServices services_;
    DialogEntryRunner entries_;
    EditPlayRunner edits_;
    InsertPlayRunner inserts_;

    QLabel* homeName_;
    QLabel* visitorName_;
    QLabel* quarterLabel_;
    QLabel* downLabel_;
    QComboBox* playList_;
    QLineEdit* quickEntry_;
    std::vector<QString> history_;  // quick lines recorded, oldest first
    std::size_t recalled_ = 0;      // Up and Down walk the history from its end
    QLabel* status_;
    QLabel* journalWarning_;
    std::string journalFault_;  // why the journal was last not begun or written
    QMenu* menu_;
    std::vector<std::pair<QWidget*, QRectF>> placed_;  // widgets at template positions
    std::vector<std::pair<const char*, DigitDisplay*>> displays_;
    Surroundings* world_ = nullptr;  // while an action runs
    bool inAction_ = false;
    bool refreshWaiting_ = false;
    bool asked_ = false;     // Quit Game has settled the save question
    DotSprites dotSprites_;  // the chart's dots, drawn once for each size and scale
};

}  // namespace tally::app
