// The grids as keyboard controls: each one Tab stop whose keys move the
// selected day as a click picks one, within the range; Up and Down in the
// year step it as its arrows do.
#include "../support/DialogFixture.h"

#include "access/Announcement.h"

#include <QAccessible>

namespace {
const QString earliest = QStringLiteral("Earliest Gregorian date is Sept. 14, 1752");
const QString maximum = QStringLiteral("Maximum date of Dec. 31, 3999 exceeded");
using L = QList<int>;   // year, month, day (-1: no day)
}

class TstGridKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void aKeyUpdatesWhatAClickUpdates();
    void aClickGivesTheGridTheFocus();
    void otherKeysLeaveTheGrid();
    void yearUpAndDown_data();
    void yearUpAndDown();
    void theFocusedDayIsToldToScreenReaders();
};


void TstGridKeys::keys_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<L>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<L>("expected");
    QTest::addColumn<QString>("message");
    // The rules of the moves are tst_panemodel's table, run on the model
    // alone. These rows are the keys' wiring: each key on a move, and each
    // key that can be refused at an end of the range (Up and Page Up move and
    // are refused in one step), on both panes between them.
    QTest::newRow("Right: a day on") << 0 << L{2001, 5, 30} << int(Qt::Key_Right) << L{2001, 5, 31} << "";
    QTest::newRow("Right from 31 December 3999") << 1 << L{3999, 12, 31} << int(Qt::Key_Right) << L{3999, 12, 31} << maximum;
    QTest::newRow("Left over a year's start") << 1 << L{2001, 1, 1} << int(Qt::Key_Left) << L{2000, 12, 31} << "";
    QTest::newRow("Left from 14 September 1752") << 0 << L{1752, 9, 14} << int(Qt::Key_Left) << L{1752, 9, 14} << earliest;
    QTest::newRow("Down: a week, over a year's end") << 0 << L{2000, 12, 28} << int(Qt::Key_Down) << L{2001, 1, 4} << "";
    QTest::newRow("Up into the days 1752 lacks") << 1 << L{1752, 9, 18} << int(Qt::Key_Up) << L{1752, 9, 14} << earliest;
    QTest::newRow("Page Down from 31 January: 28 February") << 0 << L{2001, 1, 31} << int(Qt::Key_PageDown) << L{2001, 2, 28} << "";
    QTest::newRow("Page Down from December 3999") << 1 << L{3999, 12, 5} << int(Qt::Key_PageDown) << L{3999, 12, 5} << maximum;
    QTest::newRow("Page Up from 5 October 1752") << 0 << L{1752, 10, 5} << int(Qt::Key_PageUp) << L{1752, 9, 14} << earliest;
    QTest::newRow("Home") << 0 << L{2001, 5, 15} << int(Qt::Key_Home) << L{2001, 5, 1} << "";
    QTest::newRow("End of a leap February") << 1 << L{2000, 2, 3} << int(Qt::Key_End) << L{2000, 2, 29} << "";
}

void TstGridKeys::keys()
{
    QFETCH(int, pane);
    QFETCH(L, start);
    QFETCH(int, key);
    QFETCH(L, expected);
    QFETCH(QString, message);
    DialogFixture f({21, 12, 1999});
    f.goTo(pane, start[0], start[1], start[2] > 0 ? start[2] : 1);
    if (start[2] < 0)
        f.replaceText(paneControls[pane].dayOfYear, QString());
    QWidget* grid = f.control(paneControls[pane].grid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key(key));
    if (message.isEmpty()) {
        QVERIFY2(f.boxes.empty(), f.boxes.empty() ? "" : qPrintable(f.boxes[0].text));
    } else {
        QCOMPARE(f.boxes.size(), 1u);
        QCOMPARE(f.boxes[0].text, message);
        QCOMPARE(int(f.boxes[0].type & MB_ICONMASK), int(MB_ICONEXCLAMATION));
    }
    f.checkPane(pane, expected[0], expected[1], expected[2]);
    QCOMPARE(f.gridSelection(1 - pane), 21);
    QVERIFY(grid->hasFocus());
}

// The same day picked by a key and by a click leaves the window alike,
// the announcement included.
void TstGridKeys::aKeyUpdatesWhatAClickUpdates()
{
    QStringList said[2];
    QStringList texts[2];
    for (int way : {0, 1}) {
        DialogFixture f({21, 12, 1999});
        f.replaceText(C::RightYear, QStringLiteral("1998"));   // a year typed and refused stays in its edit
        f.replaceText(C::RightYear, QStringLiteral("17"));
        f.boxes.clear();
        if (way == 0) {
            f.control(C::RightGrid)->setFocus();
            QTest::keyClick(f.control(C::RightGrid), Qt::Key_Right);
        } else {
            f.clickDay(1, 22);
        }
        said[way] << lastAnnouncement(f.dialog->widget());
        for (C id : {C::RightTitle, C::RightMonthList, C::RightDayList, C::RightYear, C::RightDayOfYear, C::DaysBetween})
            texts[way] << f.text(id);
        f.checkPane(1, 1998, 12, 22, nullptr, CivilDate{21, 12, 1999});
    }
    QCOMPARE(texts[0], texts[1]);
    QCOMPARE(said[0], said[1]);
}

