// The scoring form's layout: its labels, digit displays, buttons and
// right-click menu, each at its place in template units (the dialog units of
// the full or the compact template), scaled to the form's size.
#pragma once

#include <QRectF>
#include <QRegion>
#include <QSize>
#include <functional>
#include <utility>
#include <vector>

#include "app/session/command.h"

class QComboBox;
class QLabel;
class QMenu;
class QWidget;

namespace tally::app {

class DigitDisplay;
class QuickEntryEdit;

// The full layout, or the compact one for screens under 600 pixels high.
enum class FormTemplate { kFull, kCompact };

// What the form shows and reads; every widget a child of the form.
struct ScoringFormWidgets {
    QLabel* quarterLabel = nullptr;
    QComboBox* playList = nullptr;
    QuickEntryEdit* quickEntry = nullptr;
    QLabel* status = nullptr;
    QLabel* journalWarning = nullptr;
    QMenu* menu = nullptr;
    // "score-home", "score-visitor", "quarter", "down", "ball-on", "to-go",
    // "time-outs-home", "time-outs-visitor".
    std::vector<std::pair<const char*, DigitDisplay*>> displays;
    std::vector<std::pair<QWidget*, QRectF>> placed;  // widgets at template positions
};

// What the form's controls do: each button by its object name ("home",
// "quarterUp", "kickOff", "quitGame", ...), the menu's commands and its export.
struct FormActions {
    std::vector<std::pair<const char*, std::function<void()>>> buttons;
    std::function<void(Command)> command;
    std::function<void()> exportPlayByPlay;
};

// Makes the form's widgets under `form`, captioned for `game` ("HOME", "VISITOR").
ScoringFormWidgets BuildScoringForm(QWidget& form, FormTemplate layout, const QString& homeName,
                                    const QString& visitorName, const FormActions& actions);

// The size the form opens at.
QSize OpeningSize(FormTemplate layout);
// Every placed widget at its place for a form of `size`.
void PlaceWidgets(const ScoringFormWidgets& widgets, FormTemplate layout, QSize size);
// The band the field chart fills (a picture of `chart` size, kept in proportion
// and centred), and the possession football beside the side with the ball.
QRectF FieldBand(FormTemplate layout, QSize size, QSizeF chart);
QRectF PossessionPlace(FormTemplate layout, QSize size, bool home);
// What the form paints itself, the band and both places of the football, in
// whole pixels: all a play changes there, the rest is its widgets' own.
QRegion FormPaintedRegion(FormTemplate layout, QSize size, QSizeF chart);

}  // namespace tally::app
