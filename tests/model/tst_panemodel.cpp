// A pane as a value: its moves and its view, without a window.
#include "model/PaneMoves.h"
#include "core/DateArithmetic.h"

#include <QTest>

#include <random>

namespace {
using L = QList<int>;   // year, month, selected day (-1: none)
constexpr int noRefusal = -1;
const int beforeEarliest = int(Refusal::moveBeforeEarliest);
const int afterLatest = int(Refusal::moveAfterLatest);

PaneState stateOf(const L& s)
{
    return {TDate(1, static_cast<std::uint16_t>(s[1]), static_cast<std::uint16_t>(s[0])),
            s[2] > 0 ? std::optional<int>(s[2]) : std::nullopt};
}

L listOf(const PaneState& state)
{
    const CivilDate c = state.monthStart.civil();
    return {int(c.year), int(c.month), state.selectedDay.value_or(-1)};
}

PaneMove act(const PaneState& state, const QString& action)
{
    const QString verb = action.section(':', 0, 0);
    const int n = action.section(':', 1).toInt();
    if (verb == "prev") return previousMonth(state);
    if (verb == "next") return nextMonth(state);
    if (verb == "years") return stepYear(state, n);
    if (verb == "month") return chooseMonth(state, n);
    if (verb == "day") return chooseDay(state, n);
    if (verb == "days") return moveSelection(state, n);
    if (verb == "months") return moveSelectionByMonths(state, n);
    if (verb == "home") return {firstDayOfMonth(state), {}};
    if (verb == "end") return {lastDayOfMonth(state), {}};
    if (verb == "year") {
        const Result<PaneState> typed = typeYear(state, n);
        return typed ? PaneMove{*typed, {}} : PaneMove{state, typed.error()};
    }
    qFatal("unknown action %s", qPrintable(action));
}
}

class TstPaneModel : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void randomMovesStayInTheRange();
    void view_data();
    void view();
    void daysBetweenReadout();
};

