// The main dialog's first screen, its clicks and readouts, and its own commands.
#include "../support/DialogFixture.h"
#include "platform/PaintedAreaWidget.h"


#include <QAccessible>

// Drives the main dialog through simulated clicks, typing, list choices and commands, then
// compares its titles, lists, readouts and grid state with written-out expectations. A test starts
// by building a DialogFixture on a given date, which stands in for the system clock and puts both
// panes on that day unless it lies outside the range or a start date moves the left one. Pane 0 is
// the left calendar and pane 1 the right, and paneControls maps that index to the pane's controls,
// so the same checks can loop over both sides. The days-between readout joins the two panes, which
// is why many tests act on one pane and then look at that readout or at the other pane.
class TstPenvoryDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data by name alone: the data slot
    // runs first, then the test runs once per row. Renaming one of a pair means renaming the
    // other.
    void firstScreen_data();
    void firstScreen();
    void todayKeepsTime();
    void clockOutsideTheRange_data();
    void clockOutsideTheRange();
    void startsOnAGivenDay_data();
    void startsOnAGivenDay();
    void gridsLieWhereThePlaceholdersWere();
    void clickSelectsADay_data();
    void clickSelectsADay();
    void daysBetween_data();
    void daysBetween();
    void clickWithoutOtherSelectionLeavesReadout();
    void clickOnSelectedDayRewritesReadouts();
    void enterAndEscapeChangeNothing();
    void toggleStartWithCheckMark();
    void paintDrawsBothGrids();
    void gridsAreTablesOfDaysForScreenReaders();
};

// Past midnight the mark of today, the status line and the Today buttons
// move to the new day within seconds; what the panes show and select stays.
void TstPenvoryDlg::todayKeepsTime()
{
    // Both panes start on the 31st. The click moves the right one to the 24th, so the two
    // selections differ and the readout is 7; a refresh at midnight that reset either pane would
    // show up in the checks below.
    DialogFixture f({31, 12, 2026});
    f.clickDay(1, 24);
    // Only the clock is changed here. The dialog has to notice the new day by itself, so the next
    // check keeps the event loop running and polls, for up to ten seconds.
    setFixedToday(CivilDate{1, 1, 2027});
    QTRY_COMPARE_WITH_TIMEOUT(f.text(C::TodayText), QStringLiteral("Friday, January 1, 2027"), 10000);
    for (int pane : {0, 1}) {
        QCOMPARE(f.text(paneControls[pane].title), QStringLiteral("December, 2026"));
        // The panes still show December 2026, which does not contain the new today, so no cell is
        // marked: -1 stands for no marked day.
        QCOMPARE(f.gridToday(pane), -1);
    }
    QCOMPARE(f.gridSelection(0), 31);
    QCOMPARE(f.gridSelection(1), 24);
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("7"));
    // The Today button must use the new date, not the one the dialog opened with: it turns the
    // left pane to January 2027 and selects the 1st, which now carries the mark as well.
    f.click(C::LeftToday);
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("January, 2027"));
    QCOMPARE(f.gridSelection(0), 1);
    QCOMPARE(f.gridToday(0), 1);
    // Back into the range after a clock outside it.
    setFixedToday(CivilDate{1, 1, 4000});
    // The clock moves past the range while the dialog is open. The status line must change to the
    // explanation, and the mark must leave 1 January 2027 although that month is still on show.
    QTRY_COMPARE_WITH_TIMEOUT(f.text(C::TodayText),
                              QStringLiteral("The system clock's date lies outside the range this program can show."),
                              10000);
    QCOMPARE(f.gridToday(0), -1);
}

// The rows sit just past the two ends of the range, 14 September 1752 and 31 December 3999, plus
// one year of five digits. The selected column holds the end day that the panes must fall back to.
void TstPenvoryDlg::clockOutsideTheRange_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("selected");
    QTest::newRow("the day before the range") << 13 << 9 << 1752 << "September, 1752" << 14;
    QTest::newRow("the day after it") << 1 << 1 << 4000 << "December, 3999" << 31;
    QTest::newRow("a year past 9999") << 1 << 1 << 10000 << "December, 3999" << 31;
}

