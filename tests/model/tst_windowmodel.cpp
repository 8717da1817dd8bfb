// The window as a value: each event's move from a state, and the view of a
// state, on the model alone (no widget). A move is checked whole: the next
// state and everything that follows from it, so that a move that shows the
// wrong pane, tells a refusal it should not or forgets the typed edit fails.
#include "model/Window.h"

#include "core/HolidayRules.h"
#include "core/WorkCalendar.h"

#include <QTest>

#include <clocale>
#include <functional>
#include <utility>

namespace {
using Event = std::function<WindowMove(const WindowState&)>;

const TDate today(21, 12, 1999);   // a Tuesday
const WindowState start = windowOn(today, true);

WindowState with(std::function<void(WindowState&)> change, WindowState state = start)
{
    change(state);
    return state;
}

// The move that shows `next` in `pane` and tells it.
WindowMove shows(const WindowState& from, int pane, PaneState next)
{
    WindowMove move = WindowMove::none(from);
    move.next.panes[pane] = next;
    move.panesShown[pane] = true;
    move.pane = pane;
    move.announced = {Announcement::Kind::pane, pane};
    return move;
}

WindowMove and_(WindowMove move, std::function<void(WindowMove&)> change)
{
    change(move);
    return move;
}

const PaneState september1752{TDate(1, 9, 1752), 14};
const WindowState atEarliest = with([](WindowState& s) { s.panes[0] = september1752; });
const WindowState calculator = with([](WindowState& s) {
    s.calculator = {StartSide::left, Direction::plus, "10", false};
});
}

Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(WindowMove)
Q_DECLARE_METATYPE(Announcement)
Q_DECLARE_METATYPE(WindowState)

class TstWindowModel : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void view_data();
    void view();
    void nothingHappensTwice();
    void detailsOfDays_data();
    void detailsOfDays();
    void aDayNamedInTheUsersLanguage();
    void theReadoutsHint();
    void spokenCells_data();
    void spokenCells();
    void announcements_data();
    void announcements();
};

