// The keys of every entry and edit dialog: within one dialog no two mnemonics
// alike, the focus opening on the first field, and Tab going through the
// fields in the order a scorer types the play, as the user guide lists it.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/engine/field_arithmetic.h"
#include "core/entry/entry_teams.h"
#include "core/model/codes.h"
#include "entry_dialog_cases.h"

namespace tally::app {
namespace {

using namespace testing_cases;

constexpr const char* kPenaltyChain =
    "penalty penaltyOn/numberEdit penaltyOn/playerList yards resultingDown resultingToGo "
    "finalSpot/yardLine finalSpot/home beforeSeries ok cancel";

// The fields Tab reaches from the first in each dialog, named by objectName
// from the dialog down; the user guide's keyboard section lists the same order.
const std::map<std::string, const char*> kTabChains = {
    {"rush",
     "rusher/numberEdit rusher/playerList rusher/clear yardsMade tackler/numberEdit "
     "tackler/playerList tackler/clear assist/numberEdit assist/playerList assist/clear "
     "rushDescription finalSpot/yardLine finalSpot/home fumble/home fumble/visitor "
     "fumble/recoverer/numberEdit fumble/recoverer/playerList fumble/recoverer/clear "
     "quarterback/numberEdit quarterback/playerList quarterback/clear ok cancel"},
    {"pass",
     "receiver/numberEdit receiver/playerList receiver/clear yardsMade tackler/numberEdit "
     "tackler/playerList tackler/clear assist/numberEdit assist/playerList assist/clear "
     "complete interceptor/numberEdit interceptor/playerList interceptor/clear "
     "reception/yardLine reception/home finalSpot/yardLine finalSpot/home fumble/home "
     "fumble/visitor fumble/recoverer/numberEdit fumble/recoverer/playerList "
     "fumble/recoverer/clear quarterback/numberEdit quarterback/playerList quarterback/clear "
     "ok cancel"},
    {"kick off",
     "returner/numberEdit returner/playerList returner/clear kickedTo/yardLine "
     "kickedTo/visitor "
     "finalSpot/yardLine finalSpot/visitor tackler/numberEdit tackler/playerList tackler/clear "
     "assist/numberEdit assist/playerList assist/clear returned onsideSuccessful "
     "onsideUnsuccessful fumble/home fumble/visitor fumble/recoverer/numberEdit "
     "fumble/recoverer/playerList fumble/recoverer/clear kicker/numberEdit kicker/playerList "
     "kicker/clear ok cancel"},
    {"punt",
     "returner/numberEdit returner/playerList returner/clear puntedTo/yardLine "
     "puntedTo/visitor "
     "finalSpot/yardLine finalSpot/visitor tackler/numberEdit tackler/playerList tackler/clear "
     "assist/numberEdit assist/playerList assist/clear returned blocked fumble/home "
     "fumble/visitor fumble/recoverer/numberEdit fumble/recoverer/playerList "
     "fumble/recoverer/clear punter/numberEdit punter/playerList punter/clear ok cancel"},
    {"field goal",
     "kicker/numberEdit kicker/playerList kicker/clear good blocker/numberEdit "
     "blocker/playerList "
     "blocker/clear fumble/home fumble/visitor fumble/recoverer/numberEdit "
     "fumble/recoverer/playerList fumble/recoverer/clear finalSpot/yardLine finalSpot/home ok "
     "cancel"},
    {"offensive penalty", kPenaltyChain},
    {"defensive penalty", kPenaltyChain},
    {"edit play",
     "playType scoreType turnover firstDown fumble code homeBall quarter downBefore downAfter "
     "toGoBefore toGoAfter penaltyYards minutes seconds initialSpot/yardLine initialSpot/home "
     "kickSpot/yardLine kickSpot/home finalSpot/yardLine finalSpot/home passer/numberEdit "
     "passer/playerList passer/clear rusher/numberEdit rusher/playerList rusher/clear "
     "tackler/numberEdit tackler/playerList tackler/clear assist/numberEdit assist/playerList "
     "assist/clear recoverer/numberEdit recoverer/playerList recoverer/clear "
     "interceptor/numberEdit interceptor/playerList interceptor/clear ok cancel"},
    {"insert play", "kickOff ok cancel"},
    {"ball on", "numberEdit yardList home ok cancel"},
    {"to go", "numberEdit yardsList ok cancel"},
    {"record time", "minutes seconds ok"},
};

// Each mnemonic of `dialog` and the captions that carry it: buttons, group
// titles and the labels that lead to a field.
QMap<QString, QStringList> Mnemonics(QDialog& dialog) {
    QMap<QString, QStringList> keys;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog))
            continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            caption = group->title();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            caption = label->text();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            keys[key.toString()] << caption;
    }
    return keys;
}