// The window opens on the range's nearer end, marks no day as today and
// says why in its status line.
void TstPenvoryDlg::clockOutsideTheRange()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, title);
    QFETCH(int, selected);
    // The casts lose nothing: the largest value in the rows, the year 10000, fits in 16 bits.
    DialogFixture f({std::uint16_t(day), std::uint16_t(month), std::uint16_t(year)});
    for (int pane : {0, 1}) {
        QCOMPARE(f.text(paneControls[pane].title), title);
        QCOMPARE(f.gridSelection(pane), selected);
        QCOMPARE(f.gridToday(pane), -1);
    }
    const QString outside = QStringLiteral("The system clock's date lies outside the range this program can show.");
    QCOMPARE(f.text(C::TodayText), outside);
    QCOMPARE(f.control(C::TodayText)->accessibleName(), outside);   // no day, so not told as today
    // Both panes fall back to the same end of the range, so the difference is 0 and not blank, as
    // it would be if a pane had no selected day.
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
    QVERIFY(f.boxes.empty());
}

// The day of the year is told in three digits with leading zeros: 29 February is 31 + 29 = 60,
// shown as "060", and 31 December of a leap year is "366". The dayEntries column is the length of
// the month, so February 2000 has 29.
void TstPenvoryDlg::firstScreen_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("monthEntry");
    QTest::addColumn<int>("dayEntries");
    QTest::addColumn<QString>("dayOfYear");
    QTest::addColumn<QString>("status");
    QTest::newRow("21 December 1999") << 21 << 12 << 1999 << "December, 1999" << "Dec" << 31 << "355"
                                      << "Tuesday, December 21, 1999";
    QTest::newRow("leap day 2000") << 29 << 2 << 2000 << "February, 2000" << "Feb" << 29 << "060"
                                   << "Tuesday, February 29, 2000";
    QTest::newRow("new year") << 1 << 1 << 2001 << "January, 2001" << "Jan" << 31 << "001" << "Monday, January 1, 2001";
    QTest::newRow("end of a leap year") << 31 << 12 << 2000 << "December, 2000" << "Dec" << 31 << "366"
                                        << "Sunday, December 31, 2000";
    QTest::newRow("September: the longest title") << 7 << 9 << 2001 << "September, 2001" << "Sep" << 30 << "250"
                                                  << "Friday, September 7, 2001";
}

void TstPenvoryDlg::firstScreen()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, title);
    QFETCH(QString, monthEntry);
    QFETCH(int, dayEntries);
    QFETCH(QString, dayOfYear);
    QFETCH(QString, status);
    DialogFixture f({std::uint16_t(day), std::uint16_t(month), std::uint16_t(year)});
    for (int pane : {0, 1}) {
        QCOMPARE(f.text(paneControls[pane].title), title);
        QCOMPARE(f.list(paneControls[pane].monthList)->count(), 12);
        QCOMPARE(f.list(paneControls[pane].monthList)->itemText(0), QStringLiteral("Jan"));
        QCOMPARE(f.list(paneControls[pane].monthList)->itemText(11), QStringLiteral("Dec"));
        QCOMPARE(f.text(paneControls[pane].monthList), monthEntry);
        QCOMPARE(f.list(paneControls[pane].dayList)->count(), dayEntries);
        // The last entry's text equals the number of entries, so the day list starts at 1 and has
        // no blank or extra line: with 31 entries, index 30 reads "31".
        QCOMPARE(f.list(paneControls[pane].dayList)->itemText(dayEntries - 1), QString::number(dayEntries));
        QCOMPARE(f.text(paneControls[pane].dayList), QString::number(day));
        QCOMPARE(f.text(paneControls[pane].year), QString::number(year));
        QCOMPARE(f.text(paneControls[pane].dayOfYear), dayOfYear);
        QCOMPARE(f.gridSelection(pane), day);
        QCOMPARE(f.gridToday(pane), day);
        QCOMPARE(f.firstEnabledDay(pane), 1);
        QVERIFY(f.dialog->paneHasSelectedDay(pane));
    }
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
    QCOMPARE(f.text(C::TodayText), status);
    // The status line is a disabled control by design, so its state is checked along with its
    // text.
    QVERIFY(!f.control(C::TodayText)->isEnabled());
    for (C id : {C::StartWithLeft, C::StartWithRight, C::Plus, C::Minus})
        QVERIFY(!f.checked(id));
    QCOMPARE(f.text(C::DayCount), QString());
    QVERIFY(!f.control(C::Calculate)->isEnabled());
    // The default button is IDOK, while Calculate is disabled and not the default. Enter in an
    // edit field therefore does not start a calculation; enterAndEscapeChangeNothing tries it.
    QCOMPARE(f.dialog->defaultId(), IDOK);
    QVERIFY(!qobject_cast<QPushButton*>(f.control(C::Calculate))->isDefault());
    QVERIFY(f.boxes.empty());
}

