// A drop-down list set from the core's lines again and again, as the scoring
// form's play list after every play, edit and delete: it shows those lines,
// in order, with nothing chosen, and says nothing of it.
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "app/widgets/list_rows.h"

using tally::app::SetLines;

class ListRowsTest : public QObject {
    Q_OBJECT

  private slots:
    void aDropDownListShowsEachSetOfLinesInTurn() {
        using Lines = std::vector<std::string>;
        const Lines turns[] = {
            {"1st Q, kick off", "1st Q, rush for 4", "1st Q, pass for 9"},
            {"1st Q, kick off", "1st Q, rush for 6", "1st Q, pass for 9"},  // an edit
            {"1st Q, kick off", "1st Q, pass for 9"},                       // a delete
            {"1st Q, kick off", "1st Q, pass for 9", "1st Q, punt 40", "2nd Q, rush for 2"},
            {"2nd Q, rush for 2"},  // the first lines gone
            {},
            {"1st Q, kick off \xc3\xa9"},  // a name beyond ASCII
        };
        QComboBox list;
        QSignalSpy changes(&list, &QComboBox::currentIndexChanged);
        for (const Lines& lines : turns) {
            SetLines(&list, lines);
            QStringList shown;
            for (int row = 0; row < list.count(); ++row)
                shown << list.itemText(row);
            QStringList expected;
            for (const std::string& line : lines)
                expected << QString::fromStdString(line);
            QCOMPARE(shown, expected);
            QCOMPARE(list.currentIndex(), -1);
            list.setCurrentIndex(list.count() - 1);  // the scorer's choice is replaced too
            changes.clear();
        }
        SetLines(&list, {"1st Q, kick off"});
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_MAIN(ListRowsTest)
#include "list_rows_test.moc"