// The focused field, named by the objectNames from the dialog down to it.
QString FocusPath(QDialog& dialog) {
    QStringList names;
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &dialog;
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    return names.join('/');
}

QStringList TabChain(QDialog& dialog) {
    QStringList chain{FocusPath(dialog)};
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString next = FocusPath(dialog);
        if (next == chain.front())
            break;
        chain << next;
    }
    return chain;
}

// The dialog shown and active, its focus where it opened.
void ShowActive(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// A two-digit number worn by one player only of `team`, the `nth` such; the dialogs
// would ask which player a shared one means.
int OnlyNumber(const Team& team, int nth) {
    const auto& players = team.players();
    for (const Player& p : players) {
        const auto wearers = std::count_if(players.begin(), players.end(),
                                           [&](const Player& q) { return q.number == p.number; });
        if (wearers == 1 && p.number >= 10 && nth-- == 0)
            return p.number;
    }
    return -1;
}

// Types `script` into whichever field has the focus: "Tab" and "Enter" are one
// key each, any other word is typed letter by letter. Returns the keys pressed.
int TypeKeys(const QString& script) {
    int keys = 0;
    for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
        QWidget* field = QApplication::focusWidget();
        if (word == "Tab")
            QTest::keyClick(field, Qt::Key_Tab);
        else if (word == "Enter")
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::keyClicks(field, word);
        keys += word == "Tab" || word == "Enter" ? 1 : static_cast<int>(word.size());
    }
    return keys;
}

// A common play typed into its dialog, and what it must record.
struct KeyedPlay {
    const char* name;
    const char* dialog;
    // The keys, with %1 the number of the player who carries the ball (slot
    // 1) and %2 the tackler's, when one is typed.
    const char* script;
    bool kick;  // the receiving team carries and the kicking team tackles
    std::optional<int> gain;
    std::optional<int> spotAfter;
};

const KeyedPlay kKeyedPlays[] = {
    {"rush: runner, 5 yards, tackler", "rush", "%1 Tab Tab Tab 5 Tab %2 Enter", false, 5, {}},
    {"pass: complete to the receiver, 12 yards, tackler",
     "pass",
     "%1 Tab Tab Tab 12 Tab %2 Enter",
     false,
     12,
     {}},
    {"kick off: returner, kicked to the 5, returned to the 30, tackler",
     "kick off",
     "%1 Tab Tab Tab 5 Tab Tab 30 Tab Tab %2 Enter",
     true,
     {},
     30},
    {"punt: returner, punted to the 20, returned to the 28, tackler",
     "punt",
     "%1 Tab Tab Tab 20 Tab Tab 28 Tab Tab %2 Enter",
     true,
     {},
     28},
    {"offensive holding on a player", "offensive penalty", "Ho Tab %1 Enter", false, -10, {}},
};

Make Dialog(const char* name) {
    for (const DialogCase& c : EntryAndEditDialogs()) {
        if (std::string(c.name) == name)
            return c.make;
    }
    return {};
}

class DialogKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void noTwoMnemonicsAlikeInOneDialog() {
        for (const DialogCase& c : EntryAndEditDialogs()) {
            Fixture f;
            // A team name's '&' is a letter: two such names must not make an Alt key.
            f.game.header.homeName.Set("Texas A&M");
            f.game.header.visitorName.Set("Florida A&M");
            std::unique_ptr<QDialog> dialog = c.make(f);
            const auto keys = Mnemonics(*dialog);
            QVERIFY2(!keys.isEmpty(), c.name);
            for (auto it = keys.begin(); it != keys.end(); ++it) {
                QVERIFY2(it.value().size() == 1, qPrintable(QString("%1: %2 is %3")
                                                                .arg(c.name, it.key())
                                                                .arg(it.value().join(" and "))));
            }
        }
    }

    void focusOpensOnTheFirstFieldAndTabGoesInTheScorersOrder() {
        for (const DialogCase& c : EntryAndEditDialogs()) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = c.make(f);
            ShowActive(*dialog);
            const QStringList expected = QString(kTabChains.at(c.name)).split(' ');
            const QStringList chain = TabChain(*dialog);
            QVERIFY2(chain == expected,
                     qPrintable(QString("%1:\n  %2").arg(c.name, chain.join(' '))));
            // Shift+Tab walks it back.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY2(FocusPath(*dialog) == expected.back(), c.name);
        }
    }

    // Alt and a field's key puts the typing in that field, from wherever it was:
    // a player's number, the yards, a spot, a group of results.
    void everyAltKeyOfAFieldLeadsIntoIt() {
        QStringList astray;
        for (const DialogCase& c : EntryAndEditDialogs()) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = c.make(f);
            ShowActive(*dialog);
            auto* ok = dialog->findChild<QWidget*>("ok");
            QVERIFY2(ok != nullptr, c.name);
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                QWidget* field = nullptr;
                QString caption;
                if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                    field = group;
                    caption = group->title();
                } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                    field = label->buddy();
                    caption = label->text();
                }
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (field == nullptr || key.isEmpty() || !widget->isVisibleTo(dialog.get()))
                    continue;
                ok->setFocus();
                QTest::keyClick(ok, key[0].key(), Qt::AltModifier);
                QWidget* focus = QApplication::focusWidget();
                if (focus == nullptr || (focus != field && !field->isAncestorOf(focus)))
                    astray << QString("%1: %2 (%3) leaves the focus on %4")
                                  .arg(c.name, key.toString(), caption, FocusPath(*dialog));
            }
        }
        QVERIFY2(astray.isEmpty(), qPrintable(astray.join('\n')));
    }

    // The common plays typed with the keyboard alone record what was typed;
    // the keys each takes are the user guide's figures.
    void commonPlaysByKeyboardAlone() {
        for (const KeyedPlay& p : kKeyedPlays) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = Dialog(p.dialog)(f);
            const int offense = OnlyNumber(OffenseTeam(f.book), 0);
            const int defense = OnlyNumber(DefenseTeam(f.book), 0);
            QVERIFY(offense > 0 && defense > 0);
            const int carrier = p.kick ? defense : offense;
            const int tackler = p.kick ? offense : defense;
            ShowActive(*dialog);
            const QString script(p.script);
            const int keys = TypeKeys(script.arg(carrier).arg(tackler));
            QVERIFY2(!dialog->isVisible(), p.name);
            QCOMPARE(dialog->result(), result::kOk);
            const Play& play = f.book.play;
            QVERIFY2(play.players[kRusherSlot].number == carrier, p.name);
            if (script.contains("%2"))
                QVERIFY2(play.players[kTacklerSlot].number == tackler, p.name);
            if (p.gain)
                QVERIFY2(NetGain(play, f.book.options()) == *p.gain, p.name);
            if (p.spotAfter)
                QVERIFY2(play.spotAfter.yard == *p.spotAfter, p.name);
            qInfo("%s (players #%d and #%d): %d keys", p.name, carrier, tackler, keys);
        }
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::DialogKeysTest)
#include "dialog_keys_test.moc"
