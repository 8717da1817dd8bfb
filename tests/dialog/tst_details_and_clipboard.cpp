// What the window tells beyond its texts: the span's details in the
// days-between readout's tooltip and description, each day's weekday, ISO
// week and day of the year; and clean results copied, dates pasted.
#include "../support/DialogFixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <fstream>

namespace {
const QString dot = QStringLiteral(" \u00B7 ");

// Chooses the Copy command of the control's context menu, or tells that it is unavailable.
QString copyFromMenu(QWidget* control)
{
    QString state = QStringLiteral("no menu");
    QTimer::singleShot(0, [&state] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* copy = menu->actions().value(0);
        state = copy && copy->isEnabled() ? QStringLiteral("copied") : QStringLiteral("unavailable");
        if (copy && copy->isEnabled())
            copy->trigger();
        menu->close();
    });
    // As the window system sends it on a right click; the control must be there to take it.
    if (control->testAttribute(Qt::WA_TransparentForMouseEvents))
        return QStringLiteral("not clickable");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &click);
    return state;
}

QString descriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}
}

class TstDetailsAndClipboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readoutTellsTheSpan_data();
    void readoutTellsTheSpan();
    void readoutHintFollowsTheReadout();
    void daysTellWeekdayWeekAndDayOfYear();
    void menusCopyCleanResults();
    void copyKeyTakesTheFocusedPane();
    void pasteSelectsTheDate_data();
    void pasteSelectsTheDate();
    void pasteOutOfRangeIsRefused_data();
    void pasteOutOfRangeIsRefused();

private:
    void writeHolidays(const char* text);
    // Ctrl+V with the text on the clipboard, the focus on the pane's Today button.
    static void paste(DialogFixture& f, int pane, const QString& text);
    QTemporaryDir config;
};

void TstDetailsAndClipboard::initTestCase()
{
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("tarvin")));
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

void TstDetailsAndClipboard::init()
{
    QFile::remove(config.filePath(QStringLiteral("tarvin/holidays")));
    QGuiApplication::clipboard()->clear();
}

void TstDetailsAndClipboard::writeHolidays(const char* text)
{
    std::ofstream(config.filePath(QStringLiteral("tarvin/holidays")).toStdString()) << text;
}

void TstDetailsAndClipboard::paste(DialogFixture& f, int pane, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QWidget* todayButton = f.control(pane == 0 ? C::LeftToday : C::RightToday);
    todayButton->setFocus();
    QTest::keyClick(todayButton, Qt::Key_V, Qt::ControlModifier);
}

void TstDetailsAndClipboard::readoutTellsTheSpan_data()
{
    QTest::addColumn<QByteArray>("holidays");
    QTest::addColumn<QString>("workingDays");
    QTest::newRow("no file: sat sun") << QByteArray() << QStringLiteral("307 working days");
    QTest::newRow("new year and christmas") << QByteArray("--01-01\n--12-25 # Christmas\n") << QStringLiteral("304 working days");
    QTest::newRow("fri sat weekend, a work day inside it")
        << QByteArray("weekend fri sat\nwork 2026-01-02\n") << QStringLiteral("308 working days");
    QTest::newRow("a bad line: the defaults, and why")
        << QByteArray("--12-25\nweekend sat sunday\n")
        << QStringLiteral("307 working days\nThe holiday file was not used: %1, line 2: unknown weekday \"sunday\" (use mon "
                          "tue wed thu fri sat sun). Working days are counted with Saturday and Sunday off.");
}

void TstDetailsAndClipboard::readoutTellsTheSpan()
{
    QFETCH(QByteArray, holidays);
    QFETCH(QString, workingDays);
    if (!holidays.isEmpty())
        writeHolidays(holidays.constData());
    DialogFixture f({30, 12, 2025});
    paste(f, 1, QStringLiteral("2027-03-04"));
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("429"));
    const QString expected = QStringLiteral("429 days (430 counting both ends)") + dot + QStringLiteral("61 weeks, 2 days") + dot
                             + QStringLiteral("1 year, 2 months, 4 days") + dot
                             + workingDays.replace(QStringLiteral("%1"), config.filePath(QStringLiteral("tarvin/holidays")));
    QWidget* readout = f.control(C::DaysBetween);
    QCOMPARE(readout->toolTip(), expected);
    QCOMPARE(descriptionOf(readout), expected);
}