void TstWindowModel::moves_data()
{
    QTest::addColumn<WindowState>("from");
    QTest::addColumn<Event>("event");
    QTest::addColumn<WindowMove>("expected");
    using K = GridKey;
    using B = PaneButton;
    const auto grid = [](int pane, GridKey key) { return Event([=](const WindowState& s) { return gridKeyPressed(s, pane, key); }); };
    const auto button = [](int pane, PaneButton b) { return Event([=](const WindowState& s) { return paneButtonPressed(s, pane, b); }); };

    // A day, a key in a grid, a button: the pane the event is in moves, is shown and told.
    QTest::newRow("a click on the 25th") << start << Event([](auto& s) { return dayClicked(s, 0, 25); })
                                         << shows(start, 0, {TDate(1, 12, 1999), 25});
    QTest::newRow("Right in the right grid") << start << grid(1, K::right) << shows(start, 1, {TDate(1, 12, 1999), 22});
    QTest::newRow("Up: a week back") << start << grid(0, K::up) << shows(start, 0, {TDate(1, 12, 1999), 14});
    QTest::newRow("Page Down: a month on") << start << grid(1, K::pageDown) << shows(start, 1, {TDate(1, 1, 2000), 21});
    QTest::newRow("Home") << start << grid(0, K::home) << shows(start, 0, {TDate(1, 12, 1999), 1});
    QTest::newRow("End") << start << grid(1, K::end) << shows(start, 1, {TDate(1, 12, 1999), 31});
    // Refused where the pane stays as it was: heard in the box alone, no sentence after it.
    QTest::newRow("Left before the earliest day: refused, shown as it was")
        << atEarliest << grid(0, K::left)
        << and_(shows(atEarliest, 0, september1752), [](WindowMove& m) { m.refusal = Refusal::moveBeforeEarliest; m.announced = {}; });
    QTest::newRow(">> keeps the day") << start << button(0, B::nextMonth) << shows(start, 0, {TDate(1, 1, 2000), 21});
    const WindowState on31st = with([](WindowState& s) { s.panes[0] = {TDate(1, 1, 2001), 31}; });
    QTest::newRow(">> to a month without the day: no day") << on31st << button(0, B::nextMonth) << shows(on31st, 0, {TDate(1, 2, 2001), {}});
    QTest::newRow("<< in the right pane") << start << button(1, B::previousMonth) << shows(start, 1, {TDate(1, 11, 1999), 21});
    QTest::newRow("<< at the earliest month: refused")
        << atEarliest << button(0, B::previousMonth)
        << and_(shows(atEarliest, 0, september1752), [](WindowMove& m) { m.refusal = Refusal::moveBeforeEarliest; m.announced = {}; });
    QTest::newRow("Today") << atEarliest << button(0, B::today) << shows(atEarliest, 0, paneOn(today));
    QTest::newRow("the year's up arrow") << start << button(1, B::yearUp) << shows(start, 1, {TDate(1, 12, 2000), 21});
    QTest::newRow("the year's down arrow") << start << button(0, B::yearDown) << shows(start, 0, {TDate(1, 12, 1998), 21});
    QTest::newRow("a month from the list") << start << Event([](auto& s) { return monthChosen(s, 0, 2); })
                                           << shows(start, 0, {TDate(1, 2, 1999), 21});
    QTest::newRow("a day from the list") << start << Event([](auto& s) { return dayChosen(s, 1, 3); })
                                         << shows(start, 1, {TDate(1, 12, 1999), 3});

    // Typed texts: the edit typed into keeps its text; a refusal selects it.
    const auto year = [](int pane, const char16_t* text) { return Event([=](auto& s) { return yearTyped(s, pane, text); }); };
    const auto dayOfYear = [](int pane, const char16_t* text) { return Event([=](auto& s) { return dayOfYearTyped(s, pane, text); }); };
    QTest::newRow("a year typed") << start << year(1, u"2000")
                                  << and_(shows(start, 1, {TDate(1, 12, 2000), 21}), [](WindowMove& m) { m.typedInto = PaneEdit::year; });
    QTest::newRow("a year still being typed") << start << year(0, u"200") << WindowMove::none(start);
    QTest::newRow("a year before the range") << start << year(0, u"1700") << and_(WindowMove::none(start), [](WindowMove& m) {
        m.refusal = Refusal::yearBeforeEarliest;
        m.typedInto = PaneEdit::year;
    });
    QTest::newRow("a day of the year typed") << start << dayOfYear(0, u"060")
                                             << and_(shows(start, 0, {TDate(1, 3, 1999), 1}), [](WindowMove& m) { m.typedInto = PaneEdit::dayOfYear; });
    const WindowState noDay = with([](WindowState& s) { s.panes[1].selectedDay.reset(); });
    const WindowMove deselected = and_(WindowMove::none(noDay), [](WindowMove& m) {
        m.panesShown[1] = true;
        m.pane = 1;
        m.typedInto = PaneEdit::dayOfYear;
        m.announced = {Announcement::Kind::noDaySelected, 1};
    });
    QTest::newRow("a day of the year emptied") << start << dayOfYear(1, u"") << deselected;
    QTest::newRow("0 may still become a day") << start << dayOfYear(1, u"0") << deselected;
    QTest::newRow("000: the day goes, then the refusal")
        << start << dayOfYear(1, u"000") << and_(deselected, [](WindowMove& m) {
               m.refusal = Refusal::noSuchDayOfCommonYear;
               m.shownBeforeRefusal = true;
           });
    QTest::newRow("emptied without a day: nothing") << noDay << dayOfYear(1, u"") << WindowMove::none(noDay);
    QTest::newRow("a letter: a beep") << start << dayOfYear(0, u"1x") << and_(WindowMove::none(start), [](WindowMove& m) { m.beep = true; });
    QTest::newRow("a wide digit counts as no digit") << start << year(0, u"\uff12000")
                                                     << and_(WindowMove::none(start), [](WindowMove& m) {
                                                            m.refusal = Refusal::yearBeforeEarliest;
                                                            m.typedInto = PaneEdit::year;
                                                        });
    const WindowState december1752 = with([](WindowState& s) { s.panes[0] = {TDate(1, 12, 1752), 1}; });
    QTest::newRow("a day of 1752 before the range: the earliest day, written over")
        << december1752 << dayOfYear(0, u"100")
        << and_(shows(december1752, 0, paneOn(earliestDate)), [](WindowMove& m) { m.refusal = Refusal::dayBeforeEarliest; });
    QTest::newRow("the same on the earliest day: heard in the box alone")
        << atEarliest << dayOfYear(0, u"100")
        << and_(shows(atEarliest, 0, paneOn(earliestDate)), [](WindowMove& m) {
               m.refusal = Refusal::dayBeforeEarliest;
               m.announced = {};
           });

    // The calculator.
    const Event calc = [](auto& s) { return calculate(s); };
    QTest::newRow("10 days on from the left") << calculator << calc
                                              << and_(shows(calculator, 1, paneOn(TDate(31, 12, 1999))), [](WindowMove& m) { m.dayCountSelected = true; });
    const WindowState fromRight = with([](WindowState& s) {
        s.calculator = {StartSide::right, Direction::minus, "21", true};
    });
    QTest::newRow("21 days back from the right, Start With toggled")
        << fromRight << calc << and_(shows(fromRight, 0, paneOn(TDate(30, 11, 1999))), [](WindowMove& m) {
               m.dayCountSelected = true;
               m.next.calculator.startSide = StartSide::left;
               m.announced.startsWithNow = StartSide::left;
           });
    const WindowState tooFar = with([](WindowState& s) { s.calculator = {StartSide::left, Direction::plus, "999999", false}; });
    QTest::newRow("past the range: refused, the count selected")
        << tooFar << calc << and_(WindowMove::none(tooFar), [](WindowMove& m) {
               m.refusal = Refusal::afterLatest;
               m.dayCountSelected = true;
           });
    QTest::newRow("no Start With: refused, nothing else") << start << calc
                                                         << and_(WindowMove::none(start), [](WindowMove& m) { m.refusal = Refusal::noStartSide; });
    const WindowState noCount = with([](WindowState& s) { s.calculator = {StartSide::left, Direction::minus, "", false}; });
    QTest::newRow("no count to subtract") << noCount << calc
                                          << and_(WindowMove::none(noCount), [](WindowMove& m) { m.refusal = Refusal::noCountToSubtract; });
    QTest::newRow("Start With chosen") << start << Event([](auto& s) { return startSideChosen(s, StartSide::right); })
                                       << and_(WindowMove::none(start), [](WindowMove& m) { m.next.calculator.startSide = StartSide::right; });
    QTest::newRow("Minus chosen") << start << Event([](auto& s) { return directionChosen(s, Direction::minus); })
                                  << and_(WindowMove::none(start), [](WindowMove& m) { m.next.calculator.direction = Direction::minus; });
    QTest::newRow("a count typed") << start << Event([](auto& s) { return dayCountTyped(s, "12"); })
                                   << and_(WindowMove::none(start), [](WindowMove& m) { m.next.calculator.dayCount = "12"; });
    QTest::newRow("Toggle Start With") << start << Event([](auto& s) { return startWithToggled(s); })
                                       << and_(WindowMove::none(start), [](WindowMove& m) {
                                              m.next.calculator.toggleStartWith = true;
                                              m.announced = {Announcement::Kind::toggleStartWith};
                                          });

    // A paste, a start on a date, the clock.
    QTest::newRow("a date pasted into the right pane") << start << Event([](auto& s) { return datePasted(s, 1, TDate(4, 7, 2026)); })
                                                       << shows(start, 1, paneOn(TDate(4, 7, 2026)));
    QTest::newRow("no date on the clipboard")
        << start << Event([](auto& s) { return datePasted(s, 0, std::unexpected(Refusal::notADate)); })
        << and_(WindowMove::none(start), [](WindowMove& m) {
               m.beep = true;
               m.announced = {Announcement::Kind::noDateOnClipboard};
           });
    QTest::newRow("a pasted date out of the range")
        << start << Event([](auto& s) { return datePasted(s, 1, std::unexpected(Refusal::yearAfterLatest)); })
        << and_(WindowMove::none(start), [](WindowMove& m) {
               m.refusal = Refusal::yearAfterLatest;
               m.pane = 1;
           });
    QTest::newRow("show DATE") << start << Event([](auto& s) { return startedOn(s, TDate(1, 3, 2026)); })
                               << shows(start, 0, paneOn(TDate(1, 3, 2026)));
    QTest::newRow("midnight: both panes again, the selection kept")
        << start << Event([](auto& s) { return todayChanged(s, TDate(22, 12, 1999), true); })
        << and_(WindowMove::none(start), [](WindowMove& m) {
               m.next.today = TDate(22, 12, 1999);
               m.panesShown = {true, true};
           });
    QTest::newRow("the clock leaves the range")
        << start << Event([](auto& s) { return todayChanged(s, latestDate, false); })
        << and_(WindowMove::none(start), [](WindowMove& m) {
               m.next.today = latestDate;
               m.next.clockInRange = false;
               m.panesShown = {true, true};
           });
    QTest::newRow("the clock on the same day") << start << Event([](auto& s) { return todayChanged(s, today, true); })
                                               << WindowMove::none(start);
    QTest::newRow("the holidays changed") << start << Event([](auto& s) { return shownAgain(s); })
                                          << and_(WindowMove::none(start), [](WindowMove& m) { m.panesShown = {true, true}; });
}

