/*
 * Runs the pass entry, from the form the core opens to the one it accepts. The constructor builds
 * the widgets, loads them from opened_ and chains the Tab order; no click changes another field,
 * so the data next moves on OK. Then Form() gathers the widgets into a copy of opened_, and
 * PassEntryOk decides whether the dialog may close.
 */
#include "app/entry/pass_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/fumble_group.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/entry_teams.h"

namespace tally::app {

PassDialog::PassDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                       QWidget* parent)
    : EntryDialog(book, services, clock, parent), book_(book), opened_(OpenPassEntry(book)) {
    setObjectName("passDialog");
    setWindowTitle(ToQString(PassEntryCaption(book)));
    const Game& game = book.game();

    // The five pickers each take a different letter of Clear as their Alt key, so each button can
    // be pressed directly.
    quarterback_ = new PlayerPickerWidget("&Clear", this);
    quarterback_->setObjectName("quarterback");
    receiver_ = new PlayerPickerWidget("C&lear", this);
    receiver_->setObjectName("receiver");
    tackler_ = new PlayerPickerWidget("Cl&ear", this);
    tackler_->setObjectName("tackler");
    assist_ = new PlayerPickerWidget("Cle&ar", this);
    assist_->setObjectName("assist");
    interceptor_ = new PlayerPickerWidget("Clea&r", this);
    interceptor_->setObjectName("interceptor");
    quarterback_->SetRoster(OffenseTeam(book));
    receiver_->SetRoster(OffenseTeam(book));
    // Here the defense tackles, the reverse of the kick dialogs, where the kicking offense does.
    tackler_->SetRoster(DefenseTeam(book));
    assist_->SetRoster(DefenseTeam(book));
    interceptor_->SetRoster(DefenseTeam(book));
    yards_ = NumberEdit(this, "yardsMade");
    // Five pickers hold the five letters of Clear; the recoverer's has none.
    fumble_ = new FumbleGroup(game, "Clear", this);
    fumble_->setObjectName("fumble");
    reception_ = new SpotGroup("Rece&ption / Interception At", game.header, this);
    reception_->setObjectName("reception");
    finalSpot_ = new SpotGroup("&Final Spot", game.header, this);
    finalSpot_->setObjectName("finalSpot");

    auto* result = new QGroupBox("Result", this);
    auto* resultGrid = new QGridLayout(result);
    const char* captions[] = {"C&omplete", "Inco&mplete", "Sac&k", "I&nterception"};
    const char* names[] = {"complete", "incomplete", "sack", "interception"};
    // Captions, names and results_ run in parallel, in the order of PassRadio. The grid fills
    // downwards: index 1 (Incomplete) goes to row 1, column 0, and index 2 (Sack) to row 0, column
    // 1.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i] = new QRadioButton(captions[i], result);
        results_[i]->setObjectName(names[i]);
        resultGrid->addWidget(results_[i], static_cast<int>(i % 2), static_cast<int>(i / 2));
    }

    auto* grid = new QGridLayout;
    grid->addLayout(Rows({{"&QuarterBack", quarterback_},
                          {"Rece&iver", receiver_},
                          {"&Tackler", tackler_},
                          {"A&ssist", assist_},
                          {"Intercepted &By:", interceptor_}}),
                    0, 0);
    grid->addWidget(result, 1, 0);
    // The yards get a labelled row; the two spots follow in the same layout without one, as their
    // group titles already name them.
    auto* right = Rows({{"&Yards Made", yards_}});
    right->addRow(reception_);
    right->addRow(finalSpot_);
    grid->addLayout(right, 0, 1, 2, 1);
    grid->addWidget(fumble_, 2, 0, 1, 2);
    LayOut(grid);

    quarterback_->Load(opened_.quarterback);
    receiver_->Load(opened_.receiver);
    tackler_->Load(opened_.tackler);
    assist_->Load(opened_.assist);
    interceptor_->Load(opened_.interceptor);
    yards_->setText(ToQString(opened_.yardsMade));
    // Uses the enum value as an array index without a range check, so PassRadio and results_ must
    // stay the same length and order.
    results_[static_cast<std::size_t>(opened_.result)]->setChecked(true);
    fumble_->Load(opened_.fumble);
    reception_->Load(opened_.reception);
    finalSpot_->Load(opened_.finalSpot);

    // The order a scorer types a pass in: the receiver first.
    ChainTabOrder(*this, {receiver_, yards_, tackler_, assist_, result, interceptor_, reception_,
                          finalSpot_, fumble_, quarterback_});
}

// Takes the enum where the kick dialogs take a plain index; the same order rule applies.
QRadioButton* PassDialog::resultRadio(PassRadio result) const {
    return results_[static_cast<std::size_t>(result)];
}

PassForm PassDialog::Form() const {
    PassForm form = opened_;
    quarterback_->Store(form.quarterback);
    receiver_->Store(form.receiver);
    tackler_->Store(form.tackler);
    assist_->Store(form.assist);
    interceptor_->Store(form.interceptor);
    // Passed on as typed, with no conversion to a number here, so an empty or non-numeric text
    // reaches PassEntryOk unchanged.
    form.yardsMade = yards_->text().toStdString();
    // With no button checked the result keeps its value from opened_, where the kick dialogs would
    // fall back to index 0.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        if (results_[i]->isChecked())
            form.result = static_cast<PassRadio>(i);
    }
    fumble_->Store(form.fumble);
    reception_->Store(form.reception);
    finalSpot_->Store(form.finalSpot);
    return form;
}

bool PassDialog::Ok() {
    const PassForm form = Form();
    // Taken before PassEntryOk, which may move the ball to the other team or end the conversion.
    // An interception, for example, could otherwise be journaled under the wrong offense.
    AcceptedEntry entry{opened_, form, book_.state.offense(), book_.conversionPending()};
    EntryServices services = entryServices();
    if (!PassEntryOk(book_, services, form))
        return false;
    // Reached only after the core has accepted the play, so a refused attempt leaves no trace in
    // Accepted().
    NoteAccepted(std::move(entry));
    return true;
}

}  // namespace tally::app
