// The scoring form: its widgets come from the layout, its actions go to the
// scoring session; it shows the Scorebook and paints the field chart.
#include "app/scoring/scoring_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "app/scoring/digit_display.h"
#include "app/scoring/field_artwork.h"
#include "app/scoring/play_by_play_export.h"
#include "app/scoring/quick_entry_edit.h"
#include "app/session/file_prompts.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/help_window.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/show_refusal.h"
#include "app/widgets/window_rect.h"
#include "core/chart/field_chart.h"
#include "core/engine/scoreboard.h"
#include "core/log/quick_entry.h"
#include "core/reports/play_by_play_writer.h"

namespace tally::app {

ScoringForm::Template ScoringForm::TemplateFor(int screenHeight) {
    return screenHeight >= 600 ? Template::kFull : Template::kCompact;
}

ScoringForm::ScoringForm(AppSession& session, const DialogServices& services, Template layout,
                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      template_(layout),
      dialogClock_(this),
      scoring_(session.game()->book, services.prompter, dialogClock_, services.sound, *this),
      services_{scoring_.journal(), services.sound},
      entries_(services_, scoring_.journal(), this),
      edits_(services_, this),
      inserts_(services_, this) {
    setObjectName("scoringForm");
    const Game& g = game();
    setWindowTitle(ToQString(g.home.name.str() + " Versus " + g.visitor.name.str()));
    w_ = BuildScoringForm(*this, template_, ToQString(g.home.name.str()),
                          ToQString(g.visitor.name.str()), Actions());
    connect(w_.quickEntry, &QLineEdit::returnPressed, this, [this] { EnterQuickLine(); });
    w_.quickEntry->SetHints(
        w_.status, [this](const std::string& typed) { return QuickLineHint(book(), typed); });
    connect(&session_, &AppSession::livePageFailed, w_.status, &QLabel::setText);
    // Where the scorer last left it, or centred; whole on the main window's screen.
    setGeometry(
        OpeningPlace(session_.window(), session_.places().scoringForm, OpeningSize(template_)));

    scoring_.SetEntries(entries_);
    scoring_.OnGameChanged([this] { session_.NotifyGameChanged(); });
    entries_.SetListener({
        [this] { scoring_.EntryOpens(); },
        [this](const AcceptedEntry& entry) { scoring_.EntryAccepted(entry); },
        [this](const char* verb) { scoring_.EntryCancelled(verb); },
    });
    ShowDisplays();
}

ScoringForm::~ScoringForm() = default;

FormActions ScoringForm::Actions() {
    const auto record = [this](PlayKind kind) { return [this, kind] { scoring_.Record(kind); }; };
    FormActions a;
    a.buttons = {
        {"home", [this] { scoring_.Possession(Side::kHome); }},
        {"visitor", [this] { scoring_.Possession(Side::kVisitor); }},
        {"quarterUp", [this] { scoring_.Quarter(true); }},
        {"quarterDown", [this] { scoring_.Quarter(false); }},
        {"downUp", [this] { scoring_.Down(true); }},
        {"downDown", [this] { scoring_.Down(false); }},
        {"ballOn",
         [this] {
             scoring_.BallOn([this] {
                 BallOnDialog dialog(book(), services_, this);
                 return RunForForm(dialog);
             });
         }},
        {"toGo",
         [this] {
             scoring_.ToGo([this] {
                 ToGoDialog dialog(book(), services_, this);
                 return RunForForm(dialog);
             });
         }},
        {"timeOutHome", [this] { scoring_.TimeOut(Side::kHome); }},
        {"timeOutVisitor", [this] { scoring_.TimeOut(Side::kVisitor); }},
        {"editPlay", [this] { Edit(); }},
        {"deletePlay", [this] { scoring_.Delete(ChosenLine(w_.playList)); }},
        {"insertPlay", [this] { Insert(); }},
        {"kickOff", record(PlayKind::kKickOff)},
        {"punt", record(PlayKind::kPunt)},
        {"fieldGoal", record(PlayKind::kFieldGoal)},
        {"rush", record(PlayKind::kRush)},
        {"pass", record(PlayKind::kPass)},
        {"offensivePenalty", record(PlayKind::kOffensivePenalty)},
        {"defensivePenalty", record(PlayKind::kDefensivePenalty)},
        {"quitGame", [this] { Quit(); }},
    };
    a.command = [this](Command c) { session_.RunCommand(c); };
    a.exportPlayByPlay = [this] {
        const QString wrote = ExportPlayByPlay(this, game(), book().options(), scoring_.journal(),
                                               &session_.places());
        if (!wrote.isEmpty())
            w_.status->setText(wrote);
    };
    return a;
}

Scorebook& ScoringForm::book() {
    return session_.game()->book;
}

const Game& ScoringForm::game() const {
    return session_.game()->game;
}

void ScoringForm::Start() {
    scoring_.Start();
    if (scoring_.AskSaveElsewhere()) {
        const QString path = AskSaveFile(this, "Game Files (*.gam)", "gam", &session_.places());
        if (!path.isEmpty())
            SaveTo(path.toStdString());
    }
}

void ScoringForm::Edit() {
    const PlaySelection selected = ChosenLine(w_.playList);
    scoring_.Edit(selected, edits_, [this] {
        const auto& last = edits_.Last();
        return last ? std::optional(AcceptedEdit{last->stored, last->opened, last->accepted})
                    : std::nullopt;
    });
    if (selected)
        SelectRow(w_.playList, std::min(*selected, game().plays.size() - 1));
}

void ScoringForm::Insert() {
    if (const PlaySelection select = scoring_.Insert(ChosenLine(w_.playList), inserts_).select) {
        QMetaObject::invokeMethod(
            this, [this, select] { SelectRow(w_.playList, select); }, Qt::QueuedConnection);
    }
}

void ScoringForm::Refresh() {
    SetLines(w_.playList, PlayByPlayLines(game(), book().options()));
    if (!game().plays.empty())
        SelectRow(w_.playList, game().plays.size() - 1);
    ShowDisplays();
}

void ScoringForm::RepaintDown() {
    ShowDisplays();
}

// The chart and the football, all the form paints itself; its widgets repaint
// what they changed.
void ScoringForm::ShowPossession() {
    const FieldGeometry& field = GeometryOf(book().options());
    update(FormPaintedRegion(template_, size(), QSizeF(field.width, field.height)));
}

void ScoringForm::ShowDisplays() {
    const Scorebook& b = book();
    for (const ScoreboardValue& shown : ScoreboardValues(b))
        Display(shown.name)->SetValue(shown.value);
    w_.quarterLabel->setText(ToQString(b.quarterLabel()));
    button("fieldGoal")->setText(ToQString(b.fieldGoalCaption()));
    button("rush")->setText(ToQString(b.rushCaption()));
    button("pass")->setText(ToQString(b.passCaption()));
    // The journal's trouble stays in sight until the journal is whole again.
    const QString warning = ToQString(scoring_.JournalWarning());
    w_.journalWarning->setText(warning);
    w_.journalWarning->setToolTip(warning);
    w_.journalWarning->setVisible(!warning.isEmpty());
    ShowPossession();
}

DigitDisplay* ScoringForm::Display(std::string_view name) const {
    const auto named = [name](const auto& d) { return d.first == name; };
    const auto found = std::find_if(w_.displays.begin(), w_.displays.end(), named);
    return found != w_.displays.end() ? found->second : nullptr;
}

int ScoringForm::DisplayValue(const char* name) const {
    const DigitDisplay* display = Display(name);
    return display != nullptr ? display->value() : -1;
}

QPushButton* ScoringForm::button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void ScoringForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceWidgets(w_, template_, size());
}

void ScoringForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const FieldChart chart = DrawFieldChart(game(), book().state, book().options());
    const QSizeF picture(chart.geometry->width, chart.geometry->height);
    PaintFieldChart(painter, FieldBand(template_, size(), picture), chart, &chartSprites_);
    possession_.Stamp(painter, PossessionPlace(template_, size(), book().state.homeHasBall),
                      PossessionPicture());
}