void TstWindowModel::moves()
{
    QFETCH(WindowState, from);
    QFETCH(Event, event);
    QFETCH(WindowMove, expected);
    const WindowMove move = event(from);
    QCOMPARE(move.next.panes[0], expected.next.panes[0]);
    QCOMPARE(move.next.panes[1], expected.next.panes[1]);
    QVERIFY(move.next.calculator == expected.next.calculator);
    QCOMPARE(move.next.today, expected.next.today);
    QCOMPARE(move.next.clockInRange, expected.next.clockInRange);
    QVERIFY2(move.refusal == expected.refusal,
             qPrintable(QStringLiteral("refusal %1, expected %2").arg(move.refusal ? int(*move.refusal) : -1).arg(expected.refusal ? int(*expected.refusal) : -1)));
    QCOMPARE(move.beep, expected.beep);
    QVERIFY(move.panesShown == expected.panesShown);
    QCOMPARE(move.typedInto, expected.typedInto);
    if (move.typedInto != PaneEdit::none || move.refusal)
        QCOMPARE(move.pane, expected.pane);
    QCOMPARE(move.dayCountSelected, expected.dayCountSelected);
    QCOMPARE(move.shownBeforeRefusal, expected.shownBeforeRefusal);
    QVERIFY(move.announced == expected.announced);
}

