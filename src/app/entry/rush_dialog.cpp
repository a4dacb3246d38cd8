/*
 * Takes the entry of a run: passer, runner, tacklers, yards, kind of run, fumble and final spot.
 * The constructor opens a RushForm from the book, builds the controls, gives the pickers their
 * rosters and loads the form into them. No control here changes another; the values are read when
 * OK calls Form(), which lays them over a copy of the opened form. The core then accepts or
 * refuses the form, and an accepted one is noted together with the form as opened.
 */
#include "app/entry/rush_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/widgets/fumble_group.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/entry_teams.h"

namespace tally::app {

RushDialog::RushDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                       QWidget* parent)
    : EntryDialog(book, services, clock, parent), book_(book), opened_(OpenRushEntry(book)) {
    setObjectName("rushDialog");
    setWindowTitle(ToQString(RushEntryCaption(book)));
    const Game& game = book.game();

    quarterback_ = new PlayerPickerWidget("&Clear", this);
    quarterback_->setObjectName("quarterback");
    rusher_ = new PlayerPickerWidget("C&lear", this);
    rusher_->setObjectName("rusher");
    tackler_ = new PlayerPickerWidget("Cl&ear", this);
    tackler_->setObjectName("tackler");
    assist_ = new PlayerPickerWidget("Cle&ar", this);
    assist_->setObjectName("assist");
    // The passer and runner come from the offense, the tackler and assist from the defense. The
    // rosters are set before the opened picks are loaded below.
    quarterback_->SetRoster(OffenseTeam(book));
    rusher_->SetRoster(OffenseTeam(book));
    tackler_->SetRoster(DefenseTeam(book));
    assist_->SetRoster(DefenseTeam(book));
    yards_ = NumberEdit(this, "yardsMade");
    description_ = new QComboBox(this);
    description_->setObjectName("rushDescription");
    // The two calls supply the two ends of one range, so RushDescriptionItems() has to refer to
    // the same storage each time.
    std::vector<std::string> items(RushDescriptionItems().begin(), RushDescriptionItems().end());
    SetLines(description_, items);
    fumble_ = new FumbleGroup(game, "Clea&r", this);
    fumble_->setObjectName("fumble");
    finalSpot_ = new SpotGroup("Final &Spot", game.header, this);
    finalSpot_->setObjectName("finalSpot");

    auto* grid = new QGridLayout;
    grid->addLayout(Rows({{"&QuarterBack", quarterback_},
                          {"R&usher", rusher_},
                          {"&Tackler", tackler_},
                          {"Ass&ist", assist_}}),
                    0, 0);
    auto* right = Rows({{"&Yards Made", yards_}, {"Rush &Description", description_}});
    right->addRow(finalSpot_);
    grid->addLayout(right, 0, 1);
    grid->addWidget(fumble_, 1, 0, 1, 2);
    LayOut(grid);

    quarterback_->Load(opened_.quarterback);
    rusher_->Load(opened_.rusher);
    tackler_->Load(opened_.tackler);
    assist_->Load(opened_.assist);
    yards_->setText(ToQString(opened_.yardsMade));
    // The row number is the rush type, and Form() stores it back from currentIndex(), so the rows
    // must keep the core's order.
    SelectRow(description_, static_cast<std::size_t>(opened_.rushType));
    fumble_->Load(opened_.fumble);
    finalSpot_->Load(opened_.finalSpot);

    // The order a scorer types a run in: the runner first.
    ChainTabOrder(*this, {rusher_, yards_, tackler_, assist_, description_, finalSpot_, fumble_,
                          quarterback_});
}

RushForm RushDialog::Form() const {
    RushForm form = opened_;
    quarterback_->Store(form.quarterback);
    rusher_->Store(form.rusher);
    tackler_->Store(form.tackler);
    assist_->Store(form.assist);
    form.yardsMade = yards_->text().toStdString();
    form.rushType = description_->currentIndex();
    fumble_->Store(form.fumble);
    finalSpot_->Store(form.finalSpot);
    return form;
}

bool RushDialog::Ok() {
    const RushForm form = Form();
    // The offense and the pending conversion are read before RushEntryOk(), which is given the
    // book and could change both.
    AcceptedEntry entry{opened_, form, book_.state.offense(), book_.conversionPending()};
    EntryServices services = entryServices();
    if (!RushEntryOk(book_, services, form))
        return false;
    // Reached only when the core has accepted the form, so a refused run is not noted.
    NoteAccepted(std::move(entry));
    return true;
}

}  // namespace tally::app
