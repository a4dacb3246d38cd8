// The scoring form: the scoreboard, the field chart, the play-by-play list and
// the buttons that record plays. It lays out, paints and forwards: every
// button and the quick-entry line go to the core's scoring session, which
// journals the action, runs the engine and then has the form show the game.
// The form is a window of its own beside the main window, whose menu stays
// usable under its enabling rules while a game is scored.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "app/entry/dialog_entry_runner.h"
#include "app/entry/play_edit_dialogs.h"
#include "app/entry/situation_dialogs.h"
#include "app/scoring/chart_painter.h"
#include "app/scoring/quick_entry_edit.h"
#include "app/scoring/scoring_form_layout.h"
#include "app/session/app_session.h"
#include "core/engine/scoring_view.h"
#include "core/log/scoring_session.h"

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
    using Template = FormTemplate;
    static Template TemplateFor(int screenHeight);

    // Opens on the game being scored: caption, displays, the journal begun on
    // the game's file. `services` answers the form's questions (the session's
    // message boxes in the program, a script in tests).
    ScoringForm(AppSession& session, const DialogServices& services, Template layout,
                QWidget* parent = nullptr);
    ~ScoringForm() override;

    // Starts the form: ResumeGame, as it opens.
    void Start();

    ScoringSession& scoring() { return scoring_; }
    Template layoutTemplate() const { return template_; }
    QPushButton* button(const char* name) const;
    QComboBox* playList() const { return w_.playList; }
    QLabel* quarterLabel() const { return w_.quarterLabel; }
    // The value each display shows: "score-home", "score-visitor", "quarter",
    // "down", "ball-on", "to-go", "time-outs-home", "time-outs-visitor".
    int DisplayValue(const char* name) const;
    QMenu* contextMenu() const { return w_.menu; }
    // Shown beside the quick-entry line: the verbs while it is empty, the
    // roster lines a typed number may name, why a line was refused, a number
    // nobody on the roster wears, or that the live page cannot be written.
    QLabel* status() const { return w_.status; }
    // Stays under the buttons while the journal cannot be begun or written.
    QLabel* journalWarning() const { return w_.journalWarning; }
    // The quick-entry line: one action as a line of the scorer's log.
    QuickEntryEdit* quickEntry() const { return w_.quickEntry; }
    // Records the quick line's action; false (the line kept, the reason in the
    // status) when it is refused.
    bool EnterQuickLine();

    // Quit Game: asks, saves, closes; false when the form stays open.
    bool Quit();
    // Save and Save As: the game written to `path`, which becomes its file, and
    // a new journal begun on it; false (and said why) when it failed.
    bool SaveTo(const std::string& path);

    // ScoringView: what the scoring session shows after an action.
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

  private:
    Scorebook& book();
    const Game& game() const;
    FormActions Actions();
    void Edit();
    void Insert();
    bool SaveForClose(bool askCancel);
    void ShowDisplays();
    DigitDisplay* Display(std::string_view name) const;

    AppSession& session_;
    Template template_;
    DialogClockRecorder dialogClock_;
    ScoringSession scoring_;
    DialogServices services_;
    DialogEntryRunner entries_;
    EditPlayRunner edits_;
    InsertPlayRunner inserts_;
    ScoringFormWidgets w_;
    bool asked_ = false;           // Quit Game has settled the save question
    StretchedPicture possession_;  // the football beside the side with the ball
    ChartSprites chartSprites_;    // the field and dots, drawn once for each size and scale
};

}  // namespace tally::app
