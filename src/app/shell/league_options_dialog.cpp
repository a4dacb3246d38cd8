#include "app/shell/league_options_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"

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

void ChooseText(QComboBox* box, const std::string& text) {
    box->setCurrentIndex(box->findText(QString::fromStdString(text)));
}

}  // namespace

LeagueOptionsDialog::LeagueOptionsDialog(LeagueOptions& options, const DialogServices& services,
                                         QWidget* parent)
    : KitDialog(services, parent), options_(options), firstDownFouls_(options.firstDownFouls) {
    setWindowTitle("League Options");
    const LeagueOptionLists lists = MakeLeagueOptionLists(options.halfLength());
    const LeagueOptionsForm opened = OpenLeagueOptionsForm(options);
    rules_ = new QComboBox(this);
    rules_->setObjectName("rules");
    SetLines(rules_, lists.ruleSets);
    ChooseText(rules_, opened.ruleSet);
    tryFrom_ = ListOf(lists.tryFrom, options.tryFrom, "tryFrom", this);
    overtime_ = new QComboBox(this);
    overtime_->setObjectName("overtime");
    SetLines(overtime_, lists.overtime);
    ChooseText(overtime_, opened.overtime);
    overtimeFrom_ = ListOf(lists.overtimeFrom, options.overtimeFrom, "overtimeFrom", this);
    timeOuts_ = ListOf(lists.timeOuts, options.timeOutsPerHalf, "timeOuts", this);
    minutes_ = ListOf(lists.minutes, options.minutesPerQuarter, "minutes", this);
    kickOff_ = ListOf(lists.kickOff, options.kickOffFrom, "kickOff", this);
    safetyKick_ = ListOf(lists.safetyKick, options.safetyKickFrom, "safetyKick", this);
    touchBack_ = ListOf(lists.touchBack, options.kickOffTouchBackTo, "touchBack", this);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const char* label, QComboBox* box, const char* unit) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        if (unit != nullptr) {
            grid->addWidget(new QLabel(unit, this), row, 2);
        }
        ++row;
    };
    addRow("Rules", rules_, nullptr);
    addRow("Time Outs Per Half", timeOuts_, nullptr);
    addRow("Minutes Per Quarter", minutes_, nullptr);
    addRow("Kick Off From", kickOff_, "Yard Line");
    addRow("After Safety, Kick From", safetyKick_, "Yard Line");
    addRow("Kick Off Touch Back To", touchBack_, "Yard Line");
    addRow("Try From", tryFrom_, "Yard Line");
    addRow("Overtime Starts", overtime_, nullptr);
    addRow("Overtime Ball On", overtimeFrom_, "Yard Line");
    connect(rules_, &QComboBox::activated, this, &LeagueOptionsDialog::ChooseRules);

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

LeagueOptionsForm LeagueOptionsDialog::Form() const {
    LeagueOptionsForm form;
    form.timeOuts = ChosenText(timeOuts_);
    form.minutes = ChosenText(minutes_);
    form.kickOff = ChosenText(kickOff_);
    form.safetyKick = ChosenText(safetyKick_);
    form.touchBack = ChosenText(touchBack_);
    form.indoorField = !outdoor_->isChecked();
    form.ruleSet = ChosenText(rules_);
    form.tryFrom = ChosenText(tryFrom_);
    form.overtime = ChosenText(overtime_);
    form.overtimeFrom = ChosenText(overtimeFrom_);
    form.firstDownFouls = firstDownFouls_;
    return form;
}

void LeagueOptionsDialog::Show(const LeagueOptionsForm& form) {
    ChooseText(kickOff_, form.kickOff);
    ChooseText(touchBack_, form.touchBack);
    ChooseText(tryFrom_, form.tryFrom);
    ChooseText(overtime_, form.overtime);
    ChooseText(overtimeFrom_, form.overtimeFrom);
    firstDownFouls_ = form.firstDownFouls;
}

// A rule set chosen fills the lines it sets; the scorer may change each after.
void LeagueOptionsDialog::ChooseRules(int row) {
    if (row < 0 || row >= static_cast<int>(std::size(kRuleSets))) {
        return;
    }
    LeagueOptionsForm form = Form();
    ChooseRuleSet(form, kRuleSets[row], options_.halfLength());
    Show(form);
}

bool LeagueOptionsDialog::Ok() {
    ApplyLeagueOptionsForm(Form(), options_);
    return true;
}

}  // namespace tally::app
