#include "support/log_typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/rush_dialog.h"
#include "app/widgets/fumble_group.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/play_edit.h"
#include "core/log/log_fill.h"
#include "core/model/vocabulary.h"

namespace tally::testing {

using namespace tally::app;

namespace {

void TypePicker(PlayerPickerWidget* picker, const std::string& value) {
    if (value == "-") {
        picker->clearBox()->click();
        return;
    }
    if (value.find_first_not_of("0123456789!") == std::string::npos) {
        picker->numberEdit()->clear();
        QTest::keyClicks(picker->numberEdit(),
                         QString::fromStdString(value.substr(0, value.find('!'))));
        return;
    }
    QComboBox* list = picker->list();
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).endsWith(" - " + QString::fromStdString(value))) {
            list->setCurrentIndex(i);
            emit list->activated(i);
            return;
        }
    }
    QFAIL(("no list line names " + value).c_str());
}

void TypeSpot(SpotGroup* group, const std::string& value) {
    std::string rest = value;
    if (!rest.empty() && (rest.front() == 'H' || rest.front() == 'V')) {
        (rest.front() == 'H' ? group->homeRadio() : group->visitorRadio())->click();
        rest.erase(0, 1);
    }
    if (rest == "-")
        group->yardLineEdit()->clear();
    else if (!rest.empty())
        group->yardLineEdit()->setText(QString::fromStdString(rest));
}

void ChooseCode(QComboBox* list, std::span<const std::string_view> names, const std::string& value,
                bool activate) {
    const int code = FindCode(names, value, "code", 0);
    list->setCurrentIndex(code);
    if (activate)
        emit list->activated(code);
}

void ClickNamed(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<QAbstractButton*>(name);
    QVERIFY2(button != nullptr, name);
    button->click();
}

// The fumble group: the box of the recovering team, then the recoverer.
void TypeFumble(FumbleGroup* fumble, const LogLine& line) {
    if (auto side = line.Value("recovery"))
        (*side == "home" ? fumble->homeBox() : fumble->visitorBox())->click();
    if (auto who = line.Value("recoverer"))
        TypePicker(fumble->recoverer(), *who);
}

template <class Dialog>
void Players(Dialog*, const LogLine& line,
             std::initializer_list<std::pair<const char*, PlayerPickerWidget*>> pickers) {
    for (const auto& [key, picker] : pickers) {
        if (auto v = line.Value(key))
            TypePicker(picker, *v);
    }
}

}  // namespace

void TypeEdit(QLineEdit* edit, const std::string& value) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(value));
}

