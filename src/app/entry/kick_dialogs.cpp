/*
 * Builds the three kicking entry dialogs and carries their data between a core form and the
 * widgets. Each constructor takes a form from its Open function, creates and lays out the widgets,
 * loads the form into them and sets the Tab chain last, because the chain also has to find the
 * buttons LayOut adds. A click with side effects goes in a circle: Form() reads the widgets, a
 * core function changes that form, and the result is loaded back. OK reads the widgets once more,
 * hands the form to the core and notes it as accepted only when the core returns true.
 */
#include "app/entry/kick_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/fumble_group.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/entry_teams.h"

namespace tally::app {

// Each pair is a caption and an object name. A pair's position becomes its index in Checked, Check
// and button, so a dialog must list its pairs in the order of the enum it casts to and from.
ResultRadios::ResultRadios(const QString& title,
                           const std::vector<std::pair<const char*, const char*>>& buttons,
                           QWidget* parent)
    : QGroupBox(title, parent) {
    // Two columns, filled down: a kick's results are short, the dialog's room is not.
    auto* grid = new QGridLayout(this);
    // Rounds up, so an odd count puts the extra button in the first column: 4 buttons make 2 rows,
    // 5 make 3.
    const int rows = static_cast<int>(buttons.size() + 1) / 2;
    for (const auto& [caption, name] : buttons) {
        auto* radio = new QRadioButton(caption, this);
        radio->setObjectName(name);
        const int at = static_cast<int>(buttons_.size());
        // The remainder is the row and the quotient the column: with 5 buttons in 3 rows, index 2
        // lands at row 2, column 0, and index 3 at row 0, column 1.
        grid->addWidget(radio, at % rows, at / rows);
        buttons_.push_back(radio);
    }
}

// Gives the position of the first checked button. With none checked the answer is 0, the same as
// for the first result.
int ResultRadios::Checked() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    }
    return 0;
}

// Radio buttons under one parent exclude each other in Qt, so checking one clears the rest. An
// index outside the list makes button() throw std::out_of_range.
void ResultRadios::Check(int index) {
    button(index)->setChecked(true);
}

// ------------------------------------------------------------------ kick off