void TstDetailsAndClipboard::readoutHintFollowsTheReadout()
{
    DialogFixture f({22, 12, 2026});
    QWidget* readout = f.control(C::DaysBetween);
    QVERIFY(readout->toolTip().startsWith(QStringLiteral("0 days (1 counting both ends)")));
    f.clickDay(0, 18);
    QVERIFY(readout->toolTip().startsWith(QStringLiteral("4 days (5 counting both ends)") + dot + QStringLiteral("0 weeks, 4 days")));
    QVERIFY(readout->toolTip().endsWith(dot + QStringLiteral("2 working days")));
    // The file edited while the window is open counts once the watch has seen it.
    writeHolidays("weekend sun\n");
    f.clickDay(0, 17);
    QTRY_VERIFY(readout->toolTip().endsWith(dot + QStringLiteral("4 working days")));   // Friday and Saturday too
    // No readout, no hint.
    f.replaceText(C::LeftDayOfYear, QString());
    QCOMPARE(f.text(C::DaysBetween), QString());
    QCOMPARE(readout->toolTip(), QString());
    QCOMPARE(descriptionOf(readout), QString());
}

void TstDetailsAndClipboard::daysTellWeekdayWeekAndDayOfYear()
{
    DialogFixture f({22, 12, 2026});
    const QString today = QStringLiteral("today") + dot + QStringLiteral("Tuesday") + dot + QStringLiteral("2026-W52-2") + dot
                          + QStringLiteral("day 356 of the year");
    const QString newYearsEve = QStringLiteral("Thursday") + dot + QStringLiteral("2026-W53-4") + dot
                                + QStringLiteral("day 365 of the year");
    for (auto [day, expected] : {std::pair{22, today}, std::pair{31, newYearsEve}}) {
        const auto& cells = f.dialog->calendarOf(0).cells();
        int index = 0;
        while (index < int(cells.size()) && cells[index].day != day)
            ++index;
        QVERIFY(index < int(cells.size()));
        const DayCell* cell = &cells[index];
        // The tooltip where the mouse rests on the day...
        const QPoint at(cell->left + 7, cell->top + 7);
        QHelpEvent help(QEvent::ToolTip, at, f.dialog->widget()->mapToGlobal(at));
        QApplication::sendEvent(f.dialog->widget(), &help);
        QVERIFY(help.isAccepted());
        QTRY_COMPARE(QToolTip::text(), expected);
        QToolTip::hideText();
        // ...and the description of the table's cell.
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.dialog->widget());
        QAccessibleTableInterface* table = nullptr;
        for (int i = 0; i < dialog->childCount() && !table; ++i)
            if (dialog->child(i)->role() == QAccessible::Table)
                table = dialog->child(i)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(index / 7, index % 7)->text(QAccessible::Description), expected);
    }
    // A blank cell has no tooltip of its own.
    const DayCell& blank = f.dialog->calendarOf(0).cells()[0];
    QCOMPARE(blank.day, std::int16_t(0));
    const QPoint at(blank.left + 7, blank.top + 7);
    QHelpEvent help(QEvent::ToolTip, at, f.dialog->widget()->mapToGlobal(at));
    QApplication::sendEvent(f.dialog->widget(), &help);
    QVERIFY(!help.isAccepted());
}