void TstPaneModel::moves_data()
{
    QTest::addColumn<L>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<L>("expected");
    QTest::addColumn<int>("refusal");
    // "<<" and ">>"
    QTest::newRow("<< from September 1752 stays") << L{1752, 9, 20} << "prev" << L{1752, 9, 20} << beforeEarliest;
    QTest::newRow(">> from December 3999 stays") << L{3999, 12, 31} << "next" << L{3999, 12, 31} << afterLatest;
    QTest::newRow(">> keeps the day") << L{2001, 1, 15} << "next" << L{2001, 2, 15} << noRefusal;
    QTest::newRow("31 January, >>: no day in February") << L{2001, 1, 31} << "next" << L{2001, 2, -1} << noRefusal;
    QTest::newRow("15 March, <<: 15 February") << L{2001, 3, 15} << "prev" << L{2001, 2, 15} << noRefusal;
    QTest::newRow("December, >>: January of the next year") << L{2001, 12, 3} << "next" << L{2002, 1, 3} << noRefusal;
    QTest::newRow("January, <<: December of the year before") << L{2001, 1, 3} << "prev" << L{2000, 12, 3} << noRefusal;
    QTest::newRow("no day stays none") << L{2001, 1, -1} << "next" << L{2001, 2, -1} << noRefusal;
    // The year's arrows.
    QTest::newRow("year up in 3999: December 3999") << L{3999, 5, 10} << "years:1" << L{3999, 12, 10} << afterLatest;
    QTest::newRow("year down on October 1752") << L{1752, 10, 20} << "years:-1" << L{1752, 9, 20} << beforeEarliest;
    QTest::newRow("year down on March 1753") << L{1753, 3, 15} << "years:-1" << L{1752, 9, 15} << beforeEarliest;
    QTest::newRow("year down on October 1753") << L{1753, 10, 5} << "years:-1" << L{1752, 10, 5} << noRefusal;
    QTest::newRow("year down on September 1753") << L{1753, 9, 20} << "years:-1" << L{1752, 9, 20} << noRefusal;
    QTest::newRow("29 February 2000, year up: no day") << L{2000, 2, 29} << "years:1" << L{2001, 2, -1} << noRefusal;
    // The lists.
    QTest::newRow("Mar in the month list of 1752") << L{1752, 10, 20} << "month:3" << L{1752, 9, 20} << beforeEarliest;
    QTest::newRow("month list keeps the day") << L{2001, 5, 30} << "month:7" << L{2001, 7, 30} << noRefusal;
    QTest::newRow("5 in the day list of September 1752") << L{1752, 9, 20} << "day:5" << L{1752, 9, 14} << beforeEarliest;
    QTest::newRow("day list") << L{2001, 5, 30} << "day:2" << L{2001, 5, 2} << noRefusal;
    // A kept day before 14 September 1752 is dropped, however the pane gets there.
    QTest::newRow("10 October 1752, <<: no day") << L{1752, 10, 10} << "prev" << L{1752, 9, -1} << noRefusal;
    QTest::newRow("10 September 1753, year down: no day") << L{1753, 9, 10} << "years:-1" << L{1752, 9, -1} << noRefusal;
    QTest::newRow("10 October 1752, Sep in the list: no day") << L{1752, 10, 10} << "month:9" << L{1752, 9, -1} << noRefusal;
    QTest::newRow("10 September 2001, typed 1752: no day") << L{2001, 9, 10} << "year:1752" << L{1752, 9, -1} << noRefusal;
    // A typed year.
    QTest::newRow("typed 2001") << L{2000, 3, 10} << "year:2001" << L{2001, 3, 10} << noRefusal;
    QTest::newRow("typed 1700") << L{2000, 3, 10} << "year:1700" << L{2000, 3, 10} << int(Refusal::yearBeforeEarliest);
    QTest::newRow("typed 4000") << L{2000, 3, 10} << "year:4000" << L{2000, 3, 10} << int(Refusal::yearAfterLatest);
    QTest::newRow("typed 1752 in March") << L{2000, 3, 10} << "year:1752" << L{2000, 3, 10} << int(Refusal::monthBeforeEarliest);
    QTest::newRow("typed 1752 in October") << L{2000, 10, 10} << "year:1752" << L{1752, 10, 10} << noRefusal;
    QTest::newRow("typed 2001 on 29 February 2000: no day") << L{2000, 2, 29} << "year:2001" << L{2001, 2, -1} << noRefusal;
    // The keyboard in a grid: days and weeks.
    QTest::newRow("a day on") << L{2001, 5, 30} << "days:1" << L{2001, 5, 31} << noRefusal;
    QTest::newRow("a day on at a month's end") << L{2001, 5, 31} << "days:1" << L{2001, 6, 1} << noRefusal;
    QTest::newRow("a day back at a year's start") << L{2001, 1, 1} << "days:-1" << L{2000, 12, 31} << noRefusal;
    QTest::newRow("a week on over a year's end") << L{2000, 12, 28} << "days:7" << L{2001, 1, 4} << noRefusal;
    QTest::newRow("a week back onto 29 February") << L{2000, 3, 7} << "days:-7" << L{2000, 2, 29} << noRefusal;
    QTest::newRow("a day back from 14 September 1752") << L{1752, 9, 14} << "days:-1" << L{1752, 9, 14} << beforeEarliest;
    QTest::newRow("a week back into the days 1752 lacks") << L{1752, 9, 18} << "days:-7" << L{1752, 9, 14} << beforeEarliest;
    QTest::newRow("a week back from October 1752 into them") << L{1752, 10, 3} << "days:-7" << L{1752, 9, 26} << noRefusal;
    QTest::newRow("a day on from 31 December 3999") << L{3999, 12, 31} << "days:1" << L{3999, 12, 31} << afterLatest;
    QTest::newRow("a week on past 3999") << L{3999, 12, 27} << "days:7" << L{3999, 12, 27} << afterLatest;
    QTest::newRow("no day: a key selects the first") << L{2001, 2, -1} << "days:7" << L{2001, 2, 1} << noRefusal;
    QTest::newRow("no day in September 1752: the 14th") << L{1752, 9, -1} << "days:-1" << L{1752, 9, 14} << noRefusal;
    // Months, Home and End.
    QTest::newRow("a month on") << L{2001, 5, 15} << "months:1" << L{2001, 6, 15} << noRefusal;
    QTest::newRow("31 January, a month on: 28 February") << L{2001, 1, 31} << "months:1" << L{2001, 2, 28} << noRefusal;
    QTest::newRow("a month back over a year's end") << L{2001, 1, 10} << "months:-1" << L{2000, 12, 10} << noRefusal;
    QTest::newRow("a month back into the days 1752 lacks") << L{1752, 10, 5} << "months:-1" << L{1752, 9, 14} << beforeEarliest;
    QTest::newRow("a month back from September 1752") << L{1752, 9, 20} << "months:-1" << L{1752, 9, 20} << beforeEarliest;
    QTest::newRow("a month on from December 3999") << L{3999, 12, 5} << "months:1" << L{3999, 12, 5} << afterLatest;
    QTest::newRow("Home") << L{2001, 5, 15} << "home" << L{2001, 5, 1} << noRefusal;
    QTest::newRow("End") << L{2000, 2, 3} << "end" << L{2000, 2, 29} << noRefusal;
    QTest::newRow("Home in September 1752") << L{1752, 9, 20} << "home" << L{1752, 9, 14} << noRefusal;
    QTest::newRow("End without a day") << L{2001, 4, -1} << "end" << L{2001, 4, 30} << noRefusal;
}

void TstPaneModel::moves()
{
    QFETCH(L, start);
    QFETCH(QString, action);
    QFETCH(L, expected);
    QFETCH(int, refusal);
    const PaneMove move = act(stateOf(start), action);
    QCOMPARE(listOf(move.next), expected);
    QCOMPARE(move.refusal ? int(*move.refusal) : noRefusal, refusal);
}