KickOffDialog::KickOffDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                             QWidget* parent)
    : EntryDialog(book, services, clock, parent), book_(book), opened_(OpenKickOffEntry(book)) {
    setObjectName("kickOffDialog");
    setWindowTitle(ToQString(KickOffEntryCaption(book)));
    const Game& game = book.game();

    // The captions differ only in the letter after the ampersand, which Qt makes the Alt key. Two
    // buttons sharing a letter would take the focus in turn instead of being pressed.
    kicker_ = new PlayerPickerWidget("&Clear", this);
    kicker_->setObjectName("kicker");
    returner_ = new PlayerPickerWidget("C&lear", this);
    returner_->setObjectName("returner");
    tackler_ = new PlayerPickerWidget("Cl&ear", this);
    tackler_->setObjectName("tackler");
    assist_ = new PlayerPickerWidget("Cle&ar", this);
    assist_->setObjectName("assist");
    // The kicking team counts as the offense, so the tackler and the assist come from the kicker's
    // roster and only the returner from the other team's.
    kicker_->SetRoster(OffenseTeam(book));
    returner_->SetRoster(DefenseTeam(book));
    tackler_->SetRoster(OffenseTeam(book));
    assist_->SetRoster(OffenseTeam(book));
    kickedTo_ = new SpotGroup("Kicked &To", game.header, this);
    kickedTo_->setObjectName("kickedTo");
    finalSpot_ = new SpotGroup("Final S&pot", game.header, this);
    finalSpot_->setObjectName("finalSpot");
    // The positions matter twice: they are cast to KickOffResult, and the connections below pick
    // out 1 (Touch Back) and 2 (Kicked Out Of Bounds) by number.
    result_ = new ResultRadios("Result",
                               {{"&Returned", "returned"},
                                {"Touch &Back", "touchBack"},
                                {"Kicked &Out Of Bounds", "outOfBounds"},
                                {"Fair Catc&h", "fairCatch"}},
                               this);
    // Check boxes can both be off, which a radio group does not allow again once one of its
    // buttons is chosen.
    auto* onside = new QGroupBox("Onside Kick", this);
    successful_ = new QCheckBox("Success&ful", onside);
    successful_->setObjectName("onsideSuccessful");
    unsuccessful_ = new QCheckBox("&Unsuccessful", onside);
    unsuccessful_->setObjectName("onsideUnsuccessful");
    auto* onsideRow = new QHBoxLayout(onside);
    onsideRow->addWidget(successful_);
    onsideRow->addWidget(unsuccessful_);
    // Four pickers before it hold C, l, e, a; Returned has R.
    fumble_ = new FumbleGroup(game, "Clear", this);
    fumble_->setObjectName("fumble");

    auto* grid = new QGridLayout;
    grid->addLayout(Rows({{"K&icker", kicker_},
                          {"Retur&ner", returner_},
                          {"Tac&kler", tackler_},
                          {"Assi&st", assist_}}),
                    0, 0);
    grid->addWidget(onside, 1, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(kickedTo_);
    right->addWidget(finalSpot_);
    // Spans rows 0 and 1, so the two spots stand beside both the players and the onside box.
    grid->addLayout(right, 0, 1, 2, 1);
    grid->addWidget(fumble_, 2, 0);
    grid->addWidget(result_, 2, 1);
    LayOut(grid);

    // The pickers and the fumble group are loaded only here; the rest goes through Show, which the
    // click handlers use again.
    kicker_->Load(opened_.kicker);
    returner_->Load(opened_.returner);
    tackler_->Load(opened_.tackler);
    assist_->Load(opened_.assist);
    Show(opened_);
    fumble_->Load(opened_.fumble);

    // Touch Back and Kicked Out Of Bounds fill both spots as they are clicked.
    const auto clickResult = [this](void (*click)(KickOffForm&, const LeagueOptions&)) {
        // Starts from the widgets and not from opened_, so whatever has been typed before the
        // click is kept.
        KickOffForm form = Form();
        click(form, book_.options());
        Show(form);
    };
    // Qt emits clicked when a button is pressed but not on setChecked, so the Check inside Show
    // does not start this handler again. The connection holds its own copy of clickResult, which
    // therefore outlives the constructor.
    connect(result_->button(1), &QRadioButton::clicked, this,
            [clickResult] { clickResult(&ClickKickOffTouchBack); });
    connect(result_->button(2), &QRadioButton::clicked, this,
            [clickResult] { clickResult(&ClickKickOffOutOfBounds); });
    // The two onside boxes exclude each other, by the core's rule.
    for (const OnsideBox box : {OnsideBox::kSuccessful, OnsideBox::kUnsuccessful}) {
        // Qt has already flipped the box when clicked arrives, so Form() reads the new state. With
        // both boxes off, a click on Successful comes with checked true; the handler puts false
        // back, and ClickOnsideBox starts from both off.
        connect(onsideBox(box), &QCheckBox::clicked, this, [this, box](bool checked) {
            KickOffForm form = Form();
            (box == OnsideBox::kSuccessful ? form.onsideSuccessful : form.onsideUnsuccessful) =
                !checked;  // as it was before the click
            ClickOnsideBox(form, box);
            // Sets both boxes from the form, replacing the state Qt gave the clicked one.
            Show(form);
        });
    }

    // The order a scorer types a kick off in: the returner first.
    ChainTabOrder(*this, {returner_, kickedTo_, finalSpot_, tackler_, assist_, result_, successful_,
                          unsuccessful_, fumble_, kicker_});
}

QCheckBox* KickOffDialog::onsideBox(OnsideBox box) const {
    return box == OnsideBox::kSuccessful ? successful_ : unsuccessful_;
}

// Covers the fields a click handler may rewrite. A new click rule that changes a player or the
// fumble would need those loaded here too, or its change would not be seen.
void KickOffDialog::Show(const KickOffForm& form) {
    kickedTo_->Load(form.kickedTo);
    finalSpot_->Load(form.finalSpot);
    result_->Check(static_cast<int>(form.result));
    successful_->setChecked(form.onsideSuccessful);
    unsuccessful_->setChecked(form.onsideUnsuccessful);
}

// Begins with a copy of opened_, so a value without a widget keeps what the Open function gave it,
// and opened_ itself stays as the "before" half of the journal entry. Nothing is checked here;
// that is left to the core.
KickOffForm KickOffDialog::Form() const {
    KickOffForm form = opened_;
    kicker_->Store(form.kicker);
    returner_->Store(form.returner);
    tackler_->Store(form.tackler);
    assist_->Store(form.assist);
    kickedTo_->Store(form.kickedTo);
    finalSpot_->Store(form.finalSpot);
    form.result = static_cast<KickOffResult>(result_->Checked());
    form.onsideSuccessful = successful_->isChecked();
    form.onsideUnsuccessful = unsuccessful_->isChecked();
    fumble_->Store(form.fumble);
    return form;
}

bool KickOffDialog::Ok() {
    const KickOffForm form = Form();
    // Made before KickOffEntryOk runs, because that call gets the book itself and may change which
    // team has the ball. The journal needs the offense the play started with.
    AcceptedEntry entry{opened_, form, book_.state.offense(), false};
    EntryServices services = entryServices();
    // On false nothing is noted, so Accepted() stays as it was and the user can correct the form
    // and press OK again.
    if (!KickOffEntryOk(book_, services, form))
        return false;
    NoteAccepted(std::move(entry));
    return true;
}

// ------------------------------------------------------------------ punt

PuntDialog::PuntDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                       QWidget* parent)
    : EntryDialog(book, services, clock, parent), book_(book), opened_(OpenPuntEntry(book)) {
    setObjectName("puntDialog");
    setWindowTitle(ToQString(PuntEntryCaption(book)));
    const Game& game = book.game();

    punter_ = new PlayerPickerWidget("&Clear", this);
    punter_->setObjectName("punter");
    returner_ = new PlayerPickerWidget("C&lear", this);
    returner_->setObjectName("returner");
    tackler_ = new PlayerPickerWidget("Cl&ear", this);
    tackler_->setObjectName("tackler");
    assist_ = new PlayerPickerWidget("Cle&ar", this);
    assist_->setObjectName("assist");
    // As at a kick off, the offense kicks and tackles while the defense returns.
    punter_->SetRoster(OffenseTeam(book));
    returner_->SetRoster(DefenseTeam(book));
    tackler_->SetRoster(OffenseTeam(book));
    assist_->SetRoster(OffenseTeam(book));
    puntedTo_ = new SpotGroup("&Punted To", game.header, this);
    puntedTo_->setObjectName("puntedTo");
    finalSpot_ = new SpotGroup("F&inal Spot", game.header, this);
    finalSpot_->setObjectName("finalSpot");
    result_ = new ResultRadios("Result",
                               {{"&Returned", "returned"},
                                {"&Touch Back", "touchBack"},
                                {"&Downed By Kicking Team", "downed"},
                                {"Kicked &Out Of Bounds", "outOfBounds"},
                                {"&Fair Catch", "fairCatch"}},
                               this);
    blocked_ = new QCheckBox("Punt &Blocked", this);
    blocked_->setObjectName("blocked");
    fumble_ = new FumbleGroup(game, "Clear", this);
    fumble_->setObjectName("fumble");

    auto* grid = new QGridLayout;
    auto* players = Rows({{"P&unter", punter_},
                          {"Retur&ner", returner_},
                          {"Tac&kler", tackler_},
                          {"Assi&st", assist_}});
    // Joins the pickers' own form layout as a row without a label, so the box sits directly under
    // Assist.
    players->addRow(blocked_);
    grid->addLayout(players, 0, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(puntedTo_);
    right->addWidget(finalSpot_);
    grid->addLayout(right, 0, 1);
    grid->addWidget(fumble_, 1, 0);
    grid->addWidget(result_, 1, 1);
    LayOut(grid);

    punter_->Load(opened_.punter);
    returner_->Load(opened_.returner);
    tackler_->Load(opened_.tackler);
    assist_->Load(opened_.assist);
    puntedTo_->Load(opened_.puntedTo);
    finalSpot_->Load(opened_.finalSpot);
    // The enum value is used as the button index, so the five captions above must keep the order
    // of PuntResult.
    result_->Check(static_cast<int>(opened_.result));
    blocked_->setChecked(opened_.blocked);
    fumble_->Load(opened_.fumble);

    // Only the spots are loaded back, since the click itself has already checked Touch Back. Any
    // other field the core function changed would not reach the widgets.
    connect(result_->button(1), &QRadioButton::clicked, this, [this] {
        PuntForm form = Form();
        ClickPuntTouchBack(form, book_.options());
        puntedTo_->Load(form.puntedTo);
        finalSpot_->Load(form.finalSpot);
    });

    // The focus starts in the returner's first field. The punter comes last of the listed fields,
    // before OK and Cancel.
    ChainTabOrder(*this, {returner_, puntedTo_, finalSpot_, tackler_, assist_, result_, blocked_,
                          fumble_, punter_});
}

// Reads every widget the constructor loaded; a new field has to be added in both places, or the
// edit is lost on OK.
PuntForm PuntDialog::Form() const {
    PuntForm form = opened_;
    punter_->Store(form.punter);
    returner_->Store(form.returner);
    tackler_->Store(form.tackler);
    assist_->Store(form.assist);
    puntedTo_->Store(form.puntedTo);
    finalSpot_->Store(form.finalSpot);
    form.result = static_cast<PuntResult>(result_->Checked());
    form.blocked = blocked_->isChecked();
    fumble_->Store(form.fumble);
    return form;
}

bool PuntDialog::Ok() {
    const PuntForm form = Form();
    // The last value is a plain false, as for a kick off; only an entry that can also be a
    // conversion asks the book.
    AcceptedEntry entry{opened_, form, book_.state.offense(), false};
    EntryServices services = entryServices();
    if (!PuntEntryOk(book_, services, form))
        return false;
    NoteAccepted(std::move(entry));
    return true;
}

// ------------------------------------------------------------------ field goal

FieldGoalDialog::FieldGoalDialog(Scorebook& book, const DialogServices& services,
                                 ClockRecorder& clock, QWidget* parent)
    : EntryDialog(book, services, clock, parent), book_(book), opened_(OpenFieldGoalEntry(book)) {
    setObjectName("fieldGoalDialog");
    setWindowTitle(ToQString(FieldGoalEntryCaption(book)));
    const Game& game = book.game();

    kicker_ = new PlayerPickerWidget("&Clear", this);
    kicker_->setObjectName("kicker");
    // "C&lear" would clash with Wide Left, which Tab reaches first.
    blocker_ = new PlayerPickerWidget("Cle&ar", this);
    blocker_->setObjectName("blocker");
    // No tacklers here: the one defender to name is the player who blocked the kick.
    kicker_->SetRoster(OffenseTeam(book));
    blocker_->SetRoster(DefenseTeam(book));
    result_ = new ResultRadios("Result",
                               {{"&Good", "good"},
                                {"&Blocked", "blocked"},
                                {"Wide &Left", "wideLeft"},
                                {"Wide &Right", "wideRight"},
                                {"&Short", "short"}},
                               this);
    // The three Clear buttons use C, a and e, because Wide Left and Wide Right hold l and r.
    fumble_ = new FumbleGroup(game, "Cl&ear", this);
    fumble_->setObjectName("fumble");
    finalSpot_ = new SpotGroup("Final S&pot", game.header, this);
    finalSpot_->setObjectName("finalSpot");

    auto* grid = new QGridLayout;
    grid->addLayout(Rows({{"Place&kicker", kicker_}, {"Blocked B&y:", blocker_}}), 0, 0);
    grid->addWidget(result_, 0, 1);
    grid->addWidget(fumble_, 1, 0);
    grid->addWidget(finalSpot_, 1, 1);
    LayOut(grid);

    kicker_->Load(opened_.kicker);
    blocker_->Load(opened_.blocker);
    result_->Check(static_cast<int>(opened_.result));
    fumble_->Load(opened_.fumble);
    finalSpot_->Load(opened_.finalSpot);

    // Unlike in the other two kicks, the kicker comes first, followed at once by the result.
    ChainTabOrder(*this, {kicker_, result_, blocker_, fumble_, finalSpot_});
}

FieldGoalForm FieldGoalDialog::Form() const {
    FieldGoalForm form = opened_;
    kicker_->Store(form.kicker);
    blocker_->Store(form.blocker);
    // Index 0 is Good, so that is also the result when no button is checked.
    form.result = static_cast<FieldGoalResult>(result_->Checked());
    fumble_->Store(form.fumble);
    finalSpot_->Store(form.finalSpot);
    return form;
}

bool FieldGoalDialog::Ok() {
    const FieldGoalForm form = Form();
    // Both the offense and the pending conversion are read before the core plays the kick, which
    // may change them. The conversion flag tells an extra point from a field goal in the accepted
    // entry.
    AcceptedEntry entry{opened_, form, book_.state.offense(), book_.conversionPending()};
    EntryServices services = entryServices();
    if (!FieldGoalEntryOk(book_, services, form))
        return false;
    NoteAccepted(std::move(entry));
    return true;
}

}  // namespace tally::app
