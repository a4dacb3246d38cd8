#include "app/session/qt_prompter.h"

#include <QMessageBox>

#include "app/widgets/dialog_result.h"
#include "app/widgets/front_window.h"
#include "app/widgets/list_rows.h"
#include "app/widgets/team_choosers.h"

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
    const FocusKeeper focus;
    QMessageBox box(BoxIcon(icon), ToQString(title), ToQString(text), buttons, FrontWindow(parent));
    return box.exec();
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent, TeamNames teamNames, SoundPlayer* sound)
    : parent_(parent), teamNames_(std::move(teamNames)), sound_(sound) {}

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
    const FocusKeeper focus;
    PickTeam chooser(DialogServices{*this, sound_ != nullptr ? *sound_ : silence_},
                     std::string(caption), home, visitor, IsHome(preselected),
                     FrontWindow(parent_));
    switch (chooser.exec()) {
        case result::kFirstChoice:
            return TeamChoice::kHome;
        case result::kSecondChoice:
            return TeamChoice::kVisitor;
        default:
            return TeamChoice::kCancel;
    }
}

}  // namespace tally::app
