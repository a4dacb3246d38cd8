// The entry dialogs' shared widgets: each fills from its core form piece and
// writes the same piece back, and acts on the scorer's typing and clicks as
// the core's form rules say.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/widgets/fumble_group.h"
#include "app/widgets/player_picker_widget.h"
#include "app/widgets/spot_group.h"

using tally::FumbleForm;
using tally::Game;
using tally::PickerForm;
using tally::Player;
using tally::Roster;
using tally::SpotForm;
using tally::app::FumbleGroup;
using tally::app::PlayerPickerWidget;
using tally::app::SpotGroup;

namespace {

// Checks the widgets without a dialog around them: a core form goes in through Load and comes back
// through Form, and the keys and clicks between must leave the state the checks spell out. The
// helpers build small rosters whose order matters, because the chosen player is held as an index
// into the list's lines, from 0: in Offense, 2 is Twelve B. Each case makes its own widgets, and a
// picker has lines to choose from only once it has a roster.
Player Make(const char* name, int number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    return p;
}

// Two players share number 12, so a number alone need not settle the player. The -1 is shown as
// "00" in the list.
Roster Offense() {
    Roster roster;
    roster.Add(Make("Seven", 7));
    roster.Add(Make("Twelve A", 12));
    roster.Add(Make("Twelve B", 12));
    roster.Add(Make("Double Zero", -1));
    return roster;
}

// The ampersand in the visitors' name matters: Qt reads a single one in a button's text as the
// mark of a shortcut key. The rosters differ in length, so a list shows whose it is.
Game TwoTeams() {
    Game game;
    game.header.homeName.Set("Ravens");
    game.header.visitorName.Set("A&M Aggies");
    game.home.Add(Make("Hal Home", 10));
    game.visitor.Add(Make("Vic One", 1));
    game.visitor.Add(Make("Vic Two", 2));
    return game;
}

QStringList Lines(const QComboBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->itemText(i);
    }
    return lines;
}

}  // namespace

class EntryWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void pickerRoundTripsItsForm() {
        PlayerPickerWidget picker("&Clear");
        picker.SetRoster(Offense());
        QCOMPARE(Lines(picker.list()),
                 QStringList({" 7 - Seven", "12 - Twelve A", "12 - Twelve B", "00 - Double Zero"}));
        QCOMPARE(picker.list()->currentIndex(), -1);
        const PickerForm forms[] = {{"12", 2}, {"", std::nullopt}, {"44", 0}, {"00", 3}};
        for (const PickerForm& form : forms) {
            picker.Load(form);
            QCOMPARE(picker.Form(), form);
        }
    }

    void pickerChoosingALineAndClearFollowTheCore() {
        PlayerPickerWidget picker("C&lear");
        picker.SetRoster(Offense());
        picker.show();
        picker.list()->setFocus();
        QTest::keyClick(picker.list(), Qt::Key_Down);  // the first line
        QCOMPARE(picker.Form(), (PickerForm{" 7", 0}));
        QTest::keyClick(picker.list(), Qt::Key_End);
        QCOMPARE(picker.Form(), (PickerForm{"00", 3}));

        QTest::mouseClick(picker.clearBox(), Qt::LeftButton);
        QCOMPARE(picker.Form(), (PickerForm{"", std::nullopt}));
        QVERIFY(!picker.clearBox()->isChecked());  // a button, never a mark
    }

    void pickerTypedNumberChoosesItsLineOnlyWhenItNamesOnePlayer() {
        const struct {
            const char* typed;
            int line;  // -1: the earlier choice stays
        } cases[] = {{"7", 0}, {"12", -1}, {"00", -1}, {"55", -1}};
        for (const auto& c : cases) {
            PlayerPickerWidget picker("&Clear");
            picker.SetRoster(Offense());
            picker.Load({"", 1});
            QTest::keyClicks(picker.numberEdit(), c.typed);
            QCOMPARE(picker.numberEdit()->text(), QString(c.typed));  // typing is left alone
            QCOMPARE(picker.list()->currentIndex(), c.line >= 0 ? c.line : 1);
        }
    }

    void pickerTakesTheFocusInItsNumberEdit() {
        PlayerPickerWidget picker("&Clear");
        picker.show();
        // A widget gets the keyboard focus only in an active window, so the check below would fail
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        picker.setFocus();
        QCOMPARE(QApplication::focusWidget(), picker.numberEdit());
    }

    void spotGroupRoundTripsItsForm() {
        const Game game = TwoTeams();
        SpotGroup spot("&Final Spot", game.header);
        QCOMPARE(spot.homeRadio()->text(), QString("Ravens"));
        // Doubled so that the button shows one ampersand instead of underlining the M.
        QCOMPARE(spot.visitorRadio()->text(), QString("A&&M Aggies"));
        // The yard line comes back as it was typed, so "g" and an empty text must survive
        // unchanged.
        const SpotForm forms[] = {{true, "35"}, {false, "g"}, {false, ""}, {true, "12"}};
        for (const SpotForm& form : forms) {
            spot.Load(form);
            const SpotForm back = spot.Form();
            QCOMPARE(back.homeTicked, form.homeTicked);
            QCOMPARE(back.yardLine, form.yardLine);
        }
    }

    void fumbleBoxesExcludeEachOtherAndShowTheTickedRoster() {
        const Game game = TwoTeams();
        FumbleGroup fumble(game, "Cl&ear");
        fumble.Load({});
        QCOMPARE(fumble.recoverer()->list()->count(), 0);

        fumble.homeBox()->click();
        QCOMPARE(Lines(fumble.recoverer()->list()), QStringList({"10 - Hal Home"}));
        // Makes a choice that the change of team can then take away; kept, index 0 would point at
        // Vic One instead of Hal Home.
        fumble.recoverer()->Load({"10", 0});

        fumble.visitorBox()->click();
        FumbleForm form = fumble.Form();
        QVERIFY(!form.homeTicked);
        QVERIFY(form.visitorTicked);
        QCOMPARE(form.recoverer.selected, std::nullopt);  // the list lost its choice
        QCOMPARE(Lines(fumble.recoverer()->list()), QStringList({" 1 - Vic One", " 2 - Vic Two"}));

        fumble.visitorBox()->click();  // unticked: nobody's roster
        QVERIFY(!fumble.Form().visitorTicked);
        QCOMPARE(fumble.recoverer()->list()->count(), 0);
    }

    void fumbleGroupRoundTripsItsForm() {
        const Game game = TwoTeams();
        FumbleGroup fumble(game, "Cl&ear");
        FumbleForm form;
        form.visitorTicked = true;
        form.recoverer = {" 2", 1};
        fumble.Load(form);
        const FumbleForm back = fumble.Form();
        QCOMPARE(back.homeTicked, false);
        QCOMPARE(back.visitorTicked, true);
        QCOMPARE(back.recoverer, form.recoverer);
    }
};

QTEST_MAIN(EntryWidgetsTest)
#include "entry_widgets_test.moc"
