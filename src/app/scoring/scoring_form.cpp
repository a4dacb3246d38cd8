#include "app/scoring/scoring_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "app/scoring/chart_painter.h"
#include "app/scoring/field_artwork.h"
#include "app/session/file_prompts.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/help_window.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/show_refusal.h"
#include "core/chart/field_chart.h"
#include "core/chart/field_geometry.h"
#include "core/entry/play_list_editing.h"
#include "core/entry/player_picker.h"
#include "core/log/log_entries.h"
#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_short_forms.h"
#include "core/log/log_write_back.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/game_save.h"
#include "core/reports/export_command.h"
#include "core/reports/play_by_play_writer.h"

namespace tally::app {

// A scoreboard display: one or two digits painted from the digit artwork.
class DigitDisplay : public QWidget {
  public:
    DigitDisplay(int digits, QWidget* parent) : QWidget(parent), digits_(digits) {}
    void SetValue(int value) {
        value_ = value;
        update();
    }
    int value() const { return value_; }
    // What the digits read: two digits with a leading zero and the last two of
    // a larger value; one digit shown less 4 above 4, and 0 when negative.
    std::array<int, 2> Shown() const {
        if (digits_ == 2) {
            const int v = std::max(0, value_) % 100;
            return {v / 10, v % 10};
        }
        int v = value_ > 4 ? value_ - 4 : value_;
        return {std::clamp(v, 0, 9), 0};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const std::array<int, 2> shown = Shown();
        const double w = width() / static_cast<double>(digits_);
        for (int i = 0; i < digits_; ++i)
            painter.drawPixmap(QRectF(i * w, 0, w, height()), DigitPicture(shown[i]),
                               QRectF(0, 0, 24, 30));
    }