void TstPenvoryDlg::startsOnAGivenDay_data()
{
    // Today is 22 December 2026 in every row; the right calendar stays on it.
    QTest::addColumn<QString>("date");
    // Tells whether the fixture should report the date as accepted. The refused rows cover a day
    // that does not exist (2026 is no leap year), a real day just before the range, and text that
    // is no date.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("dayOfYear");
    QTest::addColumn<QString>("daysBetween");
    // From 22 December 2026 to the same day in 2029 is 1096 days, as 2028 is a leap year; 9 more
    // reach 31 December, then 31 + 14 give 1150.
    QTest::newRow("another year") << "2030-02-14" << true << "February, 2030" << 14 << "045" << "1150";
    QTest::newRow("today") << "2026-12-22" << true << "December, 2026" << 22 << "356" << "0";
    // Day 258 is 244 + 14: the days of January to August in a leap year plus the day of the month.
    // The days that the calendar change left out of September 1752 are thus counted in the number.
    QTest::newRow("the earliest date") << "1752-09-14" << true << "September, 1752" << 14 << "258" << "100175";
    // The distances from today to the two ends, 100175 and 720632, add up to 820807, the figure
    // for the whole range in daysBetween_data. A change to the range has to keep the three in
    // step.
    QTest::newRow("the latest date") << "3999-12-31" << true << "December, 3999" << 31 << "365" << "720632";
    QTest::newRow("no such day: today kept") << "2026-02-29" << false << "December, 2026" << 22 << "356" << "0";
    QTest::newRow("before the range: today kept") << "1752-09-13" << false << "December, 2026" << 22 << "356" << "0";
    QTest::newRow("no date: today kept") << "tomorrow" << false << "December, 2026" << 22 << "356" << "0";
}

void TstPenvoryDlg::startsOnAGivenDay()
{
    QFETCH(QString, date);
    QFETCH(bool, taken);
    QFETCH(QString, title);
    QFETCH(int, day);
    QFETCH(QString, dayOfYear);
    QFETCH(QString, daysBetween);
    // The start date goes in as text, so parsing and range checking are tested too. Both outcomes
    // matter: startedOn tells whether the date was taken, and a refused one must leave the left
    // pane on today without opening a message box.
    DialogFixture f({22, 12, 2026}, true, date.toStdString());
    QCOMPARE(f.startedOn, taken);
    QCOMPARE(f.text(paneControls[0].title), title);
    QCOMPARE(f.text(paneControls[0].dayList), QString::number(day));
    QCOMPARE(f.gridSelection(0), day);
    QCOMPARE(f.text(paneControls[0].dayOfYear), dayOfYear);
    QCOMPARE(f.text(paneControls[1].title), QStringLiteral("December, 2026"));
    QCOMPARE(f.gridSelection(1), 22);
    QCOMPARE(f.text(C::DaysBetween), daysBetween);
    QVERIFY(f.boxes.empty());
}

