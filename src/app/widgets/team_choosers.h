// The three small choosers other commands ask with: PickTeam (the home or the
// visiting team of the game in progress), PickTeam2 (home, visitor or both) and
// PickOne (one of two named choices). Each shows its question above a column of
// radio buttons and ends with result::kFirstChoice (1002), kSecondChoice (1003),
// kBoth (1004, PickTeam2 only) or kCancel (2).
#pragma once

#include <QString>
#include <string>

#include "app/widgets/kit_dialog.h"

class QRadioButton;

namespace tally::app {

// The shared layout: the question, two or three radios, OK and Cancel.
// What a window manager's title bar takes beside the title: icon, buttons, margins.
inline constexpr int kTitleBarRoom = 180;

class ChooserDialog : public KitDialog {
    Q_OBJECT

  public:
    // The result of the checked radio (first, second, then both).
    int Choice() const;
    // OK: clicks and ends with the checked radio's result.
    void accept() override;

  protected:
    ChooserDialog(const DialogServices& services, QWidget* parent, const QString& title,
                  const QString& question, const std::string& first, const std::string& second,
                  bool withBoth);
    // Checks the radio of result::kFirstChoice, kSecondChoice or kBoth.
    void Preset(int choice);

  private:
    QRadioButton* first_;
    QRadioButton* second_;
    QRadioButton* both_ = nullptr;
};

// "Choose A Team" between the two teams of the game in progress; `presetHome`
// checks the home team, else the visitor.
class PickTeam : public ChooserDialog {
    Q_OBJECT
  public:
    PickTeam(const DialogServices& services, const std::string& question,
             const std::string& homeName, const std::string& visitorName, bool presetHome,
             QWidget* parent = nullptr);
};

// "Choose A Team" with "&Both" as a third answer; a preset other than 1002 or
// 1003 checks Both.
class PickTeam2 : public ChooserDialog {
    Q_OBJECT
  public:
    PickTeam2(const DialogServices& services, const std::string& question,
              const std::string& homeName, const std::string& visitorName, int preset,
              QWidget* parent = nullptr);
};

// One of two named choices, titled with the question; a preset other than
// 1002 checks the second.
class PickOne : public ChooserDialog {
    Q_OBJECT
  public:
    PickOne(const DialogServices& services, const std::string& question, const std::string& first,
            const std::string& second, int preset, QWidget* parent = nullptr);
};

}  // namespace tally::app
