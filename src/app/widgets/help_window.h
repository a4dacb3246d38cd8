// The help window: the program's HTML help pages in a browser of their own.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tally::app {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // A page of the help, e.g. "contents.html" or "teams_and_rosters.html".
    void ShowPage(const QString& page);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

// Opens the help at its contents in a window over `from`'s window (so that it is
// usable while that window runs a modal dialog), reusing one already open there.
HelpWindow* OpenHelpContents(QWidget* from);

}  // namespace tally::app
