#include "app/shell/league_options_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "core/settings/league_options_form.h"

namespace tally::app {

namespace {

QComboBox* ListOf(const std::vector<std::string>& lines, int value, const char* name,
                  QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    SetLines(box, lines);
    box->setCurrentIndex(PreselectedLine(lines, value));
    return box;
}

std::string ChosenText(const QComboBox* box) {
    return box->currentIndex() < 0 ? std::string() : box->currentText().toStdString();
}

}  // namespace

LeagueOptionsDialog::LeagueOptionsDialog(LeagueOptions& options, const DialogServices& services,
                                         QWidget* parent)
    : KitDialog(services, parent), options_(options) {
    setWindowTitle("League Options");
    const LeagueOptionLists lists = MakeLeagueOptionLists(options.halfLength());
    timeOuts_ = ListOf(lists.timeOuts, options.timeOutsPerHalf, "timeOuts", this);
    minutes_ = ListOf(lists.minutes, options.minutesPerQuarter, "minutes", this);
    kickOff_ = ListOf(lists.kickOff, options.kickOffFrom, "kickOff", this);
    safetyKick_ = ListOf(lists.safetyKick, options.safetyKickFrom, "safetyKick", this);
    touchBack_ = ListOf(lists.touchBack, options.kickOffTouchBackTo, "touchBack", this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Time Outs Per Half", this), 0, 0);
    grid->addWidget(timeOuts_, 0, 1);
    grid->addWidget(new QLabel("Minutes Per Quarter", this), 1, 0);
    grid->addWidget(minutes_, 1, 1);
    grid->addWidget(new QLabel("Kick Off From", this), 2, 0);
    grid->addWidget(kickOff_, 2, 1);
    grid->addWidget(new QLabel("Yard Line", this), 2, 2);
    grid->addWidget(new QLabel("After Safety, Kick From", this), 3, 0);
    grid->addWidget(safetyKick_, 3, 1);
    grid->addWidget(new QLabel("Yard Line", this), 3, 2);
    grid->addWidget(new QLabel("Kick Off Touch Back To", this), 4, 0);
    grid->addWidget(touchBack_, 4, 1);
    grid->addWidget(new QLabel("Yard Line", this), 4, 2);

    auto* field = new QGroupBox("Field Type", this);
    outdoor_ = new QRadioButton("100 yard", field);
    outdoor_->setObjectName("outdoorField");
    indoor_ = new QRadioButton("50 Yard (Indoor/Arena)", field);
    indoor_->setObjectName("indoorField");
    (options.indoorField ? indoor_ : outdoor_)->setChecked(true);
    auto* fieldLayout = new QVBoxLayout(field);
    fieldLayout->addWidget(outdoor_);
    fieldLayout->addWidget(indoor_);

    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(field);
    layout->addLayout(buttons.row);
}

bool LeagueOptionsDialog::Ok() {
    LeagueOptionsForm form;
    form.timeOuts = ChosenText(timeOuts_);
    form.minutes = ChosenText(minutes_);
    form.kickOff = ChosenText(kickOff_);
    form.safetyKick = ChosenText(safetyKick_);
    form.touchBack = ChosenText(touchBack_);
    form.indoorField = !outdoor_->isChecked();
    ApplyLeagueOptionsForm(form, options_);
    return true;
}

}  // namespace tally::app
