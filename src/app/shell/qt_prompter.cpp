#include "app/shell/qt_prompter.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/widgets/list_rows.h"

namespace tally::app {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kNone:
            return QMessageBox::NoIcon;
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int Run(QWidget* parent, std::string_view text, std::string_view title, MessageIcon icon,
        QMessageBox::StandardButtons buttons) {
    QMessageBox box(BoxIcon(icon), ToQString(title), ToQString(text), buttons, parent);
    return box.exec();
}

// A team name as a button caption: an '&' in it is a letter.
QString NameCaption(const std::string& name) {
    return ToQString(name).replace('&', "&&");
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent, TeamNames teamNames)
    : parent_(parent), teamNames_(std::move(teamNames)) {}

void QtPrompter::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    Run(parent_, text, title, icon, QMessageBox::Ok);
}

bool QtPrompter::AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) {
    return Run(parent_, text, title, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer QtPrompter::AskYesNoCancel(std::string_view text, std::string_view title, MessageIcon icon) {
    switch (
        Run(parent_, text, title, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::kYes;
        case QMessageBox::No:
            return Answer::kNo;
        default:
            return Answer::kCancel;
    }
}

TeamChoice QtPrompter::ChooseTeam(std::string_view caption, Side preselected) {
    const auto [home, visitor] =
        teamNames_ ? teamNames_() : std::pair<std::string, std::string>{"Home", "Visitor"};
    QMessageBox box(QMessageBox::NoIcon, "Choose A Team", ToQString(caption), QMessageBox::Cancel,
                    parent_);
    QPushButton* homeButton = box.addButton(NameCaption(home), QMessageBox::AcceptRole);
    homeButton->setObjectName("home");
    QPushButton* visitorButton = box.addButton(NameCaption(visitor), QMessageBox::AcceptRole);
    visitorButton->setObjectName("visitor");
    box.setDefaultButton(IsHome(preselected) ? homeButton : visitorButton);
    box.exec();
    if (box.clickedButton() == homeButton) {
        return TeamChoice::kHome;
    }
    if (box.clickedButton() == visitorButton) {
        return TeamChoice::kVisitor;
    }
    return TeamChoice::kCancel;
}

}  // namespace tally::app