// The grid's corner is given in dialog units, which follow the font, but its size is fixed in
// pixels: seven columns and six rows of 15 pixels make 105 by 90.
void TstPenvoryDlg::gridsLieWhereThePlaceholdersWere()
{
    DialogFixture f({21, 12, 1999});
    const DialogUnits& u = f.dialog->units();
    QCOMPARE(f.dialog->gridRectOf(0), (TRect{u.x(10), u.y(34), u.x(10) + 105, u.y(34) + 90}));
    QCOMPARE(f.dialog->gridRectOf(1), (TRect{u.x(144), u.y(34), u.x(144) + 105, u.y(34) + 90}));
    // The placeholder stays round its grid as the grid's keyboard stop, the
    // one control there; the clicks it takes reach the dialog (clickSelectsADay).
    for (int pane : {0, 1}) {
        const TRect r = f.dialog->gridRectOf(pane);
        QWidget* placeholder = f.control(paneControls[pane].grid);
        constexpr int mark = PaintedAreaWidget::markWidth;
        // QRect takes a width and height where TRect takes right and bottom edges. The placeholder
        // reaches markWidth beyond the grid on all four sides, leaving room for the focus mark
        // without covering cells.
        QCOMPARE(placeholder->geometry(), QRect(r.left, r.top, 105, 90).adjusted(-mark, -mark, mark, mark));
        QCOMPARE(f.dialog->widget()->childAt(QPoint(r.left + 50, r.top + 40)), placeholder);
    }
}

void TstPenvoryDlg::clickSelectsADay_data()
{
    // December 1999 starts on a Wednesday: column 3.
    QTest::addColumn<int>("pane");
    // Offsets are built from 15-pixel cells: 45 + 7 is the middle of column 3, and 30 + 7 the
    // middle of row 2, which together hit the 15th.
    QTest::addColumn<int>("dx");   // from the grid's origin
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("selected");
    QTest::newRow("left, the 1st") << 0 << 45 + 7 << 7 << 1;
    QTest::newRow("right, the 15th") << 1 << 45 + 7 << 30 + 7 << 15;
    // A cell owns its left and top edge but not its right and bottom one. At x = 60 column 4
    // begins, so the click takes the 2nd; at y = 15 row 1 begins, so x = 52 takes the 8th.
    QTest::newRow("top-left pixel of the 2nd") << 0 << 60 << 0 << 2;
    QTest::newRow("right edge line of the 1st is the 2nd") << 0 << 60 << 5 << 2;
    QTest::newRow("bottom edge line of the 1st is the 8th") << 0 << 52 << 15 << 8;
    // From here on the clicks hit no day, and the expected 21 is the selection left as it was. The
    // grid's right and bottom edges, 105 and 90, are already outside it.
    QTest::newRow("blank cell before the 1st") << 0 << 7 << 7 << 21;
    QTest::newRow("blank cell after the 31st") << 1 << 105 - 3 << 75 + 3 << 21;
    QTest::newRow("first pixel after the left grid") << 0 << 105 << 40 << 21;
    QTest::newRow("first pixel below the grid") << 0 << 50 << 90 << 21;
}

void TstPenvoryDlg::clickSelectsADay()
{
    QFETCH(int, pane);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, selected);
    DialogFixture f({21, 12, 1999});
    const TRect grid = f.dialog->gridRectOf(pane);
    f.clickAt({grid.left + dx, grid.top + dy});
    QCOMPARE(f.gridSelection(pane), selected);
    QCOMPARE(f.text(paneControls[pane].dayList), QString::number(selected));
    // 334 days of 1999 come before December, so the 1st gives 335 and the 15th gives 349.
    QCOMPARE(f.text(paneControls[pane].dayOfYear), QString::asprintf("%03i", 334 + selected));
    // The other pane stays on the 21st, and the readout has no sign: a click on the 15th gives 6.
    QCOMPARE(f.text(C::DaysBetween), QString::number(selected > 21 ? selected - 21 : 21 - selected));
    QCOMPARE(f.gridSelection(1 - pane), 21);
    QCOMPARE(f.text(paneControls[pane].title), QStringLiteral("December, 1999"));
    QVERIFY(f.boxes.empty());
}