void TstWindowModel::view_data()
{
    QTest::addColumn<WindowState>("state");
    QTest::addColumn<QString>("daysBetween");
    QTest::addColumn<bool>("calculateEnabled");
    QTest::addColumn<bool>("statusShowsToday");
    QTest::newRow("both on today") << start << "0" << false << true;
    QTest::newRow("four days apart, a count typed") << with([](WindowState& s) {
        s.panes[1].selectedDay = 25;
        s.calculator.dayCount = "3";
    }) << "4" << true << true;
    QTest::newRow("a pane without a day") << with([](WindowState& s) { s.panes[0].selectedDay.reset(); }) << "" << false << true;
    QTest::newRow("the clock outside the range") << windowOn(latestDate, false) << "0" << false << false;
}

void TstWindowModel::view()
{
    QFETCH(WindowState, state);
    QFETCH(QString, daysBetween);
    QFETCH(bool, calculateEnabled);
    QFETCH(bool, statusShowsToday);
    const WindowView view = windowView(state, CalendarLocale::english());
    QCOMPARE(QString::fromStdString(view.daysBetween), daysBetween);
    QCOMPARE(view.calculateEnabled, calculateEnabled);
    QCOMPARE(view.statusDate.has_value(), statusShowsToday);
    for (int pane : {0, 1}) {
        // Each pane's view is its own state's, marked with today while the clock is in the range.
        QVERIFY(view.panes[pane] == paneView(state.panes[pane], state.todayMarked()));
        int marked = 0;
        for (const DayMarks& cell : view.panes[pane].cells)
            marked += cell.isToday;
        QCOMPARE(marked, statusShowsToday && state.panes[pane].monthStart == TDate(1, 12, 1999) ? 1 : 0);
    }
}

// A move that changes nothing leaves nothing to do, so the dialog writes
// nothing and reads no file for it.
void TstWindowModel::nothingHappensTwice()
{
    const WindowMove typed = dayCountTyped(start, "5");
    QVERIFY(!typed.changesNothing(start));
    QVERIFY(dayCountTyped(typed.next, "5").changesNothing(typed.next));
    QVERIFY(startSideChosen(calculator, StartSide::left).changesNothing(calculator));
    QVERIFY(!dayClicked(start, 0, 21).changesNothing(start));   // the same day, told again
}