  private:
    int digits_;
    int value_ = 0;
};

namespace {

// Template units are dialog units; a unit is this many pixels at 100%.
constexpr double kUnitX = 2.0;
constexpr double kUnitY = 2.2;
constexpr double kTemplateWidth = 213;

double TemplateHeight(ScoringForm::Template t) {
    return t == ScoringForm::Template::kFull ? 267 : 219;
}

// The field band and the rows under it, in template units.
struct Rows {
    double fieldTop, fieldHeight, listTop, editTop, entryTop;
};
Rows RowsOf(ScoringForm::Template t) {
    if (t == ScoringForm::Template::kFull)
        return {62, 96, 162, 190, 206};
    return {62, 64, 128, 150, 166};
}

}  // namespace

ScoringForm::Template ScoringForm::TemplateFor(int screenHeight) {
    return screenHeight >= 600 ? Template::kFull : Template::kCompact;
}

ScoringForm::ScoringForm(AppSession& session, const DialogServices& services, Template layout,
                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      template_(layout),
      dialogClock_(this),
      journal_(services.prompter, dialogClock_,
               [this](const FileResult& r) { journalFault_ = r.reason; }),
      services_{journal_, services.sound},
      entries_(services_, journal_, this),
      edits_(services_, this),
      inserts_(services_, this) {
    setObjectName("scoringForm");
    const Game& g = game();
    setWindowTitle(ToQString(g.home.name.str() + " Versus " + g.visitor.name.str()));

    QFont names("Liberation Sans");
    names.setPixelSize(13);
    homeName_ = new QLabel(ToQString(g.home.name.str()), this);
    homeName_->setObjectName("homeName");
    visitorName_ = new QLabel(ToQString(g.visitor.name.str()), this);
    visitorName_->setObjectName("visitorName");
    for (auto [label, colour] :
         {std::pair{homeName_, Qt::blue}, std::pair{visitorName_, Qt::red}}) {
        label->setFont(names);
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    quarterLabel_ = new QLabel("Quarter", this);
    quarterLabel_->setObjectName("quarterLabel");
    downLabel_ = new QLabel("Down", this);
    auto* playBox = new QGroupBox(template_ == Template::kFull ? "Play By Play" : "", this);
    playBox->setObjectName("playByPlay");
    playList_ = new QComboBox(this);
    playList_->setObjectName("playList");
    quickEntry_ = new QLineEdit(this);
    quickEntry_->setObjectName("quickEntry");
    quickEntry_->setPlaceholderText("F2: r 22 +5 t54");
    quickEntry_->installEventFilter(this);
    connect(quickEntry_, &QLineEdit::returnPressed, this, [this] { EnterQuickLine(); });
    connect(quickEntry_, &QLineEdit::textEdited, this, &ScoringForm::ShowRosterLines);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    journalWarning_ = new QLabel(this);
    journalWarning_->setObjectName("journalWarning");
    journalWarning_->setWordWrap(true);
    QPalette warningColours = journalWarning_->palette();
    warningColours.setColor(QPalette::WindowText, Qt::red);
    journalWarning_->setPalette(warningColours);
    journalWarning_->hide();

    const auto add = [this](QWidget* w, double x, double y, double width, double height) {
        placed_.push_back({w, QRectF(x, y, width, height)});
    };
    const Rows rows = RowsOf(template_);
    add(homeName_, 4, 2, 98, 12);
    add(visitorName_, 111, 2, 98, 12);
    add(quarterLabel_, 44, 17, 28, 9);
    add(downLabel_, 114, 17, 20, 9);
    add(playBox, 2, rows.listTop - 8, 209, 24);
    add(playList_, 6, rows.listTop, 201, 12);
    add(quickEntry_, 6, rows.listTop + 13, 90, 10);
    add(status_, 98, rows.listTop + 13, 109, 10);
    // Under the last row of buttons, where both templates have room and nothing is covered.
    add(journalWarning_, 6, rows.entryTop + 31, 201, 12);

    const auto display = [&](const char* name, int digits, double x, double y) {
        auto* d = new DigitDisplay(digits, this);
        d->setObjectName(name);
        displays_.push_back({name, d});
        add(d, x, y, digits * 12, 15);
    };
    display("score-home", 2, 4, 32);
    display("score-visitor", 2, 185, 32);
    display("quarter", 1, 74, 15);
    display("down", 1, 136, 15);
    display("ball-on", 2, 82, 32);
    display("to-go", 2, 142, 32);
    display("time-outs-home", 1, 4, 48);
    display("time-outs-visitor", 1, 197, 48);

    const struct {
        const char* name;
        const char* caption;
        double x, y, w;
        std::function<void()> act;
    } buttons[] = {
        {"home", "&Home", 4, 16, 36,
         [this] {
             Act([this] {
                 SetPossession(book(), *world_, Side::kHome);
                 return PossessionLogLine(Side::kHome);
             });
         }},
        {"visitor", "&Visitor", 173, 16, 36,
         [this] {
             Act([this] {
                 SetPossession(book(), *world_, Side::kVisitor);
                 return PossessionLogLine(Side::kVisitor);
             });
         }},
        {"quarterUp", "\u25b2", 88, 14, 10,
         [this] {
             Act(
                 [this] {
                     QuarterUp(book(), *world_);
                     return std::optional<std::string>();
                 },
                 "quarter up");
         }},
        {"quarterDown", "\u25bc", 88, 22, 10,
         [this] {
             Act(
                 [this] {
                     QuarterDown(book(), *world_);
                     return std::optional<std::string>();
                 },
                 "quarter down");
         }},
        {"downUp", "\u25b2", 150, 14, 10,
         [this] {
             Act([this] {
                 DownUp(book(), *world_);
                 return DownLogLine(true);
             });
         }},
        {"downDown", "\u25bc", 150, 22, 10,
         [this] {
             Act([this] {
                 DownDown(book(), *world_);
                 return DownLogLine(false);
             });
         }},
        {"ballOn", "&Ball On", 46, 33, 34, [this] { BallOn(); }},
        {"toGo", "To &Go", 110, 33, 30, [this] { ToGo(); }},
        {"timeOutHome", "&Time Out", 18, 48, 40,
         [this] {
             Act([this] {
                 RecordTimeOut(book(), *world_, Side::kHome);
                 return TimeOutLogLine(Side::kHome);
             });
         }},
        {"timeOutVisitor", "Ti&me Out", 155, 48, 40,
         [this] {
             Act([this] {
                 RecordTimeOut(book(), *world_, Side::kVisitor);
                 return TimeOutLogLine(Side::kVisitor);
             });
         }},
        {"editPlay", "&Edit Play", 6, rows.editTop, 64, [this] { EditSelected(); }},
        {"deletePlay", "De&lete Play", 74, rows.editTop, 64, [this] { DeleteSelected(); }},
        {"insertPlay", "&Insert Play", 142, rows.editTop, 64, [this] { InsertAtSelected(); }},
        {"kickOff", "&Kick Off", 6, rows.entryTop, 48, [this] { Entry(PlayKind::kKickOff); }},
        {"punt", "P&unt", 57, rows.entryTop, 48, [this] { Entry(PlayKind::kPunt); }},
        {"fieldGoal", "&Field Goal", 108, rows.entryTop, 48,
         [this] { Entry(PlayKind::kFieldGoal); }},
        {"rush", "&Rush", 159, rows.entryTop, 48, [this] { Entry(PlayKind::kRush); }},
        {"pass", "&Pass", 6, rows.entryTop + 16, 48, [this] { Entry(PlayKind::kPass); }},
        {"offensivePenalty", "&Offensive Penalty", 57, rows.entryTop + 16, 48,
         [this] { Entry(PlayKind::kOffensivePenalty); }},
        {"defensivePenalty", "&Defensive Penalty", 108, rows.entryTop + 16, 48,
         [this] { Entry(PlayKind::kDefensivePenalty); }},
        {"quitGame", "&Quit Game", 159, rows.entryTop + 16, 48, [this] { Quit(); }},
    };
    for (const auto& b : buttons) {
        auto* push = new QPushButton(b.caption, this);
        push->setObjectName(b.name);
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, b.act);
        add(push, b.x, b.y, b.w, 13);
    }

    menu_ = new QMenu(this);
    menu_->setObjectName("scoringMenu");
    const auto command = [this](const char* caption, Command c) {
        QAction* action = menu_->addAction(caption);
        connect(action, &QAction::triggered, this, [this, c] { session_.RunCommand(c); });
    };
    command("Print &Game Summary", Command::kPrintGameSummary);
    command("Print &Scoring Summary", Command::kPrintScoringSummary);
    command("Print &Drive Summary", Command::kPrintDriveSummary);
    command("Print &Play By Play", Command::kPrintPlayByPlay);
    command("Printer &Setup ...", Command::kPrinterSetup);
    menu_->addSeparator();
    connect(menu_->addAction("E&xport Play By Play ..."), &QAction::triggered, this,
            &ScoringForm::ExportPlayByPlay);

    const double height = TemplateHeight(template_);
    resize(static_cast<int>(kTemplateWidth * kUnitX * 1.6),
           static_cast<int>(height * kUnitY * 1.4));

    // The journal begins on the game's file as it is on disk now.
    if (FileResult r = journal_.writer().Start(game().path, book().options()); !r)
        journalFault_ = r.reason;
    entries_.SetListener({
        [this] { journal_.EntryOpens(); },
        [this](const AcceptedEntry& entry) {
            journal_.EntryAccepted(game(), entry, book().halfLength());
        },
        [this](const char* verb) { journal_.EntryCancelled(verb); },
    });
    ShowDisplays();
}

ScoringForm::~ScoringForm() = default;

Scorebook& ScoringForm::book() {
    return session_.game()->book;
}

const Game& ScoringForm::game() const {
    return session_.game()->game;
}

Surroundings ScoringForm::World() {
    return Surroundings{journal_, services_.sound, entries_, *this};
}

void ScoringForm::Start() {
    Act(
        [this] {
            ResumeGame(book(), *world_);
            return std::optional<std::string>();
        },
        "start");
    if (journal_.writer().active())
        return;
    // Once: the warning on the form stays for as long as there is no journal.
    if (journal_.AskYesNo(
            "The journal of this game cannot be begun beside its file: " + journalFault_ +
                "\nWithout it a crash loses the plays entered. Save the game "
                "in another folder (Save As)?",
            "Journal", MessageIcon::kWarning)) {
        const QString path = AskSaveFile(this, "Game Files (*.gam)", "gam");
        if (!path.isEmpty())
            SaveTo(path.toStdString());
    }
}

// The journal's trouble, shown until it is whole again: no journal at all, or
// actions it does not hold yet (they go in with the next action that fits).
void ScoringForm::ShowJournalWarning() {
    const JournalWriter& writer = journal_.writer();
    QString text;
    if (!writer.active()) {
        text = "No journal: " + ToQString(journalFault_) +
               ". A crash loses what is entered; save the game (Save As).";
    } else if (writer.unwritten() > 0) {
        text = QString("The journal could not be written: %1. %2 not in it yet; save the game.")
                   .arg(ToQString(journalFault_),
                        writer.unwritten() == 1 ? QString("1 line is")
                                                : QString("%1 lines are").arg(writer.unwritten()));
    }
    journalWarning_->setText(text);
    journalWarning_->setToolTip(text);
    journalWarning_->setVisible(!text.isEmpty());
}

void ScoringForm::Act(const std::function<std::optional<std::string>()>& action,
                      std::optional<std::string> opener) {
    Surroundings world = World();
    world_ = &world;
    inAction_ = true;
    refreshWaiting_ = false;
    journal_.Begin(std::move(opener));
    std::optional<std::string> line = action();
    journal_.End(std::move(line));
    ShowJournalWarning();
    inAction_ = false;
    world_ = nullptr;
    if (refreshWaiting_)
        Refresh();
    else
        ShowDisplays();
}

void ScoringForm::Entry(PlayKind kind) {
    Act([this, kind] {
        RecordPlay(book(), *world_, kind);
        return std::optional<std::string>();
    });
}

std::optional<std::size_t> ScoringForm::Selected() const {
    return ChosenLine(playList_);
}

void ScoringForm::EditSelected() {
    const PlaySelection selected = Selected();
    Act([this, selected]() -> std::optional<std::string> {
        const ListEdit edit = EditPlay(book(), *world_, edits_, selected);
        if (edit.result != ListEditResult::kChanged || !edits_.Last())
            return std::nullopt;
        const auto& last = *edits_.Last();
        return EditLogLine(game(), *selected, last.stored, last.opened, last.accepted,
                           book().halfLength());
    });
    if (selected)
        SelectRow(playList_, std::min(*selected, game().plays.size() - 1));
}

void ScoringForm::DeleteSelected() {
    const PlaySelection selected = Selected();
    Act([this, selected]() -> std::optional<std::string> {
        const ListEdit edit = DeletePlay(book(), *world_, selected);
        if (edit.result != ListEditResult::kChanged)
            return std::nullopt;
        return DeleteLogLine(*selected);
    });
}

void ScoringForm::InsertAtSelected() {
    const PlaySelection selected = Selected();
    // The insert line goes out as its entry opens (or at the end without one),
    // once the before-or-after answer and the chooser's choice are known.
    inserts_.SetChosen([this, selected](std::optional<InsertChoice> choice) {
        journal_.SetOpener(InsertLogLine(journal_.insertBefore().value_or(false), *selected,
                                         InsertChoiceWord(choice)));
    });
    Act([this, selected]() -> std::optional<std::string> {
        const ListEdit edit = InsertPlay(book(), *world_, inserts_, selected);
        if (edit.select) {
            const std::optional<std::size_t> select = edit.select;
            QMetaObject::invokeMethod(
                this, [this, select] { SelectRow(playList_, select); }, Qt::QueuedConnection);
        }
        return std::nullopt;
    });
    inserts_.SetChosen({});
}

void ScoringForm::BallOn() {
    Act([this]() -> std::optional<std::string> {
        BallOnDialog dialog(book(), services_, this);
        if (dialog.exec() != result::kOk)
            return std::nullopt;
        return BallOnLogLine(dialog.Accepted().homeTicked, dialog.Accepted().numberText,
                             book().halfLength());
    });
}

void ScoringForm::ToGo() {
    Act([this]() -> std::optional<std::string> {
        ToGoDialog dialog(book(), services_, this);
        if (dialog.exec() != result::kOk)
            return std::nullopt;
        return ToGoLogLine(dialog.Accepted().numberText);
    });
}

void ScoringForm::Refresh() {
    if (inAction_) {
        refreshWaiting_ = true;  // shown once the action's line is safe
        return;
    }
    const Game& g = game();
    SetLines(playList_, PlayByPlayLines(g, book().options()));
    if (!g.plays.empty())
        SelectRow(playList_, g.plays.size() - 1);
    ShowDisplays();
    session_.RefreshStatisticsWindows();
    session_.NotifyGameChanged();
    // Last, so that the form is up to date before the page is written.
    if (const auto failure = session_.livePage().Rewrite(g, book().state, book().options()))
        status_->setText(ToQString(*failure));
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
        for (auto& [displayName, display] : displays_) {
            if (std::string_view(displayName) == name)
                display->SetValue(value);
        }
    }
    quarterLabel_->setText(ToQString(b.quarterLabel()));
    button("fieldGoal")->setText(ToQString(b.fieldGoalCaption()));
    button("rush")->setText(ToQString(b.rushCaption()));
    button("pass")->setText(ToQString(b.passCaption()));
    update();
}

int ScoringForm::DisplayValue(const char* name) const {
    for (const auto& [displayName, display] : displays_) {
        if (std::string_view(displayName) == name)
            return display->value();
    }
    return -1;
}

QPushButton* ScoringForm::button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void ScoringForm::Place() {
    const double sx = width() / kTemplateWidth;
    const double sy = height() / TemplateHeight(template_);
    for (auto& [widget, rect] : placed_) {
        widget->setGeometry(
            QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy).toRect());
    }
}

void ScoringForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void ScoringForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double sx = width() / kTemplateWidth;
    const double sy = height() / TemplateHeight(template_);
    const Rows rows = RowsOf(template_);
    const FieldChart chart = DrawFieldChart(game(), book().state, book().options());
    const double fieldWidth = 205 * sx;
    const double fieldHeight = rows.fieldHeight * sy;
    // The picture keeps its proportions inside the band, centred.
    const double scale =
        std::min(fieldWidth / chart.geometry->width, fieldHeight / chart.geometry->height);
    const QSizeF size(chart.geometry->width * scale, chart.geometry->height * scale);
    const QRectF band(QPointF((width() - size.width()) / 2, rows.fieldTop * sy), size);
    PaintFieldChart(painter, band, chart, &dotSprites_);
    // The possession football beside the score of the side with the ball.
    const bool home = book().state.homeHasBall;
    const QRectF football(home ? 29 * sx : 169 * sx, 36 * sy, 15 * sx, 8 * sy);
    painter.drawPixmap(football, PossessionPicture(), QRectF(0, 0, 30, 19));
}

void ScoringForm::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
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
            quickEntry_->setFocus();
            quickEntry_->selectAll();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

namespace {

// Keeps what the replay did on the quick line, for the journal's line.
class QuickLineWriter final : public ReplayObserver {
  public:
    explicit QuickLineWriter(int halfLength) : halfLength_(halfLength) {}
    void ActionDone(const LogLine&, const ReplayedAction& action) override { action_ = action; }
    void LineDone(const LogLine& line, const Scorebook& book, std::optional<std::size_t>) override {
        written = WriteBackLine(line, action_, book.game(), halfLength_);
    }
    std::optional<std::string> written;