void TstGridKeys::aClickGivesTheGridTheFocus()
{
    DialogFixture f({21, 12, 1999});
    f.control(C::DayCount)->setFocus();
    f.clickDay(1, 5);
    QVERIFY(f.control(C::RightGrid)->hasFocus());
    // A click on no day gives the focus too, and picks nothing.
    const TRect r = f.dialog->gridRectOf(0);
    f.clickAt({r.left + 2, r.bottom - 2});   // a blank square of December 1999's last row
    QVERIFY(f.control(C::LeftGrid)->hasFocus());
    QCOMPARE(f.gridSelection(0), 21);
    // So that Ctrl+V goes to the calendar clicked, not to the count.
    f.clickDay(1, 5);
    QCOMPARE(f.dialog->paneHasSelectedDay(1), true);
}

// Tab leaves a grid for the next stop; keys with modifiers and letters do nothing in it.
void TstGridKeys::otherKeysLeaveTheGrid()
{
    DialogFixture f({21, 12, 1999});
    QWidget* grid = f.control(C::LeftGrid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(grid, 'x');
    QCOMPARE(f.gridSelection(0), 21);
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(f.control(C::LeftPrevMonth)->hasFocus());
    QTest::keyClick(f.control(C::LeftPrevMonth), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(grid->hasFocus());
}

void TstGridKeys::yearUpAndDown_data()
{
    QTest::addColumn<L>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<L>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("Up") << L{2001, 5, 30} << int(Qt::Key_Up) << L{2002, 5, 30} << "";
    QTest::newRow("Down from 29 February 2000: no day") << L{2000, 2, 29} << int(Qt::Key_Down) << L{1999, 2, -1} << "";
    QTest::newRow("Up in 3999: December 3999") << L{3999, 5, 10} << int(Qt::Key_Up) << L{3999, 12, 10} << maximum;
    QTest::newRow("Down in March 1753: September 1752") << L{1753, 3, 15} << int(Qt::Key_Down) << L{1752, 9, 15} << earliest;
}

// The year's arrows are no stop of their own: Up and Down in the year do
// what they do.
void TstGridKeys::yearUpAndDown()
{
    QFETCH(L, start);
    QFETCH(int, key);
    QFETCH(L, expected);
    QFETCH(QString, message);
    DialogFixture f({21, 12, 1999});
    QCOMPARE(f.control(C::LeftYearSpin)->focusPolicy(), Qt::NoFocus);
    f.goTo(0, start[0], start[1], start[2]);
    QLineEdit* year = f.edit(C::LeftYear);
    year->setFocus();
    QTest::keyClick(year, Qt::Key(key));
    QCOMPARE(f.boxes.size(), message.isEmpty() ? 0u : 1u);
    if (!message.isEmpty())
        QCOMPARE(f.boxes[0].text, message);
    f.checkPane(0, expected[0], expected[1], expected[2]);
}

// A focused grid is a focused table whose selected day is the focus, with
// its details; a move gives the focus to the new day. (The events that tell
// a screen reader so need its bridge: tst_screenreader.py.)
void TstGridKeys::theFocusedDayIsToldToScreenReaders()
{
    DialogFixture f({21, 12, 1999});
    QWidget* grid = f.control(C::RightGrid);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("December, 1999, right calendar"));
    QVERIFY(table->state().focusable && !table->state().focused);
    QCOMPARE(table->focusChild(), nullptr);

    grid->setFocus(Qt::TabFocusReason);
    QVERIFY(table->state().focused);
    QAccessibleInterface* cell = table->focusChild();
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("21, today"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("today \u00B7 Tuesday \u00B7 1999-W51-2 \u00B7 day 355 of the year"));
    QVERIFY(cell->state().focused && cell->state().selected);

    QTest::keyClick(grid, Qt::Key_Down);
    QAccessibleInterface* moved = table->focusChild();
    QVERIFY(moved && moved != cell);
    QCOMPARE(moved->text(QAccessible::Name), QStringLiteral("28"));
    QCOMPARE(moved->text(QAccessible::Description), QStringLiteral("Tuesday \u00B7 1999-W52-2 \u00B7 day 362 of the year"));
    QVERIFY(moved->state().focused && !cell->state().focused);
    // The next week, the same weekday: a screen reader that reads a row the
    // focus enters finds the other days of that week out of view, and those
    // of every other week in view.
    const int row = moved->tableCellInterface()->rowIndex(), column = moved->tableCellInterface()->columnIndex();
    QCOMPARE(row, cell->tableCellInterface()->rowIndex() + 1);
    QCOMPARE(column, cell->tableCellInterface()->columnIndex());
    for (int r = 0; r < table->tableInterface()->rowCount(); ++r)
        for (int c = 0; c < table->tableInterface()->columnCount(); ++c)
            QCOMPARE(table->tableInterface()->cellAt(r, c)->state().offscreen, r == row && c != column);

    // Out of the grid, no day is the focus, and every day is in view.
    f.control(C::DayCount)->setFocus();
    QCOMPARE(table->focusChild(), nullptr);
    QVERIFY(!moved->state().focused);
    for (int i = 0; i < table->childCount(); ++i)
        QVERIFY(!table->child(i)->state().offscreen);
}

QTEST_MAIN(TstGridKeys)
#include "tst_gridkeys.moc"