void TypeEntry(QWidget* modal, const LogLine& line) {
    const auto spot = [&](const char* key, SpotGroup* group) {
        if (auto v = line.Value(key))
            TypeSpot(group, *v);
    };
    const auto edit = [&](const char* key, QLineEdit* e) {
        if (auto v = line.Value(key))
            TypeEdit(e, *v);
    };
    if (auto* d = qobject_cast<RushDialog*>(modal)) {
        Players(d, line,
                {{"qb", d->quarterback()},
                 {"rusher", d->rusher()},
                 {"tackler", d->tackler()},
                 {"assist", d->assist()}});
        edit("yards", d->yardsMade());
        if (auto v = line.Value("type"))
            ChooseCode(d->description(), RushDescriptionItems(), *v, false);
        TypeFumble(d->fumble(), line);
        spot("to", d->finalSpot());
    } else if (auto* d = qobject_cast<PassDialog*>(modal)) {
        Players(d, line,
                {{"qb", d->quarterback()},
                 {"receiver", d->receiver()},
                 {"tackler", d->tackler()},
                 {"assist", d->assist()},
                 {"interceptor", d->interceptor()}});
        if (auto v = line.Value("result"))
            ClickNamed(d, v->c_str());
        edit("yards", d->yardsMade());
        TypeFumble(d->fumble(), line);
        spot("at", d->reception());
        spot("to", d->finalSpot());
    } else if (auto* d = qobject_cast<KickOffDialog*>(modal)) {
        Players(d, line,
                {{"kicker", d->kicker()},
                 {"returner", d->returner()},
                 {"tackler", d->tackler()},
                 {"assist", d->assist()}});
        if (auto v = line.Value("result")) {
            const char* name = *v == "touchback"       ? "touchBack"
                               : *v == "out-of-bounds" ? "outOfBounds"
                               : *v == "fair-catch"    ? "fairCatch"
                                                       : "returned";
            ClickNamed(d, name);
        }
        if (auto v = line.Value("onside"))
            d->onsideBox(*v == "successful" ? OnsideBox::kSuccessful : OnsideBox::kUnsuccessful)
                ->click();
        spot("kicked-to", d->kickedTo());
        spot("to", d->finalSpot());
        TypeFumble(d->fumble(), line);
    } else if (auto* d = qobject_cast<PuntDialog*>(modal)) {
        Players(d, line,
                {{"punter", d->punter()},
                 {"returner", d->returner()},
                 {"tackler", d->tackler()},
                 {"assist", d->assist()}});
        if (auto v = line.Value("result")) {
            const char* name = *v == "touchback"       ? "touchBack"
                               : *v == "downed"        ? "downed"
                               : *v == "out-of-bounds" ? "outOfBounds"
                               : *v == "fair-catch"    ? "fairCatch"
                                                       : "returned";
            ClickNamed(d, name);
        }
        if (line.Value("blocked") == "yes")
            d->blocked()->click();
        spot("punted-to", d->puntedTo());
        spot("to", d->finalSpot());
        TypeFumble(d->fumble(), line);
    } else if (auto* d = qobject_cast<FieldGoalDialog*>(modal)) {
        Players(d, line, {{"kicker", d->kicker()}, {"blocker", d->blocker()}});
        if (auto v = line.Value("result")) {
            const char* name = *v == "blocked"      ? "blocked"
                               : *v == "wide-left"  ? "wideLeft"
                               : *v == "wide-right" ? "wideRight"
                               : *v == "short"      ? "short"
                                                    : "good";
            ClickNamed(d, name);
        }
        TypeFumble(d->fumble(), line);
        spot("to", d->finalSpot());
    } else if (auto* d = qobject_cast<PenaltyDialog*>(modal)) {
        const bool offensive = modal->objectName() == "offensivePenaltyDialog";
        if (auto v = line.Value("penalty")) {
            ChooseCode(d->penalty(), offensive ? OffensivePenaltyItems() : DefensivePenaltyItems(),
                       *v, true);
        }
        Players(d, line, {{"on", d->penaltyOn()}});
        edit("yards", d->yards());
        edit("down", d->resultingDown());
        edit("to-go", d->resultingToGo());
        spot("to", d->finalSpot());
    } else {
        QFAIL(("no entry dialog for " + line.text).c_str());
    }
}

void TypeEdit(EditPlayWindow* d, const LogLine& line) {
    if (auto v = line.Value("possession"))
        (*v == "home" ? d->homeBall() : d->visitorBall())->click();
    const std::pair<const char*, QComboBox*> codes[] = {{"play-type", d->playType()},
                                                        {"score-type", d->scoreType()},
                                                        {"turnover", d->turnover()},
                                                        {"first-down-type", d->firstDown()},
                                                        {"fumble", d->fumble()}};
    const std::span<const std::string_view> names[] = {
        PlayTypeNames(), ScoreTypeNames(), TurnoverNames(), FirstDownNames(), FumbleNames()};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        if (auto v = line.Value(codes[i].first))
            ChooseCode(codes[i].second, names[i], *v, true);
    }
    const auto spot = [&](const char* key, SpotGroup* group) {
        if (auto v = line.Value(key))
            TypeSpot(group, *v);
    };
    spot("from", d->initialSpot());
    spot("kick-spot", d->kickSpot());
    spot("to", d->finalSpot());
    const char* edits[] = {"quarter",      "down-before", "down-after",
                           "to-go-before", "to-go-after", "penalty-yards"};
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        if (auto v = line.Value(edits[i]))
            TypeEdit(d->edit(i), *v);
    }
    const std::pair<const char*, std::size_t> slotKeys[] = {
        {"qb", kPasserSlot},     {"kicker", kPasserSlot},           {"punter", kPasserSlot},
        {"rusher", kRusherSlot}, {"receiver", kRusherSlot},         {"returner", kRusherSlot},
        {"on", kRusherSlot},     {"tackler", kTacklerSlot},         {"blocker", kTacklerSlot},
        {"assist", kAssistSlot}, {"interceptor", kInterceptorSlot}, {"recoverer", kRecoverySlot}};
    for (const auto& [key, slot] : slotKeys) {
        if (auto v = line.Value(key))
            TypePicker(d->picker(slot), *v);
    }
}

void PressOkLater(QWidget* dialog) {
    QTimer::singleShot(0, dialog, [dialog] {
        auto* ok = dialog->findChild<QPushButton*>("ok");
        QVERIFY(ok != nullptr);
        ok->click();
    });
}

}  // namespace tally::testing