namespace {
WorkCalendar christmas()
{
    return WorkCalendar(*readHolidayRules("--12-25 # Christmas Day\n--12-26 # Boxing Day\n"));
}
}

// The tooltip of a day: its weekday in the locale's words, the names of its
// holidays, its ISO week and its day of the year.
void TstWindowModel::detailsOfDays_data()
{
    QTest::addColumn<TDate>("date");
    QTest::addColumn<QString>("details");
    QTest::newRow("a working Tuesday") << TDate(21, 12, 1999) << QStringLiteral("Tuesday \u00B7 1999-W51-2 \u00B7 day 355 of the year");
    QTest::newRow("Christmas") << TDate(25, 12, 2026) << QStringLiteral("Friday \u00B7 Christmas Day \u00B7 2026-W52-5 \u00B7 day 359 of the year");
    QTest::newRow("in the first ISO week of the next year") << TDate(31, 12, 2024)
                                                             << QStringLiteral("Tuesday \u00B7 2025-W01-2 \u00B7 day 366 of the year");
}

void TstWindowModel::detailsOfDays()
{
    QFETCH(TDate, date);
    QFETCH(QString, details);
    QCOMPARE(QString::fromStdString(detailsOfDay(date, CalendarLocale::english(), christmas())), details);
    // The weekday is the locale's word.
    CalendarLocale german = CalendarLocale::english();
    german.dayNames[date.weekday() - 1] = "Wochentag";
    QVERIFY(QString::fromStdString(detailsOfDay(date, german, christmas())).startsWith(QStringLiteral("Wochentag \u00B7 ")));
}

// A name the rules give in several languages is told in the user's (the
// messages' languages, as gettext reads them), else in the first given.
void TstWindowModel::aDayNamedInTheUsersLanguage()
{
    const WorkCalendar named(*readHolidayRules("--12-25 # Christmas Day | de: 1. Weihnachtstag | fr: Noël\n"));
    const TDate christmasDay(25, 12, 2026);
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    for (const auto& [language, name] : {std::pair{"de_AT", "1. Weihnachtstag"}, std::pair{"fr", "No\u00EBl"}, std::pair{"it", "Christmas Day"}}) {
        qputenv("LANGUAGE", language);
        QCOMPARE(QString::fromStdString(dayOffText(christmasDay, named)), QString::fromUtf8(name));
        QVERIFY2(QString::fromStdString(detailsOfDay(christmasDay, CalendarLocale::english(), named)).contains(QString::fromUtf8(name)), language);
    }
    qunsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, "C");
    QCOMPARE(QString::fromStdString(dayOffText(christmasDay, named)), QStringLiteral("Christmas Day"));
}

// The readout's hint counts working days with the holidays in use, and says
// when the file was not used; without a selected day on both sides it is empty.
void TstWindowModel::theReadoutsHint()
{
    WindowState state = windowOn(TDate(24, 12, 2026), true);
    state.panes[1] = paneOn(TDate(28, 12, 2026));
    const std::string hint = daysBetweenHint(state, CalendarLocale::english(), christmas(), {});
    QVERIFY2(hint.ends_with("\u00B7 1 working day"), hint.c_str());
    QVERIFY(daysBetweenHint(state, CalendarLocale::english(), WorkCalendar(), {}).ends_with("2 working days"));   // Christmas and Boxing Day worked
    QVERIFY(daysBetweenHint(state, CalendarLocale::english(), WorkCalendar(), "line 3: no rule").find(
                "\nThe holiday file was not used: line 3: no rule. Working days are counted with Saturday and Sunday off.")
            != std::string::npos);
    state.panes[0].selectedDay.reset();
    QCOMPARE(daysBetweenHint(state, CalendarLocale::english(), christmas(), "ignored"), std::string());
}

// A day's cell as a screen reader hears it: today is said after the day
// and before its details; a day before the first Gregorian day says why it
// cannot be chosen; today wins over that.
void TstWindowModel::spokenCells_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("isToday");
    QTest::addColumn<bool>("beforeGregorian");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    const QString details = QStringLiteral("Friday \u00B7 2026-W52-5");
    QTest::newRow("a plain day") << 24 << false << false << QStringLiteral("24") << details;
    QTest::newRow("today") << 25 << true << false << QStringLiteral("25, today") << QStringLiteral("today \u00B7 ") + details;
    QTest::newRow("before the first Gregorian day")
        << 3 << false << true << QStringLiteral("3") << QStringLiteral("before the first Gregorian day \u00B7 ") + details;
    QTest::newRow("today before it") << 3 << true << true << QStringLiteral("3, today") << QStringLiteral("today \u00B7 ") + details;
}

