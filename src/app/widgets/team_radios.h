// The home and visitor radio buttons of the player dialogs, captioned with the
// two team names of the current game.
#pragma once

#include <QRadioButton>
#include <QString>

#include "core/model/game.h"

namespace tally::app {

// A team name shown as a caption: an '&' in it is a letter, not a mnemonic.
inline QString TeamCaption(const NameText& name) {
    return QString::fromStdString(name.str()).replace('&', "&&");
}

inline QRadioButton* MakeTeamRadio(const NameText& name, const char* objectName, QWidget* parent) {
    auto* radio = new QRadioButton(TeamCaption(name), parent);
    radio->setObjectName(objectName);
    return radio;
}

}  // namespace tally::app
