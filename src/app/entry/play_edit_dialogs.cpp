/*
 * Lets the scorer change the fields of a recorded play and choose the kind of entry to insert. The
 * edit window turns an EditPlayForm into controls with Show() and back with Form(). A new play
 * type, fumble code or possession goes through both, with the core's refill rule between them,
 * because these three decide the codes, the labels or the rosters. The two runners open their
 * windows modally for the core: one keeps the stored play with the opened and accepted forms, the
 * other reports the choice to a callback.
 */
#include "app/entry/play_edit_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/entry/entry_dialog.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "app/widgets/team_radios.h"
#include "core/model/vocabulary.h"

namespace tally::app {

namespace {

// Copies the views into strings of their own, the form in which the rows are passed to SetLines().
std::vector<std::string> Lines(std::span<const std::string_view> names) {
    return {names.begin(), names.end()};
}

// The row number is the code. No chosen row gives nullopt and not 0, since 0 is the code of the
// first row.
std::optional<std::int32_t> Chosen(const QComboBox* list) {
    if (auto row = ChosenLine(list))
        return static_cast<std::int32_t>(*row);
    return std::nullopt;
}

// The reverse of Chosen(): code 3 selects row 3, while a missing or negative code selects none.
// The sign is tested before the conversion, because -1 as an unsigned row would become a huge
// number.
void Select(QComboBox* list, const std::optional<std::int32_t>& code) {
    SelectRow(list, code && *code >= 0 ? std::optional<std::size_t>(*code) : std::nullopt);
}

}  // namespace

EditPlayWindow::EditPlayWindow(Scorebook& book, const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent, OkClick::kCore),
      book_(book),
      opened_(OpenEditPlay(book.game(), book.play)) {
    setObjectName("editPlayDialog");
    setWindowTitle("Edit Play");
    const GameHeader& teams = book.game().header;

    auto* possession = new QGroupBox("Ball &Possession", this);
    homeBall_ = MakeTeamRadio(teams.homeName, "homeBall", possession);
    visitorBall_ = MakeTeamRadio(teams.visitorName, "visitorBall", possession);
    auto* possessionRow = new QHBoxLayout(possession);
    possessionRow->addWidget(homeBall_);
    possessionRow->addWidget(visitorBall_);

    // The order fixes the indexes 0 to 4 used by the accessors, Show(), Form() and the connections
    // below. listNames runs parallel to it, so a new order here must be followed in all of them.
    const std::array<std::pair<const char*, std::span<const std::string_view>>, 5> lists = {{
        {"Play &Type", PlayTypeNames()},
        {"Score T&ype", ScoreTypeNames()},
        {"T&urnover", TurnoverNames()},
        {"First Do&wn", FirstDownNames()},
        {"Fu&mble", FumbleNames()},
    }};
    const char* listNames[] = {"playType", "scoreType", "turnover", "firstDown", "fumble"};
    auto* codes = new QGridLayout;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists_[i] = new QComboBox(this);
        lists_[i]->setObjectName(listNames[i]);
        SetLines(lists_[i], Lines(lists[i].second));
        auto* label = new QLabel(lists[i].first, this);
        label->setBuddy(lists_[i]);
        codes->addWidget(label, static_cast<int>(i), 0);
        codes->addWidget(lists_[i], static_cast<int>(i), 1);
    }
    // Its rows and its label depend on the play type, so both stay empty here until Show() fills
    // them.
    code_ = new QComboBox(this);
    code_->setObjectName("code");
    codeLabel_ = new QLabel(this);
    codeLabel_->setBuddy(code_);
    // Row 5 is the first one free after the five lists in rows 0 to 4.
    codes->addWidget(codeLabel_, 5, 0);
    codes->addWidget(code_, 5, 1);

    initialSpot_ = new SpotGroup("&Initial Spot", teams, this);
    initialSpot_->setObjectName("initialSpot");
    kickSpot_ = new SpotGroup("Kicked To", teams, this);
    kickSpot_->setObjectName("kickSpot");
    finalSpot_ = new SpotGroup("&Final Spot", teams, this);
    finalSpot_->setObjectName("finalSpot");