// The distance is the same in either direction: 2000 is a leap year, so 1 January 2000 and 1
// January 2001 are 366 days apart whichever pane holds the earlier date.
void TstPenvoryDlg::daysBetween_data()
{
    QTest::addColumn<int>("leftYear");
    QTest::addColumn<int>("leftMonth");
    QTest::addColumn<int>("leftDay");
    QTest::addColumn<int>("rightYear");
    QTest::addColumn<int>("rightMonth");
    QTest::addColumn<int>("rightDay");
    QTest::addColumn<QString>("readout");
    QTest::newRow("same date") << 2000 << 1 << 1 << 2000 << 1 << 1 << "0";
    QTest::newRow("a leap year apart") << 2000 << 1 << 1 << 2001 << 1 << 1 << "366";
    QTest::newRow("the other way round") << 2001 << 1 << 1 << 2000 << 1 << 1 << "366";
    QTest::newRow("the whole range") << 1752 << 9 << 14 << 3999 << 12 << 31 << "820807";
}

void TstPenvoryDlg::daysBetween()
{
    QFETCH(int, leftYear);
    QFETCH(int, leftMonth);
    QFETCH(int, leftDay);
    QFETCH(int, rightYear);
    QFETCH(int, rightMonth);
    QFETCH(int, rightDay);
    QFETCH(QString, readout);
    DialogFixture f({1, 1, 2000});
    const int years[] = {leftYear, rightYear}, months[] = {leftMonth, rightMonth}, days[] = {leftDay, rightDay};
    for (int pane : {0, 1}) {
        // List entries count from 0, so September is index 8. The month is set before the year
        // because 1752 together with the starting January would lie before the range, and the day
        // is clicked last, when the grid shows the wanted month.
        f.choose(paneControls[pane].monthList, months[pane] - 1);
        f.replaceText(paneControls[pane].year, QString::number(years[pane]));
        f.clickDay(pane, days[pane]);
    }
    QCOMPARE(f.text(C::DaysBetween), readout);
    QVERIFY(f.boxes.empty());
}

// Without a day in both panes there is no difference to tell, so the readout stays blank. The
// clicked pane still updates its own day list and day of the year, here 334 + 5 = 339.
void TstPenvoryDlg::clickWithoutOtherSelectionLeavesReadout()
{
    DialogFixture f({21, 12, 1999});
    f.replaceText(C::RightDayOfYear, QString());   // the right pane loses its day
    QVERIFY(!f.dialog->paneHasSelectedDay(1));
    QCOMPARE(f.text(C::DaysBetween), QString());
    f.clickDay(0, 5);
    QCOMPARE(f.text(C::LeftDayList), QStringLiteral("5"));
    QCOMPARE(f.text(C::LeftDayOfYear), QStringLiteral("339"));
    QCOMPARE(f.text(C::DaysBetween), QString());
}

// A click on the day already selected is not skipped as a change of nothing: it writes the
// readouts again from the pane's date, which replaces a half-typed year.
void TstPenvoryDlg::clickOnSelectedDayRewritesReadouts()
{
    DialogFixture f({21, 12, 1999});
    f.type(C::LeftYear, QStringLiteral("\b"));   // the year text, half typed: "199"
    QCOMPARE(f.text(C::LeftYear), QStringLiteral("199"));
    f.clickDay(0, 21);
    QCOMPARE(f.text(C::LeftYear), QStringLiteral("1999"));
    QCOMPARE(f.text(C::LeftDayOfYear), QStringLiteral("355"));
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
}

// The keys go to an empty edit field, where Enter could trigger a default button and Escape could
// close the window. The pointer is tested before isVisible, so a dialog without a widget fails the
// check instead of crashing it.
void TstPenvoryDlg::enterAndEscapeChangeNothing()
{
    DialogFixture f({21, 12, 1999});
    f.dialog->widget()->activateWindow();
    QWidget* edit = f.control(C::DayCount);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(f.dialog->widget() && f.dialog->widget()->isVisible());
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
    QVERIFY(f.boxes.empty());
}

