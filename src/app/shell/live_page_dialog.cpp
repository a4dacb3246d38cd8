#include "app/shell/live_page_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "app/widgets/dialog_buttons.h"

namespace tally::app {

LivePageDialog::LivePageDialog(AppSession& session, QWidget* parent)
    : KitDialog(session.services(), parent), session_(session), file_(session.livePage().path()) {
    setWindowTitle("Live Page");
    const LiveServing& serving = session.settings().serving;

    auto* fileBox = new QGroupBox("Page File", this);
    fileLabel_ = new QLabel(fileBox);
    fileLabel_->setObjectName("file");
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* choose = MakeButton(fileBox, "Choose &File...", "chooseFile");
    QPushButton* stop = MakeButton(fileBox, "S&top Writing", "stopWriting");
    connect(choose, &QPushButton::clicked, this, [this] {
        Click();
        const QString path =
            AskSaveFile(this, "HTML Files (*.html *.htm)", "html", &session_.places());
        if (!path.isEmpty()) {
            file_ = path.toStdString();
            ShowFile();
        }
    });
    connect(stop, &QPushButton::clicked, this, [this] {
        Click();
        file_.reset();
        ShowFile();
    });
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(choose);
    fileButtons->addWidget(stop);
    fileButtons->addStretch();
    auto* fileLayout = new QVBoxLayout(fileBox);
    fileLayout->addWidget(fileLabel_);
    fileLayout->addLayout(fileButtons);

    auto* serverBox = new QGroupBox("Web Server", this);
    serve_ = new QCheckBox("&Serve the game on this computer", serverBox);
    serve_->setObjectName("serve");
    serve_->setChecked(serving.on);
    network_ = new QCheckBox("Open to the local &network (phones, other computers)", serverBox);
    network_->setObjectName("network");
    network_->setChecked(serving.network);
    port_ = new QSpinBox(serverBox);
    port_->setObjectName("port");
    port_->setRange(1, 65535);
    port_->setValue(serving.port);
    address_ = new QLabel(serverBox);
    address_->setObjectName("address");
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* portRow = new QHBoxLayout;
    auto* portLabel = new QLabel("&Port", serverBox);
    portLabel->setBuddy(port_);
    portRow->addWidget(portLabel);
    portRow->addWidget(port_);
    portRow->addStretch();
    auto* serverLayout = new QVBoxLayout(serverBox);
    serverLayout->addWidget(serve_);
    serverLayout->addWidget(network_);
    serverLayout->addLayout(portRow);
    serverLayout->addWidget(address_);

    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileBox);
    layout->addWidget(serverBox);
    layout->addLayout(buttons.row);
    ShowFile();
    ShowAddress();
}

void LivePageDialog::ShowFile() {
    fileLabel_->setText(file_ ? QString::fromStdString(*file_)
                              : QString("No page file is written."));
}

void LivePageDialog::ShowAddress() {
    const LiveService& server = session_.liveServer();
    address_->setText(server.listening() ? "Served at " + QString::fromStdString(server.Address())
                                         : QString("Not served."));
}

bool LivePageDialog::Ok() {
    if (file_ != session_.livePage().path()) {
        session_.livePage().Choose(file_);
    }
    const LiveService& server = session_.liveServer();
    const std::string before = server.listening() ? server.Address() : std::string();
    LiveServing& serving = session_.settings().serving;
    serving = {.on = serve_->isChecked(), .network = network_->isChecked(), .port = port_->value()};
    if (const auto failure = session_.ApplyServing()) {
        prompter().ShowMessage(*failure, "Live Page", MessageIcon::kWarning);
        ShowAddress();
        return false;
    }
    // The scorer needs the address for the phone or the other computer.
    if (server.listening() && server.Address() != before) {
        prompter().ShowMessage("The game is served at " + server.Address(), "Live Page",
                               MessageIcon::kInformation);
    }
    return true;
}

}  // namespace tally::app
