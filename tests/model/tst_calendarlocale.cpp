// A pane's view in a locale's week and words: the title's form and the
// column of day 1 follow the locale; the rest of the view does not.
#include "model/PaneModel.h"

#include <QTest>

namespace {
CalendarLocale weekFrom(int firstWeekday)
{
    CalendarLocale locale = CalendarLocale::english();
    locale.firstWeekday = firstWeekday;
    return locale;
}

// The cell index of the day, -1 when the grid lacks it.
int indexOf(const MonthCells& cells, int day)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].day == day)
            return int(i);
    return -1;
}
}

class TstCalendarLocale : public QObject {
    Q_OBJECT
private slots:
    void dayOneInItsWeekdaysColumn_data();
    void dayOneInItsWeekdaysColumn();
    void titleInTheLocalesWords();
};

void TstCalendarLocale::dayOneInItsWeekdaysColumn_data()
{
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("column");
    // 1 December 2026 is a Tuesday, 1 February 2026 a Sunday, 1 September 1752 a Friday.
    QTest::newRow("Sunday first, a Tuesday") << 7 << 12 << 2026 << 2;
    QTest::newRow("Monday first, a Tuesday") << 1 << 12 << 2026 << 1;
    QTest::newRow("Saturday first, a Tuesday") << 6 << 12 << 2026 << 3;
    QTest::newRow("Sunday first, a Sunday") << 7 << 2 << 2026 << 0;
    QTest::newRow("Monday first, a Sunday: the last column") << 1 << 2 << 2026 << 6;
    QTest::newRow("Monday first, the earliest month") << 1 << 9 << 1752 << 4;
}

void TstCalendarLocale::dayOneInItsWeekdaysColumn()
{
    QFETCH(int, firstWeekday);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, column);
    const PaneState state{TDate(1, std::uint16_t(month), std::uint16_t(year)), 1};
    const PaneView view = paneView(state, TDate(25, 12, 2026), weekFrom(firstWeekday));
    QCOMPARE(indexOf(view.cells, 1), column);
    // Every day follows in order, whatever the first column.
    for (int day = 2; day <= view.dayCount; ++day)
        QCOMPARE(indexOf(view.cells, day), column + day - 1);
    QVERIFY(view.cells[column].isSelected);
    // Only the cells move: the rest is the English view's.
    PaneView english = paneView(state, TDate(25, 12, 2026));
    english.cells = view.cells;
    QCOMPARE(view, english);
}

void TstCalendarLocale::titleInTheLocalesWords()
{
    CalendarLocale german = weekFrom(1);
    german.monthNames[11] = "Dezember";
    german.titleSeparator = " ";
    QCOMPARE(paneView({TDate(1, 12, 2026), {}}, TDate(25, 12, 2026), german).title, std::string("Dezember 2026"));
    QCOMPARE(paneView({TDate(1, 12, 2026), {}}, TDate(25, 12, 2026)).title, std::string("December, 2026"));
    QCOMPARE(CalendarLocale::english().firstWeekday, 7);
}

QTEST_APPLESS_MAIN(TstCalendarLocale)
#include "tst_calendarlocale.moc"