  private:
    int halfLength_;
    ReplayedAction action_;
};

// The verbs whose line comes before the entry dialog they may open.
bool OpensAnEntry(const LogLine& line) {
    return line.verb == "quarter" || line.verb == "insert";
}

}  // namespace

bool ScoringForm::EnterQuickLine() {
    const QString text = quickEntry_->text();
    LogLine line;
    try {
        line = ParseActionLine(text.toStdString());
    } catch (const LogError& e) {
        status_->setText(ToQString(e.what()));
        return false;
    }
    std::optional<std::string> refused;
    // A quarter or insert line goes out before the dialog it opens, with the
    // answers it gathers; every other line once the replay has written it back.
    std::optional<std::string> opener;
    if (OpensAnEntry(line)) {
        LogAnswers typed;  // a kicking team the line names itself
        if (auto kicking = line.Value("kicking")) {
            typed.kicking = *kicking == "home"      ? TeamChoice::kHome
                            : *kicking == "visitor" ? TeamChoice::kVisitor
                                                    : TeamChoice::kCancel;
        }
        opener = line.verb == "quarter"
                     ? QuarterLogLine(line.words.at(0) == "up", typed)
                     : InsertLogLine(line.words.at(0) == "before", std::stoul(line.words.at(1)) - 1,
                                     line.Value("play").value_or("cancel"));
    }
    Act(
        [this, &line, &refused]() -> std::optional<std::string> {
            QuickLineWriter writer(book().halfLength());
            const ReplayFallback fallback{journal_, entries_, journal_};
            try {
                ReplayActionLine(line, book(), services_.sound, *this, fallback, &writer);
            } catch (const LogError& e) {
                refused = e.what();
                journal_.Begin();  // nothing of a refused line is written
                return std::nullopt;
            }
            return OpensAnEntry(line) ? std::nullopt : writer.written;
        },
        opener);
    if (refused) {
        status_->setText(ToQString(*refused));
        return false;
    }
    history_.push_back(text);
    recalled_ = history_.size();
    quickEntry_->clear();
    status_->clear();
    return true;
}