void TstDetailsAndClipboard::menusCopyCleanResults()
{
    DialogFixture f({22, 12, 2026});
    f.clickDay(1, 1);
    QCOMPARE(copyFromMenu(f.control(C::DaysBetween)), QStringLiteral("copied"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("21"));
    QCOMPARE(copyFromMenu(f.control(C::RightTitle)), QStringLiteral("copied"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2026-12-01"));
    QCOMPARE(copyFromMenu(f.control(C::LeftTitle)), QStringLiteral("copied"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2026-12-22"));
    // A pane without a selected day has nothing to copy.
    f.replaceText(C::LeftDayOfYear, QString());
    QCOMPARE(copyFromMenu(f.control(C::LeftTitle)), QStringLiteral("unavailable"));
    QCOMPARE(copyFromMenu(f.control(C::DaysBetween)), QStringLiteral("unavailable"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2026-12-22"));
}

void TstDetailsAndClipboard::copyKeyTakesTheFocusedPane()
{
    DialogFixture f({22, 12, 2026});
    f.clickDay(1, 31);
    QWidget* rightList = f.control(C::RightMonthList);
    rightList->setFocus();
    QTest::keyClick(rightList, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2026-12-31"));
    // Outside both panes: the days between.
    QWidget* plus = f.control(C::Plus);
    plus->setFocus();
    QTest::keyClick(plus, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));
    // An edit copies its own text.
    QLineEdit* year = f.edit(C::LeftYear);
    year->setFocus();
    year->setSelection(2, 2);
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("26"));
}

void TstDetailsAndClipboard::pasteSelectsTheDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("dayOfYear");
    QTest::newRow("ISO date") << QStringLiteral("2024-02-29") << QStringLiteral("February, 2024") << 29 << QStringLiteral("060");
    QTest::newRow("status line's long form, with blanks") << QStringLiteral("  Thursday, September 14, 1752\n")
                                                           << QStringLiteral("September, 1752") << 14 << QStringLiteral("258");
    QTest::newRow("latest date") << QStringLiteral("Friday, December 31, 3999") << QStringLiteral("December, 3999") << 31
                                 << QStringLiteral("365");
    QTest::newRow("ISO week date") << QStringLiteral("2026-W53-5") << QStringLiteral("January, 2027") << 1 << QStringLiteral("001");
    QTest::newRow("ordinal date") << QStringLiteral("2026-253") << QStringLiteral("September, 2026") << 10 << QStringLiteral("253");
    // Said from today, Tuesday 2026-12-22, as the command line reads them.
    QTest::newRow("yesterday") << QStringLiteral("yesterday") << QStringLiteral("December, 2026") << 21 << QStringLiteral("355");
    QTest::newRow("next weekday, on that weekday: a week on")
        << QStringLiteral("next Tuesday") << QStringLiteral("December, 2026") << 29 << QStringLiteral("363");
    QTest::newRow("last weekday, over a month's start")
        << QStringLiteral("last monday\n") << QStringLiteral("December, 2026") << 21 << QStringLiteral("355");
    QTest::newRow("weekday alone, after today") << QStringLiteral("Sat") << QStringLiteral("December, 2026") << 26
                                                << QStringLiteral("360");
    QTest::newRow("in months, to the next year")
        << QStringLiteral("in 2 months") << QStringLiteral("February, 2027") << 22 << QStringLiteral("053");
    QTest::newRow("weeks ago") << QStringLiteral("3 weeks ago") << QStringLiteral("December, 2026") << 1 << QStringLiteral("335");
}

void TstDetailsAndClipboard::pasteSelectsTheDate()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, day);
    QFETCH(QString, dayOfYear);
    DialogFixture f({22, 12, 2026});
    paste(f, 1, text);
    QCOMPARE(f.text(C::RightTitle), title);
    QCOMPARE(f.gridSelection(1), day);
    QCOMPARE(f.list(C::RightDayList)->currentIndex(), day - 1);
    QCOMPARE(f.text(C::RightDayOfYear), dayOfYear);
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 2026"));
    QVERIFY(f.boxes.empty());
    QCOMPARE(f.beeps, 0);
    // The readout follows, as after a click.
    const QString expected = QString::number(std::abs(qint64(QDate(2026, 12, 22).toJulianDay())
                                                      - qint64(QDate::fromString(f.text(C::RightYear) + "-01-01", Qt::ISODate)
                                                                   .addDays(dayOfYear.toInt() - 1)
                                                                   .toJulianDay())));
    QCOMPARE(f.text(C::DaysBetween), expected);
}

void TstDetailsAndClipboard::pasteOutOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");   // empty: not a date, a beep
    QTest::newRow("day before the first") << QStringLiteral("1752-09-13")
                                          << QStringLiteral("Earliest Gregorian date is Sept. 14, 1752");
    QTest::newRow("month before the first") << QStringLiteral("August 31, 1752")
                                            << QStringLiteral("Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752");
    QTest::newRow("year before the first") << QStringLiteral("1700-01-01")
                                           << QStringLiteral("Invalid year - Earliest Gregorian date is Sept. 14, 1752");
    QTest::newRow("after the last") << QStringLiteral("4000-W01-1") << QStringLiteral("Maximum date of Dec. 31, 3999 exceeded");
    QTest::newRow("no such day") << QStringLiteral("2023-02-29") << QString();
    QTest::newRow("said from today, past the last") << QStringLiteral("in 2000 years")
                                                    << QStringLiteral("Maximum date of Dec. 31, 3999 exceeded");
    QTest::newRow("said from today, before the first")
        << QStringLiteral("300 years ago") << QStringLiteral("Invalid year - Earliest Gregorian date is Sept. 14, 1752");
    QTest::newRow("some words") << QStringLiteral("next month") << QString();
    QTest::newRow("nothing") << QString() << QString();
}

void TstDetailsAndClipboard::pasteOutOfRangeIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    DialogFixture f({22, 12, 2026});
    f.clickDay(1, 5);
    paste(f, 1, text);
    if (refusal.isEmpty()) {
        QVERIFY(f.boxes.empty());
        QCOMPARE(f.beeps, 1);
    } else {
        QCOMPARE(int(f.boxes.size()), 1);
        QCOMPARE(f.boxes[0].text, refusal);
        QCOMPARE(f.boxes[0].caption, QStringLiteral("Error"));
    }
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("December, 2026"));
    QCOMPARE(f.gridSelection(1), 5);
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("17"));
}

QTEST_MAIN(TstDetailsAndClipboard)
#include "tst_details_and_clipboard.moc"