    // The labels, the object names and the text arrays in Show() and Form() share one order.
    // Moving an entry in just one of them would put a figure into another field.
    const char* editLabels[] = {"&Quarter",       "Initial &Down",    "Resulting Dow&n",
                                "Initial To &Go", "Resulting To G&o", "Penalty Yard&s",
                                "Time (minutes)", "Time (seconds)"};
    const char* editNames[] = {"quarter",   "downBefore",   "downAfter", "toGoBefore",
                               "toGoAfter", "penaltyYards", "minutes",   "seconds"};
    auto* numbers = new QGridLayout;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = NumberEdit(this, editNames[i], 4);
        auto* label = new QLabel(editLabels[i], this);
        label->setBuddy(edits_[i]);
        // Four rows, with a label and an edit column for each group of four. Penalty yards is
        // index 5: row 5 % 4 = 1, label in column 5 / 4 * 2 = 2, edit in column 3.
        numbers->addWidget(label, static_cast<int>(i % 4), static_cast<int>(i / 4) * 2);
        numbers->addWidget(edits_[i], static_cast<int>(i % 4), static_cast<int>(i / 4) * 2 + 1);
    }

    // Slot order of the pickers: passer, rusher, tackler, interceptor, assist, recoverer.
    const char* clears[] = {"&Clear", "C&lear", "Cl&ear", "Clea&r", "Cle&ar", "Clear"};
    const char* pickerNames[] = {"passer",      "rusher", "tackler",
                                 "interceptor", "assist", "recoverer"};
    // The first five captions use up the letters of "Clear" as shortcut keys, so the sixth has
    // none.
    for (std::size_t slot = 0; slot < pickers_.size(); ++slot) {
        pickers_[slot] = new PlayerPickerWidget(clears[slot], this);
        pickers_[slot]->setObjectName(pickerNames[slot]);
    }
    slot0Label_ = new QLabel("Quarterback", this);
    slot1Label_ = new QLabel("Rusher", this);
    auto* players = new QGridLayout;
    // The rows are shown in another order than the slots: the assist comes before the recoverer,
    // and the interceptor last. Each row carries its slot, so that label, picker and tab order
    // stay matched.
    const std::array<std::pair<QLabel*, std::size_t>, kPlayerSlots> rows = {{
        {slot0Label_, kPasserSlot},
        {slot1Label_, kRusherSlot},
        {new QLabel("Tackler", this), kTacklerSlot},
        {new QLabel("Assist", this), kAssistSlot},
        {new QLabel("Recovered By", this), kRecoverySlot},
        {new QLabel("Intercepted By", this), kInterceptorSlot},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].first->setBuddy(pickers_[rows[i].second]);
        players->addWidget(rows[i].first, static_cast<int>(i), 0);
        players->addWidget(pickers_[rows[i].second], static_cast<int>(i), 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(possession);
    left->addLayout(codes);
    left->addLayout(numbers);
    left->addStretch();
    // The players beside the codes, under the spots: the screen is wider than high.
    auto* right = new QVBoxLayout;
    right->addWidget(initialSpot_);
    right->addWidget(kickSpot_);
    right->addWidget(finalSpot_);
    right->addLayout(players);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    WithoutButtonKeys(buttons);
    layout->addLayout(buttons.row);

    // Fills the code list, labels and rosters that the code above left empty.
    Show(opened_);
    // Only the play type (0) and the fumble code (4) lead to a refill; the other lists stand
    // alone. activated answers to the user only, so the rows Show() selects do not start another
    // refill.
    for (QComboBox* list : {lists_[0], lists_[4]})
        connect(list, &QComboBox::activated, this, &EditPlayWindow::ListsChanged);
    for (QRadioButton* radio : {homeBall_, visitorBall_})
        connect(radio, &QRadioButton::clicked, this, &EditPlayWindow::ListsChanged);
    // The codes first, where most corrections are made, then the figures, the
    // spots and the players row by row.
    std::vector<QWidget*> chain(lists_.begin(), lists_.end());
    chain.push_back(code_);
    chain.push_back(possession);
    chain.insert(chain.end(), edits_.begin(), edits_.end());
    chain.insert(chain.end(), {initialSpot_, kickSpot_, finalSpot_});
    for (const auto& row : rows)
        chain.push_back(pickers_[row.second]);
    ChainTabOrder(*this, chain);
}

// Puts the whole form into the controls, both at opening and after a refill. Whatever depends on
// the play type is worked out again each time.
void EditPlayWindow::Show(const EditPlayForm& form) {
    const Game& game = book_.game();
    (form.homeBall ? homeBall_ : visitorBall_)->setChecked(true);
    const std::array<const std::optional<std::int32_t>*, 5> codes = {
        &form.playType, &form.scoreType, &form.turnoverType, &form.firstDownType, &form.fumbleType};
    for (std::size_t i = 0; i < codes.size(); ++i)
        Select(lists_[i], *codes[i]);
    // With no play type in the form, the stored play's own type decides the codes, labels and
    // rosters.
    const std::int32_t type = form.playType.value_or(book_.play.playType);
    // The rows must be replaced before the code is selected, because the same row number means
    // another code under another play type.
    SetLines(code_, Lines(EditPlayCodeNames(type)));
    Select(code_, form.code);
    codeLabel_->setText(ToQString(EditPlayCodeLabel(type)));
    const EditPlayLabels labels = EditPlayLabelsFor(type);
    // The three labels are optional; where the type supplies none, the present text stays.
    if (labels.kickSpot)
        kickSpot_->setTitle(ToQString(*labels.kickSpot));
    if (labels.slot0)
        slot0Label_->setText(ToQString(*labels.slot0));
    if (labels.slot1)
        slot1Label_->setText(ToQString(*labels.slot1));
    initialSpot_->Load(form.initialSpot);
    kickSpot_->Load(form.kickSpot);
    finalSpot_->Load(form.finalSpot);
    // Same order as edits_, and as the matching array in Form().
    const std::array<const std::string*, 8> texts = {
        &form.quarter,   &form.downBefore,   &form.downAfter, &form.toGoBefore,
        &form.toGoAfter, &form.penaltyYards, &form.minutes,   &form.seconds};
    for (std::size_t i = 0; i < texts.size(); ++i)
        edits_[i]->setText(ToQString(*texts[i]));
    // Like the play type, a missing fumble code falls back to the stored play's.
    const std::int32_t fumble = form.fumbleType.value_or(book_.play.fumbleType);
    for (std::size_t slot = 0; slot < pickers_.size(); ++slot) {
        // The side depends on slot, play type, possession and fumble code, so one picker can
        // change teams between two calls. With no side the picker gets an empty roster.
        const std::optional<Side> side = EditPlayRosterSide(slot, type, form.homeBall, fumble);
        // The cast gives both arms of the conditional the type Roster. The roster is set before
        // the pick is loaded, so that the pick meets the players of the current side.
        pickers_[slot]->SetRoster(side ? static_cast<const Roster&>(game.TeamOf(*side)) : Roster{});
        pickers_[slot]->Load(form.pickers[slot]);
    }
}

// Starts from the opened form, then overwrites each field that has a control. The figures are
// taken as typed, with no check here.
EditPlayForm EditPlayWindow::Form() const {
    EditPlayForm form = opened_;
    form.homeBall = homeBall_->isChecked();
    form.playType = Chosen(lists_[0]);
    form.scoreType = Chosen(lists_[1]);
    form.turnoverType = Chosen(lists_[2]);
    form.firstDownType = Chosen(lists_[3]);
    form.fumbleType = Chosen(lists_[4]);
    form.code = Chosen(code_);
    initialSpot_->Store(form.initialSpot);
    kickSpot_->Store(form.kickSpot);
    finalSpot_->Store(form.finalSpot);
    std::array<std::string*, 8> texts = {&form.quarter,    &form.downBefore, &form.downAfter,
                                         &form.toGoBefore, &form.toGoAfter,  &form.penaltyYards,
                                         &form.minutes,    &form.seconds};
    for (std::size_t i = 0; i < texts.size(); ++i)
        *texts[i] = edits_[i]->text().toStdString();
    for (std::size_t slot = 0; slot < pickers_.size(); ++slot)
        pickers_[slot]->Store(form.pickers[slot]);
    return form;
}

// A new play type, fumble code or possession refills the code list (the
// stored code chosen) and the player lists, by the core's rule.
void EditPlayWindow::ListsChanged() {
    // Reading the controls first carries the scorer's other unsaved changes through the refill;
    // showing a form built from the book would lose them.
    EditPlayForm form = Form();
    RefillEditPlayLists(form, book_.game(), book_.play);
    Show(form);
}

bool EditPlayWindow::Ok() {
    // Stored on each press of OK, even one the core refuses, so AcceptedForm() is meaningful only
    // after exec() has returned kOk.
    form_ = Form();
    return EditPlayOk(book_, prompter(), sound(), form_);
}

bool EditPlayRunner::Run(Scorebook& book) {
    // A copy taken before the window opens, because its OK is given the book and can change the
    // play in it.
    const Play stored = book.play;
    EditPlayWindow dialog(book, services_, parent_);
    // Any other result leaves last_ untouched, so Last() goes on giving the previous accepted
    // edit; the return value tells whether there is a new one.
    if (dialog.exec() != result::kOk)
        return false;
    // The forms are copied out here because the window is destroyed when this function returns.
    last_ = Edit{stored, dialog.Opened(), dialog.AcceptedForm()};
    return true;
}

// ------------------------------------------------------------------ Insert Play

namespace {

// Ties a choice to the caption and object name of its radio button.
struct InsertRadio {
    InsertChoice choice;
    const char* caption;
    const char* name;
};

// The order is the order on screen, and entry i belongs to radios_[i]. A further choice needs both
// this array and radios_ to grow, as the loops run over this size and index the other.
constexpr std::array<InsertRadio, 10> kInsertChoices = {{
    {InsertChoice::kKickOff, "&Kick Off", "kickOff"},
    {InsertChoice::kPunt, "&Punt", "punt"},
    {InsertChoice::kFieldGoal, "&Field Goal", "fieldGoal"},
    {InsertChoice::kExtraPoint, "&Extra Point", "extraPoint"},
    {InsertChoice::kRush, "&Rush", "rush"},
    {InsertChoice::kPass, "P&ass", "pass"},
    {InsertChoice::kOffensivePenalty, "Offensive Pe&nalty", "offensivePenalty"},  // Punt has P
    {InsertChoice::kDefensivePenalty, "&Defensive Penalty", "defensivePenalty"},
    {InsertChoice::kHomeTimeOut, "&Home Time Out", "homeTimeOut"},
    {InsertChoice::kVisitorTimeOut, "&Visitor Time Out", "visitorTimeOut"},
}};

}  // namespace

InsertPlayWindow::InsertPlayWindow(const DialogServices& services, QWidget* parent)
    : KitDialog(services, parent) {
    setObjectName("insertPlayDialog");
    setWindowTitle("Insert Play");
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kInsertChoices.size(); ++i) {
        // Buttons with the same parent exclude each other in Qt, so at most one is ticked; none is
        // at first.
        radios_[i] = new QRadioButton(kInsertChoices[i].caption, this);
        radios_[i]->setObjectName(kInsertChoices[i].name);
        layout->addWidget(radios_[i]);
    }
    layout->addLayout(AddDialogButtons(*this, Qt::Horizontal).row);
}

// Gives null for a choice that has no button, such as kNothing.
QRadioButton* InsertPlayWindow::choice(InsertChoice choice) const {
    for (std::size_t i = 0; i < kInsertChoices.size(); ++i) {
        if (kInsertChoices[i].choice == choice)
            return radios_[i];
    }
    return nullptr;
}

// With nothing ticked the answer is kNothing, which differs from the empty optional that Choose()
// returns when the window is cancelled.
InsertChoice InsertPlayWindow::Chosen() const {
    for (std::size_t i = 0; i < kInsertChoices.size(); ++i) {
        if (radios_[i]->isChecked())
            return kInsertChoices[i].choice;
    }
    return InsertChoice::kNothing;
}

std::optional<InsertChoice> InsertPlayRunner::Choose() {
    InsertPlayWindow dialog(services_, parent_);
    std::optional<InsertChoice> choice;
    if (dialog.exec() == result::kOk)
        choice = dialog.Chosen();
    // Told in both cases, with an empty optional after Cancel. The test is needed because calling
    // an empty std::function throws.
    if (chosen_)
        chosen_(choice);
    return choice;
}

}  // namespace tally::app
