#include "app/shell/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/app_texts.h"

namespace tally::app {

namespace {

QLabel* Football(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(":/art/football.png"));
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString("Tallyfold %1").arg(kVersionText));

    auto* title = new QLabel("Brenmoor Software's Football Tallyfold", this);
    title->setObjectName("title");
    title->setFrameStyle(QFrame::Box | QFrame::Sunken);
    title->setAlignment(Qt::AlignCenter);
    title->setMargin(8);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);

    auto* version = new QLabel(QString("Version %1").arg(kVersionText), this);
    version->setObjectName("version");
    version->setAlignment(Qt::AlignCenter);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Football(this));
    middle->addWidget(version, 1);
    middle->addWidget(Football(this));

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(middle);
    layout->addLayout(buttons);
}

}  // namespace tally::app
