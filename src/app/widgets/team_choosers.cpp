#include "app/widgets/team_choosers.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"

namespace tally::app {

namespace {

constexpr const char* kChooseATeam = "Choose A Team";

// A team name as a radio caption: an '&' in it is a letter, not a mnemonic.
QString NameCaption(const std::string& name) {
    return ToQString(name).replace('&', "&&");
}

QRadioButton* AddRadio(QVBoxLayout* layout, const QString& caption, const char* objectName) {
    auto* radio = new QRadioButton(caption);
    radio->setObjectName(objectName);
    layout->addWidget(radio);
    return radio;
}

}  // namespace

ChooserDialog::ChooserDialog(const DialogServices& services, QWidget* parent, const QString& title,
                             const QString& question, const std::string& first,
                             const std::string& second, bool withBoth)
    : KitDialog(services, parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(question);
    label->setObjectName("question");
    layout->addWidget(label);
    first_ = AddRadio(layout, NameCaption(first), "first");
    second_ = AddRadio(layout, NameCaption(second), "second");
    if (withBoth) {
        both_ = AddRadio(layout, "&Both", "both");
    }
    layout->addLayout(AddDialogButtons(*this, Qt::Horizontal).row);
    // The whole title beside the title bar's icon and buttons ("Choose A
    // Team", not "Choos... Team"): the chooser is otherwise narrower than it.
    setMinimumWidth(fontMetrics().horizontalAdvance(title) + kTitleBarRoom);
}

int ChooserDialog::Choice() const {
    if (first_->isChecked()) {
        return result::kFirstChoice;
    }
    if (second_->isChecked() || both_ == nullptr) {
        return result::kSecondChoice;
    }
    return result::kBoth;
}

void ChooserDialog::Preset(int choice) {
    if (choice == result::kFirstChoice) {
        first_->setChecked(true);
    } else if (choice == result::kSecondChoice || both_ == nullptr) {
        second_->setChecked(true);
    } else {
        both_->setChecked(true);
    }
}

void ChooserDialog::accept() {
    Click();
    done(Choice());
}

PickTeam::PickTeam(const DialogServices& services, const std::string& question,
                   const std::string& homeName, const std::string& visitorName, bool presetHome,
                   QWidget* parent)
    : ChooserDialog(services, parent, kChooseATeam, ToQString(question), homeName, visitorName,
                    false) {
    Preset(presetHome ? result::kFirstChoice : result::kSecondChoice);
}

PickTeam2::PickTeam2(const DialogServices& services, const std::string& question,
                     const std::string& homeName, const std::string& visitorName, int preset,
                     QWidget* parent)
    : ChooserDialog(services, parent, kChooseATeam, ToQString(question), homeName, visitorName,
                    true) {
    Preset(preset);
}

PickOne::PickOne(const DialogServices& services, const std::string& question,
                 const std::string& first, const std::string& second, int preset, QWidget* parent)
    : ChooserDialog(services, parent, ToQString(question), ToQString(question), first, second,
                    false) {
    Preset(preset == result::kFirstChoice ? result::kFirstChoice : result::kSecondChoice);
}

}  // namespace tally::app