void ScoringForm::contextMenuEvent(QContextMenuEvent* event) {
    w_.menu->popup(event->globalPos());
}

void ScoringForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return;  // the form has no OK or Cancel
        case Qt::Key_F1:
            PlayClick(services_.sound);
            OpenHelpContents(this);
            return;
        case Qt::Key_F2:
        case Qt::Key_Slash:
            w_.quickEntry->setFocus();
            w_.quickEntry->selectAll();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool ScoringForm::EnterQuickLine() {
    const QuickLineOutcome outcome = scoring_.EnterQuickLine(w_.quickEntry->text().toStdString());
    if (outcome.refused) {
        w_.status->setText(ToQString(*outcome.refused));
        return false;
    }
    w_.quickEntry->Recorded(outcome.note);
    return true;
}

// Saves the game as Quit Game does; false (and the form stays) when it failed.
bool ScoringForm::SaveForClose(bool askCancel) {
    const Answer answer = scoring_.AskToSave(askCancel);
    if (answer == Answer::kCancel)
        return false;
    if (const std::optional<Refusal> refused = scoring_.Close(answer == Answer::kYes)) {
        ShowRefusal(scoring_.journal(), *refused);
        return false;
    }
    return true;
}

bool ScoringForm::SaveTo(const std::string& path) {
    const std::optional<Refusal> refused = scoring_.SaveTo(path);
    ShowDisplays();  // the journal's warning, begun again or not
    if (refused)
        ShowRefusal(scoring_.journal(), *refused);
    else
        w_.status->setText("Saved " + QFileInfo(ToQString(path)).fileName());
    return !refused;
}

bool ScoringForm::Quit() {
    PlayClick(services_.sound);
    if (!SaveForClose(true))
        return false;
    asked_ = true;
    close();
    return true;
}

void ScoringForm::closeEvent(QCloseEvent* event) {
    // A game in memory is never thrown away after a save that failed.
    if (!asked_ && !SaveForClose(false)) {
        event->ignore();
        return;
    }
    asked_ = true;
    session_.CloseStatisticsWindows();
    if (const std::optional<WindowRect> place = PlaceToRemember(*this))
        session_.places().scoringForm = place;
    event->accept();
    emit closed();
}

}  // namespace tally::app
