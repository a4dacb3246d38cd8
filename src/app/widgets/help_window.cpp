#include "app/widgets/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/widgets/app_texts.h"

namespace tally::app {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("helpWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(QString("%1 Help - %2").arg(kMainWindowCaption, browser_->documentTitle()));
    });

    auto* contents = new QPushButton("&Contents", this);
    auto* back = new QPushButton("&Back", this);
    auto* forward = new QPushButton("&Forward", this);
    auto* close = new QPushButton("C&lose", this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage("contents.html"); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 520);
}

void HelpWindow::ShowPage(const QString& page) {
    browser_->setSource(QUrl("qrc:/help/" + page));
}

HelpWindow* OpenHelpContents(QWidget* from) {
    QWidget* owner = from != nullptr ? from->window() : nullptr;
    HelpWindow* help = owner != nullptr
                           ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
    if (help == nullptr) {
        help = new HelpWindow(owner);
    }
    help->ShowPage("contents.html");
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

}  // namespace tally::app
