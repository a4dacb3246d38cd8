/*
 * Runs the entry of an offensive or a defensive penalty, one class serving both through kind_. The
 * constructor opens a form from the book, builds the controls, shows the form and then connects
 * the signals. Form() reads the controls back over a copy of the opened form, and each proposal
 * goes from form through a core rule to the controls. followsYards_ says whether the down and
 * distance may still be overwritten, answeredBeforeSeries_ whether the tick counts as the scorer's
 * answer. Ok() gives the form to the core and notes the entry once that succeeds.
 */
#include "app/entry/penalty_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/entry_teams.h"

namespace tally::app {

namespace {

// Runs in the constructor's initializer list, before the controls exist, so it works from its
// arguments alone.
PenaltyForm OpenPenalty(PenaltyDialog::Kind kind, Scorebook& book) {
    if (kind == PenaltyDialog::Kind::kOffensive)
        return OpenOffensivePenaltyEntry(book);
    return OpenDefensivePenaltyEntry(book);
}

}  // namespace

PenaltyDialog::PenaltyDialog(Kind kind, Scorebook& book, const DialogServices& services,
                             ClockRecorder& clock, QWidget* parent)
    : EntryDialog(book, services, clock, parent),
      kind_(kind),
      book_(book),
      opened_(OpenPenalty(kind, book)) {
    const bool offensive = kind == Kind::kOffensive;
    setObjectName(offensive ? "offensivePenaltyDialog" : "defensivePenaltyDialog");
    setWindowTitle(ToQString(offensive ? OffensivePenaltyEntryCaption(book)
                                       : DefensivePenaltyEntryCaption(book)));
    penalty_ = new QComboBox(this);
    penalty_->setObjectName("penalty");
    const auto names = offensive ? OffensivePenaltyItems() : DefensivePenaltyItems();
    // The row number is the penalty code: Show() selects the row by form.penalty and Form() stores
    // currentIndex(), so the rows must keep the core's order.
    SetLines(penalty_, std::vector<std::string>(names.begin(), names.end()));
    // The penalty entries name the player without a Clear control.
    penaltyOn_ = new PlayerPickerWidget("&Clear", this);
    penaltyOn_->setObjectName("penaltyOn");
    penaltyOn_->clearBox()->hide();
    // The pick comes from the team that fouled, the offense for an offensive penalty and the
    // defense otherwise.
    penaltyOn_->SetRoster(offensive ? OffenseTeam(book) : DefenseTeam(book));
    yards_ = NumberEdit(this, "yards");
    down_ = NumberEdit(this, "resultingDown");
    toGo_ = NumberEdit(this, "resultingToGo");
    finalSpot_ = new SpotGroup("&Final Spot", book.game().header, this);
    finalSpot_->setObjectName("finalSpot");
    beforeSeries_ = new QCheckBox("Foul &before the series began", this);
    beforeSeries_->setObjectName("beforeSeries");

    auto* grid = new QGridLayout;
    grid->addLayout(Rows({{"&Penalty", penalty_}, {"Penalty &On", penaltyOn_}}), 0, 0);
    grid->addLayout(Rows({{"&Yards Penalized", yards_},
                          {"Resulting &Down", down_},
                          {"Resulting &To Go", toGo_}}),
                    0, 1);
    grid->addWidget(beforeSeries_, 1, 0, Qt::AlignTop);
    grid->addWidget(finalSpot_, 1, 1);
    LayOut(grid);

    // ProposeFromYards() reads the controls through Form(), so they must be filled first.
    Show(opened_);
    ProposeFromYards();
    // activated, textEdited and clicked come from the user's own actions, so the setText() and
    // setChecked() calls in the handlers do not set them off again.
    connect(penalty_, &QComboBox::activated, this, &PenaltyDialog::Choose);
    // Where the ball is put decides the distance, until the scorer types it.
    connect(yards_, &QLineEdit::textEdited, this, &PenaltyDialog::ProposeFromYards);
    connect(finalSpot_->yardLineEdit(), &QLineEdit::textEdited, this,
            &PenaltyDialog::ProposeFromYards);
    for (QRadioButton* side : {finalSpot_->homeRadio(), finalSpot_->visitorRadio()})
        connect(side, &QRadioButton::clicked, this, &PenaltyDialog::ProposeFromYards);
    // Typing either figure holds both: after To Go is typed, a change of the yards leaves
    // Resulting Down alone too.
    for (QLineEdit* typed : {down_, toGo_})
        connect(typed, &QLineEdit::textEdited, this, [this] { followsYards_ = false; });
    // The scorer's answer stands from then on and proposes the down afresh.
    connect(beforeSeries_, &QCheckBox::clicked, this, [this](bool checked) {
        beforeSeries_->setChecked(checked);
        // Must be set before the proposal below, because Form() copies the box into
        // form.beforeSeries only when this flag is true.
        answeredBeforeSeries_ = true;
        followsYards_ = true;
        ProposeFromYards();
    });

    ChainTabOrder(*this, {penalty_, penaltyOn_, yards_, down_, toGo_, finalSpot_, beforeSeries_});
}

// Fills every control except the "before the series" box, which ProposeFromYards() ticks or
// clears; both callers therefore call that next.
void PenaltyDialog::Show(const PenaltyForm& form) {
    SelectRow(penalty_, static_cast<std::size_t>(form.penalty));
    penaltyOn_->Load(form.penaltyOn);
    yards_->setText(ToQString(form.yards));
    down_->setText(ToQString(form.resultingDown));
    toGo_->setText(ToQString(form.resultingToGo));
    finalSpot_->Load(form.finalSpot);
}

// Starts from the opened form, so whatever has no control here keeps the value it was opened with.
PenaltyForm PenaltyDialog::Form() const {
    PenaltyForm form = opened_;
    form.penalty = penalty_->currentIndex();
    penaltyOn_->Store(form.penaltyOn);
    form.yards = yards_->text().toStdString();
    form.resultingDown = down_->text().toStdString();
    form.resultingToGo = toGo_->text().toStdString();
    finalSpot_->Store(form.finalSpot);
    // Until the scorer clicks the box, its tick is only a proposal, and form.beforeSeries keeps
    // the opened value.
    if (answeredBeforeSeries_)
        form.beforeSeries = beforeSeries_->isChecked();
    form.distanceFollowsYards = followsYards_;
    return form;
}

bool PenaltyDialog::Offensive() const {
    return kind_ == Kind::kOffensive;
}

// The down and distance the yards enforced give, and whether the foul is
// proposed as one before the series began, while the scorer has typed neither.
void PenaltyDialog::ProposeFromYards() {
    PenaltyForm form = Form();
    // Comes before the early return, so the tick is proposed anew even when the down or distance
    // has been typed.
    beforeSeries_->setChecked(FoulBeforeSeries(form, Offensive()));
    if (!followsYards_)
        return;
    if (Offensive()) {
        OffensivePenaltyForm offensive{form};
        ProposeEnforcedOffensiveResult(offensive, book_.play, book_.state, book_.options());
        form = offensive;
    } else {
        DefensivePenaltyForm defensive{form};
        ProposeEnforcedDefensiveResult(defensive, book_.play, book_.state, book_.options());
        form = defensive;
    }
    // Only these two results go back to the controls; the yards and the spot stay as the scorer
    // left them.
    down_->setText(ToQString(form.resultingDown));
    toGo_->setText(ToQString(form.resultingToGo));
}

// The list proposes the foul's yards and the down and distance they give.
void PenaltyDialog::Choose(int code) {
    if (kind_ == Kind::kOffensive) {
        OffensivePenaltyForm form{Form()};
        ChooseOffensivePenalty(form, book_.play, code);
        Show(form);
    } else {
        DefensivePenaltyForm form{Form()};
        ChooseDefensivePenalty(form, book_.play, code, prompter());
        Show(form);
    }
    // A foul chosen afresh is proposed afresh, whatever was typed before.
    followsYards_ = true;
    // Comes after Show() to read the yards the list has just proposed, and after followsYards_ is
    // set, without which it would return before writing the down and distance.
    ProposeFromYards();
}

bool PenaltyDialog::Ok() {
    EntryServices services = entryServices();
    if (kind_ == Kind::kOffensive) {
        const OffensivePenaltyForm form{Form()};
        // Built before the core is called, since that call gets the book itself and could change
        // which side has the ball. It is noted only on success, so a refused entry leaves no
        // record.
        AcceptedEntry entry{OffensivePenaltyForm{opened_}, form, book_.state.offense(), false};
        if (!OffensivePenaltyEntryOk(book_, services, form))
            return false;
        NoteAccepted(std::move(entry));
    } else {
        const DefensivePenaltyForm form{Form()};
        AcceptedEntry entry{DefensivePenaltyForm{opened_}, form, book_.state.offense(), false};
        if (!DefensivePenaltyEntryOk(book_, services, form))
            return false;
        NoteAccepted(std::move(entry));
    }
    return true;
}

}  // namespace tally::app