// A million random moves from today: the pane never leaves the range, its
// selected day is a day of its month that may be chosen, and a refusal
// comes only at the range's ends.
void TstPaneModel::randomMovesStayInTheRange()
{
    std::mt19937 random(20261225);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QStringList fixed = {"prev", "next", "years:1", "years:-1", "home", "end", "days:1", "days:-1",
                               "days:7", "days:-7", "months:1", "months:-1"};
    PaneState state = paneOn(TDate(21, 12, 1999));
    for (int step = 0; step < 1000000; ++step) {
        QString action;
        switch (pick(0, 3)) {
        case 0: action = fixed[pick(0, int(fixed.size()) - 1)]; break;
        case 1: action = QStringLiteral("month:%1").arg(pick(1, 12)); break;
        case 2: action = QStringLiteral("day:%1").arg(pick(1, daysInMonth(state.monthStart))); break;
        case 3: action = QStringLiteral("year:%1").arg(pick(0, 7) ? pick(1752, 3999) : pick(1, 9999)); break;
        }
        const PaneMove move = act(state, action);
        state = move.next;
        const std::optional<TDate> selected = selectedDate(state);
        const bool inRange = state.monthStart.dayOfMonth() == 1
                             && !(state.monthStart < TDate(1, earliestDate.month(), earliestDate.year()))
                             && !(latestDate < state.monthStart)
                             && (!selected || (selected->isValid() && !(*selected < earliestDate)
                                               && !(latestDate < *selected)
                                               && selected->month() == state.monthStart.month()));
        const bool refusedAtAnEnd = !move.refusal || action.startsWith("year:")
                                    || listOf(state)[0] == 1752 || listOf(state)[0] == 3999;
        if (!inRange || !refusedAtAnEnd) {
            const L s = listOf(state);
            QFAIL(qPrintable(QStringLiteral("step %1, %2: %3-%4-%5").arg(step).arg(action).arg(s[0]).arg(s[1]).arg(s[2])));
        }
    }
}

void TstPaneModel::view_data()
{
    QTest::addColumn<L>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<QString>("dayOfYear");
    QTest::addColumn<int>("firstColumn");   // the column of day 1
    QTest::addColumn<int>("firstValidDay");   // days below it, and blanks, disabled; -1: none
    QTest::addColumn<int>("today");         // the day marked today, or -1
    QTest::newRow("today's month") << L{1999, 12, 21} << "December, 1999" << 31 << "355" << 3 << -1 << 21;
    QTest::newRow("29 February 2000") << L{2000, 2, 29} << "February, 2000" << 29 << "060" << 2 << -1 << -1;
    QTest::newRow("September 1752, no day") << L{1752, 9, -1} << "September, 1752" << 30 << "" << 5 << 14 << -1;
    QTest::newRow("1 January: 001") << L{2001, 1, 1} << "January, 2001" << 31 << "001" << 1 << -1 << -1;
    QTest::newRow("December 3999") << L{3999, 12, 31} << "December, 3999" << 31 << "365" << 3 << -1 << -1;
}

void TstPaneModel::view()
{
    QFETCH(L, state);
    QFETCH(QString, title);
    QFETCH(int, dayCount);
    QFETCH(QString, dayOfYear);
    QFETCH(int, firstColumn);
    QFETCH(int, firstValidDay);
    QFETCH(int, today);
    const PaneView v = paneView(stateOf(state), TDate(21, 12, 1999));
    QCOMPARE(QString::fromStdString(v.title), title);
    QCOMPARE(v.monthIndex, state[1] - 1);
    QCOMPARE(v.dayCount, dayCount);
    QCOMPARE(v.dayIndex, state[2] > 0 ? state[2] - 1 : -1);
    QCOMPARE(QString::fromStdString(v.yearText), QString::number(state[0]));
    QCOMPARE(QString::fromStdString(v.dayOfYearText), dayOfYear);
    for (int i = 0; i < int(v.cells.size()); ++i) {
        const DayMarks& cell = v.cells[i];
        const int day = i >= firstColumn && i < firstColumn + dayCount ? i - firstColumn + 1 : 0;
        QCOMPARE(cell.day, day);
        QCOMPARE(cell.isSelected, day > 0 && day == state[2]);
        QCOMPARE(cell.isToday, day > 0 && day == today);
        QCOMPARE(cell.isDisabled, day < firstValidDay);
    }
}

void TstPaneModel::daysBetweenReadout()
{
    const PaneState first = paneOn(earliestDate), last = paneOn(latestDate);
    QCOMPARE(::daysBetweenReadout(first, last), std::string("820807"));
    QCOMPARE(::daysBetweenReadout(last, first), std::string("820807"));
    QCOMPARE(::daysBetweenReadout(first, first), std::string("0"));
    QCOMPARE(::daysBetweenReadout(first, {last.monthStart, {}}), std::string());
    QCOMPARE(::daysBetweenReadout({first.monthStart, {}}, last), std::string());
}

QTEST_APPLESS_MAIN(TstPaneModel)
#include "tst_panemodel.moc"