void TstWindowModel::spokenCells()
{
    QFETCH(int, day);
    QFETCH(bool, isToday);
    QFETCH(bool, beforeGregorian);
    QFETCH(QString, text);
    QFETCH(QString, description);
    const SpokenCell told = spokenCell(day, isToday, beforeGregorian, "Friday \u00B7 2026-W52-5", CalendarLocale::english());
    QCOMPARE(QString::fromStdString(told.text), text);
    QCOMPARE(QString::fromStdString(told.description), description);
}

// The sentence each announcement says: which calendar, the day in the long
// form the dialog gives (or the month, in the locale's words, without a
// day), its day off, the days between in the right number, and the side a
// calculation starts with now.
void TstWindowModel::announcements_data()
{
    QTest::addColumn<WindowState>("state");
    QTest::addColumn<Announcement>("announcement");
    QTest::addColumn<QString>("sentence");
    using K = Announcement::Kind;
    const WindowState christmasLeft = with([](WindowState& s) { s.panes = {paneOn(TDate(25, 12, 2026)), paneOn(TDate(29, 12, 2026))}; });
    const WindowState oneApart = with([](WindowState& s) { s.panes = {paneOn(TDate(25, 12, 2026)), paneOn(TDate(26, 12, 2026))}; });
    const WindowState noDay = with([](WindowState& s) { s.panes[1].selectedDay.reset(); }, christmasLeft);
    const WindowState toggled = with([](WindowState& s) { s.calculator.toggleStartWith = true; });
    QTest::newRow("a day off, days between") << christmasLeft << Announcement{K::pane, leftPane}
                                             << QStringLiteral("Left calendar: long form of 25, Christmas Day. 4 days between.");
    QTest::newRow("one day between") << oneApart << Announcement{K::pane, leftPane}
                                     << QStringLiteral("Left calendar: long form of 25, Christmas Day. 1 day between.");
    QTest::newRow("no day in the right pane") << noDay << Announcement{K::pane, rightPane}
                                              << QStringLiteral("Right calendar: Dezember 2026, no day selected.");
    QTest::newRow("no days between without a day") << noDay << Announcement{K::pane, leftPane}
                                                    << QStringLiteral("Left calendar: long form of 25, Christmas Day.");
    QTest::newRow("after a calculation") << christmasLeft << Announcement{K::pane, rightPane, StartSide::right}
                                         << QStringLiteral("Right calendar: long form of 29. 4 days between. Start with the right calendar.");
    QTest::newRow("no day selected") << start << Announcement{K::noDaySelected, rightPane}
                                     << QStringLiteral("Right calendar: no day selected");
    QTest::newRow("no date on the clipboard") << start << Announcement{K::noDateOnClipboard, leftPane}
                                              << QStringLiteral("The clipboard holds no date");
    QTest::newRow("toggle on") << toggled << Announcement{K::toggleStartWith}
                               << QStringLiteral("Toggle 'Start With' After Calculation: on");
    QTest::newRow("toggle off") << start << Announcement{K::toggleStartWith}
                                << QStringLiteral("Toggle 'Start With' After Calculation: off");
    QTest::newRow("nothing") << start << Announcement{} << QString();
}

void TstWindowModel::announcements()
{
    QFETCH(WindowState, state);
    QFETCH(Announcement, announcement);
    QFETCH(QString, sentence);
    // The month is named in the locale's words; the day's long form is the dialog's.
    CalendarLocale german = CalendarLocale::english();
    german.titleForms[11] = "Dezember %1";
    // The selected day's long form, as the dialog's locale writes it: here only a text to pass on.
    const std::string longDate = "long form of " + std::to_string(state.panes[announcement.pane].selectedDay.value_or(0));
    QCOMPARE(QString::fromStdString(announcementText(state, announcement, german, christmas(), longDate)), sentence);
}

QTEST_APPLESS_MAIN(TstWindowModel)
#include "tst_windowmodel.moc"
