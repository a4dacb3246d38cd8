// The scoring form: its widgets come from the layout, its actions go to the
// scoring session; it shows the Scorebook and paints the field chart.
#include "app/scoring/scoring_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "app/scoring/digit_display.h"
#include "app/scoring/field_artwork.h"
#include "app/session/file_prompts.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/help_window.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/show_refusal.h"
#include "core/chart/field_chart.h"
#include "core/chart/field_geometry.h"
#include "core/log/quick_entry.h"
#include "core/reports/export_command.h"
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
    w_.quickEntry->installEventFilter(this);
    connect(w_.quickEntry, &QLineEdit::returnPressed, this, [this] { EnterQuickLine(); });
    connect(w_.quickEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        w_.status->setText(ToQString(QuickLineHint(book(), text.toStdString())));
    });
    connect(&session_, &AppSession::livePageFailed, w_.status, &QLabel::setText);
    resize(OpeningSize(template_));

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
             scoring_.BallOn([this]() -> std::optional<BallOnForm> {
                 BallOnDialog dialog(book(), services_, this);
                 return dialog.exec() == result::kOk ? std::optional(dialog.Accepted())
                                                     : std::nullopt;
             });
         }},
        {"toGo",
         [this] {
             scoring_.ToGo([this]() -> std::optional<ToGoForm> {
                 ToGoDialog dialog(book(), services_, this);
                 return dialog.exec() == result::kOk ? std::optional(dialog.Accepted())
                                                     : std::nullopt;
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
    a.exportPlayByPlay = [this] { ExportPlayByPlay(); };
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
    if (scoring_.journal().writer().active())
        return;
    // Once: the warning on the form stays for as long as there is no journal.
    if (scoring_.journal().AskYesNo(
            "The journal of this game cannot be begun beside its file: " + scoring_.journalFault() +
                "\nWithout it a crash loses the plays entered. Save the game "
                "in another folder (Save As)?",
            "Journal", MessageIcon::kWarning)) {
        const QString path = AskSaveFile(this, "Game Files (*.gam)", "gam");
        if (!path.isEmpty())
            SaveTo(path.toStdString());
    }
}

void ScoringForm::Edit() {
    const PlaySelection selected = ChosenLine(w_.playList);
    scoring_.Edit(selected, edits_, [this]() -> std::optional<AcceptedEdit> {
        if (!edits_.Last())
            return std::nullopt;
        return AcceptedEdit{edits_.Last()->stored, edits_.Last()->opened, edits_.Last()->accepted};
    });
    if (selected)
        SelectRow(w_.playList, std::min(*selected, game().plays.size() - 1));
}

void ScoringForm::Insert() {
    const ListEdit edit = scoring_.Insert(ChosenLine(w_.playList), inserts_);
    if (const std::optional<std::size_t> select = edit.select) {
        QMetaObject::invokeMethod(
            this, [this, select] { SelectRow(w_.playList, select); }, Qt::QueuedConnection);
    }
}

void ScoringForm::Refresh() {
    const Game& g = game();
    SetLines(w_.playList, PlayByPlayLines(g, book().options()));
    if (!g.plays.empty())
        SelectRow(w_.playList, g.plays.size() - 1);
    ShowDisplays();
}

void ScoringForm::RepaintDown() {
    ShowDisplays();
}

void ScoringForm::ShowPossession() {
    update();
}

void ScoringForm::ShowDisplays() {
    Scorebook& b = book();
    const Game& g = game();
    const std::pair<const char*, int> values[] = {
        {"score-home", g.homeScore},
        {"score-visitor", g.visitorScore},
        {"quarter", b.state.quarter + 1},
        {"down", b.state.down + 1},
        {"ball-on", b.state.spot.yard},
        {"to-go", b.state.toGo},
        {"time-outs-home", TimeOutsLeft(b, Side::kHome)},
        {"time-outs-visitor", TimeOutsLeft(b, Side::kVisitor)},
    };
    for (const auto& [name, value] : values) {
        for (auto& [displayName, display] : w_.displays) {
            if (std::string_view(displayName) == name)
                display->SetValue(value);
        }
    }
    w_.quarterLabel->setText(ToQString(b.quarterLabel()));
    button("fieldGoal")->setText(ToQString(b.fieldGoalCaption()));
    button("rush")->setText(ToQString(b.rushCaption()));
    button("pass")->setText(ToQString(b.passCaption()));
    // The journal's trouble stays in sight until the journal is whole again.
    const QString warning = ToQString(scoring_.JournalWarning());
    w_.journalWarning->setText(warning);
    w_.journalWarning->setToolTip(warning);
    w_.journalWarning->setVisible(!warning.isEmpty());
    update();
}

int ScoringForm::DisplayValue(const char* name) const {
    for (const auto& [displayName, display] : w_.displays) {
        if (std::string_view(displayName) == name)
            return display->value();
    }
    return -1;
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
    PaintFieldChart(painter, FieldBand(template_, size(), picture), chart, &dotSprites_);
    painter.drawPixmap(PossessionPlace(template_, size(), book().state.homeHasBall),
                       PossessionPicture(), QRectF(0, 0, 30, 19));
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
    const QString text = w_.quickEntry->text();
    const QuickLineOutcome outcome = scoring_.EnterQuickLine(text.toStdString());
    if (outcome.refused) {
        w_.status->setText(ToQString(*outcome.refused));
        return false;
    }
    history_.push_back(text);
    recalled_ = history_.size();
    w_.quickEntry->clear();
    w_.status->setText(ToQString(outcome.note));
    return true;
}

bool ScoringForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == w_.quickEntry && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (history_.empty())
                return true;
            if (key->key() == Qt::Key_Up && recalled_ > 0)
                --recalled_;
            else if (key->key() == Qt::Key_Down && recalled_ < history_.size())
                ++recalled_;
            w_.quickEntry->setText(recalled_ < history_.size() ? history_[recalled_] : QString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScoringForm::ExportPlayByPlay() {
    const QString file = QFileDialog::getSaveFileName(this, "Export Play By Play", QString(),
                                                      "Text Files (*.txt);;HTML Files (*.htm)");
    if (file.isEmpty())
        return;
    const Game& g = game();
    const std::vector<std::string> lines = PlayByPlayLines(g, book().options());
    const std::string title = PlayByPlayTitle(g.header);
    const ReportWriter writer = [&](std::string& out, const ExportMode& mode) {
        WritePlayByPlay(out, mode, title, lines);
    };
    const ExportOutcome outcome = RunExport({file.toStdString(), ExportFilter::kText, {}},
                                            ExportSettings{}, writer, scoring_.journal());
    if (outcome.status == ExportStatus::kFailed)
        ShowRefusal(scoring_.journal(), ExportFailureMessage(outcome));
}

// Saves the game as Quit Game does; false (and the form stays) when it failed.
bool ScoringForm::SaveForClose(bool askCancel) {
    Prompter& ask = scoring_.journal();
    const char* question = "Save changes to game?";
    const Answer answer =
        askCancel ? ask.AskYesNoCancel(question, "Save Game?", MessageIcon::kQuestion)
        : ask.AskYesNo(question, "Save Game?", MessageIcon::kQuestion) ? Answer::kYes
                                                                       : Answer::kNo;
    if (answer == Answer::kCancel)
        return false;
    if (const std::optional<Refusal> refused = scoring_.Close(answer == Answer::kYes)) {
        ShowRefusal(ask, *refused);
        return false;
    }
    return true;
}

bool ScoringForm::SaveTo(const std::string& path) {
    const std::optional<Refusal> refused = scoring_.SaveTo(path);
    if (refused)
        ShowRefusal(scoring_.journal(), *refused);
    ShowDisplays();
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
    event->accept();
    emit closed();
}

}  // namespace tally::app