// "r 2": the roster lines whose number begins with what is typed, from the
// roster the number names (the offense's first player, a defender for t and a).
void ScoringForm::ShowRosterLines(const QString& text) {
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || text.endsWith(' ')) {
        status_->clear();
        return;
    }
    QString typed = words.back();
    const bool defender = typed.startsWith('t') || typed.startsWith('a');
    if (defender)
        typed.remove(0, 1);
    bool digits = !typed.isEmpty();
    for (QChar c : typed)
        digits = digits && c.isDigit();
    if (!digits) {
        status_->clear();
        return;
    }
    LogLine probe;
    probe.verb = words.front().toStdString();
    ExpandShortForms(probe);
    const bool kick = probe.verb == "kick-off" || probe.verb == "punt";
    const bool offense = probe.verb == "defensive-penalty" ? false : kick ? defender : !defender;
    const Scorebook& b = book();
    const Team& team = game().TeamOf(offense ? b.state.offense() : Other(b.state.offense()));
    QStringList lines;
    for (const std::string& item : PlayerListItems(team)) {
        const QString line = ToQString(item).trimmed();
        if (line.startsWith(typed) && lines.size() < 6)
            lines << line;
    }
    status_->setText(lines.join("   "));
}

bool ScoringForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == quickEntry_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (history_.empty())
                return true;
            if (key->key() == Qt::Key_Up && recalled_ > 0)
                --recalled_;
            else if (key->key() == Qt::Key_Down && recalled_ < history_.size())
                ++recalled_;
            quickEntry_->setText(recalled_ < history_.size() ? history_[recalled_] : QString());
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
                                            ExportSettings{}, writer, journal_);
    if (outcome.status == ExportStatus::kFailed) {
        ShowRefusal(journal_, ExportFailureMessage(outcome));
    }
}

