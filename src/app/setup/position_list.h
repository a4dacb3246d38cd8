// The position drop-down list of the player dialogs: the 26 position names in
// code order, so that a line's index is the stored code.
#pragma once

#include <QComboBox>

#include "core/model/vocabulary.h"

namespace tally::app {

inline QComboBox* MakePositionList(QWidget* parent, const char* objectName) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    for (std::string_view name : PositionNames()) {
        list->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    list->setMaxVisibleItems(static_cast<int>(PositionNames().size()));
    return list;
}

}  // namespace tally::app