void TstPenvoryDlg::toggleStartWithCheckMark()
{
    DialogFixture f({21, 12, 1999});
    // Asks for the check mark as a menu would, with a new enabler for each query, so no mark is
    // left from the last one. It uses qFatal because QVERIFY leaves with a plain return, which a
    // lambda returning bool cannot have.
    auto checkMark = [&]() -> bool {
        TCommandEnabler enabler(MenuCommand::ToggleStartWith);
        if (!f.dialog->enableCommand(enabler))
            qFatal("the dialog answers the enabler of Toggle Start With");
        return enabler.checked();
    };
    QVERIFY(!checkMark());
    QVERIFY(f.dialog->routeCommand(MenuCommand::ToggleStartWith));
    QVERIFY(checkMark());
    QVERIFY(f.dialog->routeCommand(MenuCommand::ToggleStartWith));
    QVERIFY(!checkMark());
    // The frame's command is not the dialog's.
    QVERIFY(!f.dialog->routeCommand(MenuCommand::AlwaysOnTop));
}

// Layout positions are in logical pixels but the grabbed image is in device pixels, so each point
// is multiplied by the image's ratio. The plain day sampled is the 5th, in row 1, column 0.
void TstPenvoryDlg::paintDrawsBothGrids()
{
    DialogFixture f({21, 12, 1999});
    const QImage image = f.dialog->widget()->grab().toImage();
    for (int pane : {0, 1}) {
        const TRect r = f.dialog->gridRectOf(pane);
        const qreal ratio = image.devicePixelRatio();
        // The selected 21st: row 3, column 2, pale yellow inside.
        QCOMPARE(image.pixelColor(QPoint((r.left + 30 + 3) * ratio, (r.top + 45 + 12) * ratio)), QColor(255, 255, 128));
        // A plain day's fill is the grid's grey.
        QCOMPARE(image.pixelColor(QPoint((r.left + 1) * ratio, (r.top + 16) * ratio)), QColor(192, 192, 192));
    }
}

void TstPenvoryDlg::gridsAreTablesOfDaysForScreenReaders()
{
    DialogFixture f({21, 12, 1999});
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.dialog->widget());
    QVERIFY(dialog);
    QList<QAccessibleInterface*> tables;
    QStringList unnamed;
    // The unnamed controls say nothing; each grid's placeholder is told as its table.
    const QStringList silent = {objectNameOf(unnamedControl)};
    // Walks the dialog's direct children once, sorting out the tables and collecting by object
    // name the controls that have no accessible name, so a failure lists them all.
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        if (child->role() == QAccessible::Table)
            tables << child;
        else if (child->text(QAccessible::Name).isEmpty() && child->object()
                 && !silent.contains(child->object()->objectName()))
            unnamed << child->object()->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
    // The count is checked before the list is indexed. The child order matters as well: the left
    // calendar has to come first.
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables[0]->text(QAccessible::Name), QStringLiteral("December, 1999, left calendar"));
    QCOMPARE(tables[0]->object(), f.control(C::LeftGrid));
    QCOMPARE(tables[1]->object(), f.control(C::RightGrid));
    QAccessibleTableInterface* table = tables[1]->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 7);
    // December 1999: the 21st in row 3, column 2; selected and today.
    QAccessibleInterface* cell = table->cellAt(3, 2);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("21, today"));
    QVERIFY(cell->state().selected);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("today \u00B7 Tuesday \u00B7 1999-W51-2 \u00B7 day 355 of the year"));
    QCOMPARE(table->selectedCellCount(), 1);
    // December 1999 starts on a Wednesday, so the first cell is blank: it exists in the table but
    // has no name.
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString());
    // A click moves what is told.
    f.clickDay(1, 5);
    // The 5th is not today, so its name is the bare number, without the ", today" that the 21st
    // carries.
    QCOMPARE(table->selectedCells().value(0)->text(QAccessible::Name), QStringLiteral("5"));
    // The interface fetched before the click is asked again, so a cell has to look up its state
    // when asked and not keep what held when it was made.
    QVERIFY(!cell->state().selected);
    const QRect r = cell->rect();
    QCOMPARE(r.size(), QSize(15, 15));
    // The year's spin arrows are a spin box whose actions step the year.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(f.control(C::LeftYearSpin));
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Year up or down, left calendar"));
    // The action must work like a click on the arrow: the left pane goes from 1999 to 2000 and
    // keeps its month.
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 2000"));
}

QTEST_MAIN(TstPenvoryDlg)
#include "tst_penvorydlg.moc"