// Saves the game as Quit Game does; false (and the form stays) when it failed.
bool ScoringForm::SaveForClose(bool askCancel) {
    const Answer answer =
        askCancel
            ? journal_.AskYesNoCancel("Save changes to game?", "Save Game?", MessageIcon::kQuestion)
            : (journal_.AskYesNo("Save changes to game?", "Save Game?", MessageIcon::kQuestion)
                   ? Answer::kYes
                   : Answer::kNo);
    if (answer == Answer::kCancel)
        return false;
    if (answer == Answer::kNo) {
        journal_.writer().Discard();
        return true;
    }
    Scorebook& b = book();
    PrepareSave(b);
    if (!b.game().plays.empty())
        PostPlayAdjust(b, b.game().plays.back());
    if (const std::optional<Refusal> refused = SaveGameFile(b.game(), b.game().path, "Save Game")) {
        ShowRefusal(journal_, *refused);
        return false;
    }
    journal_.writer().Discard();
    return true;
}

bool ScoringForm::SaveTo(const std::string& path) {
    Scorebook& b = book();
    PrepareSave(b);
    if (const std::optional<Refusal> refused = SaveGameFile(b.game(), path, "Save Game")) {
        ShowRefusal(journal_, *refused);
        return false;
    }
    b.game().path = path;
    // The journal now continues the file just saved.
    if (FileResult r = journal_.writer().Start(path, b.options()); !r) {
        journalFault_ = r.reason;
    } else {
        journal_.Begin();
        journal_.End("start");
    }
    ShowJournalWarning();
    return true;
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
