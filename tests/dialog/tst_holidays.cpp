// The user's holidays in the window: their days off marked in the grids (a
// mark of its own in light and dark schemes, none on a weekend, none without
// a file), their names in the days' tooltips, and the marks following the
// files as they change on disk, a large file read without holding the window.
#include "../support/DialogFixture.h"

#include "access/Announcement.h"

#include <QAccessible>

#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {
const QString dot = QStringLiteral(" \u00B7 ");

const DayCell& cellOf(const DialogFixture& f, int day)
{
    for (const DayCell& cell : f.dialog->calendarOf(0).cells())
        if (cell.day == day)
            return cell;
    qFatal("no cell for day %d", day);
}

QString toolTipOf(const DialogFixture& f, int day)
{
    const DayCell& cell = cellOf(f, day);
    const QPoint at(cell.left + 7, cell.top + 7);
    QHelpEvent help(QEvent::ToolTip, at, f.dialog->widget()->mapToGlobal(at));
    QApplication::sendEvent(f.dialog->widget(), &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}
}

class TstHolidays : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void daysOffAreMarkedAndNamed_data();
    void daysOffAreMarkedAndNamed();
    void daysOffAreSpoken_data();
    void daysOffAreSpoken();
    void noFileNoMarks();
    void marksFollowTheFiles();
    void aLargeFileIsReadAside();
    void theWindowNeverWaitsForAFile();

private:
    std::string path() const { return config.filePath(QStringLiteral("tarvin/holidays")).toStdString(); }
    void write(const std::string& file, const std::string& text) const { std::ofstream(file, std::ios::trunc) << text; }
    QTemporaryDir config;
};

void TstHolidays::initTestCase()
{
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("tarvin")));
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

void TstHolidays::init()
{
    QFile::remove(QString::fromStdString(path()));
    QApplication::setPalette(QPalette());
}

void TstHolidays::daysOffAreMarkedAndNamed_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 200));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    QTest::newRow("dark") << dark;
}

void TstHolidays::daysOffAreMarkedAndNamed()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    write(path(), "--12-25 # Christmas Day\n--12-26 # Boxing Day\n2026-12-29..2026-12-30 # Closed\n");
    DialogFixture f({22, 12, 2026});
    f.clickDay(0, 29);   // a day off, selected: the selection's look wins
    // Days off on weekdays only: 26 December 2026 is a Saturday.
    for (auto [day, off] : {std::pair{25, true}, {26, false}, {29, true}, {30, true}, {24, false}, {22, false}})
        QVERIFY2(cellOf(f, day).isDayOff == off, qPrintable(QString::number(day)));
    const QImage shot = f.dialog->widget()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const CellDrawingSet& set = *MonthGrid::drawingSet();
    const DayCell& christmas = cellOf(f, 25);
    const QColor frame = shot.pixelColor(QPoint(christmas.left, christmas.top + 7) * dpr);
    const QColor inside = shot.pixelColor(QPoint(christmas.left + 1, christmas.top + 13) * dpr);
    QCOMPARE(frame, set.dayOffPen.color());
    QCOMPARE(inside, set.gridBrush.color());
    // Readable, and not today's, the selection's or a plain day's look.
    QVERIFY(contrastRatio(set.dayOffNumeralColor, set.gridBrush.color()) >= 4.5);
    QVERIFY(contrastRatio(set.dayOffPen.color(), set.gridBrush.color()) >= 3.0);
    for (const QColor& other : {set.todayBrush.color(), set.selectionBrush.color(), set.selectionPen.color(), set.numeralColor})
        QVERIFY(frame != other);
    const DayCell& plain = cellOf(f, 24);
    QCOMPARE(shot.pixelColor(QPoint(plain.left, plain.top + 7) * dpr), set.gridBrush.color());
    const DayCell& today = cellOf(f, 22);
    QCOMPARE(shot.pixelColor(QPoint(today.left + 1, today.top + 13) * dpr), set.todayBrush.color());
    const DayCell& selected = cellOf(f, 29);
    QCOMPARE(shot.pixelColor(QPoint(selected.left + 1, selected.top + 13) * dpr), set.selectionBrush.color());

    // The names, on the days off and on a weekend day that has one.
    QCOMPARE(toolTipOf(f, 25), QStringLiteral("Friday") + dot + QStringLiteral("Christmas Day") + dot + QStringLiteral("2026-W52-5")
                                   + dot + QStringLiteral("day 359 of the year"));
    QCOMPARE(toolTipOf(f, 26), QStringLiteral("Saturday") + dot + QStringLiteral("Boxing Day") + dot + QStringLiteral("2026-W52-6")
                                   + dot + QStringLiteral("day 360 of the year"));
    QCOMPARE(toolTipOf(f, 24), QStringLiteral("Thursday") + dot + QStringLiteral("2026-W52-4") + dot
                                   + QStringLiteral("day 358 of the year"));
}

void TstHolidays::daysOffAreSpoken_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("details");
    QTest::newRow("named") << 25 << "Left calendar: Friday, December 25, 2026, Christmas Day. 3 days between."
                           << "Friday \u00B7 Christmas Day \u00B7 2026-W52-5 \u00B7 day 359 of the year";
    QTest::newRow("unnamed") << 29 << "Left calendar: Tuesday, December 29, 2026, day off. 7 days between."
                             << "Tuesday \u00B7 day off \u00B7 2026-W53-2 \u00B7 day 363 of the year";
    QTest::newRow("named, on a weekend") << 26 << "Left calendar: Saturday, December 26, 2026, Boxing Day. 4 days between."
                                         << "Saturday \u00B7 Boxing Day \u00B7 2026-W52-6 \u00B7 day 360 of the year";
    QTest::newRow("a working day") << 28 << "Left calendar: Monday, December 28, 2026. 6 days between."
                                   << "Monday \u00B7 2026-W53-1 \u00B7 day 362 of the year";
}

// A day off is heard as it is seen: in the sentence of the change and in the
// day's details, by its name or, without one, as a day off.
void TstHolidays::daysOffAreSpoken()
{
    QFETCH(int, day);
    QFETCH(QString, sentence);
    QFETCH(QString, details);
    write(path(), "--12-25 # Christmas Day\n--12-26 # Boxing Day\n2026-12-29\n");
    DialogFixture f({22, 12, 2026});
    QStringList said;
    setAnnouncementObserver([&](QWidget* notice) {
        said << QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
    });
    const auto quiet = qScopeGuard([] { setAnnouncementObserver({}); });
    f.clickDay(0, day);
    QTRY_VERIFY2_WITH_TIMEOUT(!said.isEmpty(), "the change's sentence", 5000);
    QCOMPARE(said, QStringList{sentence});
    QCOMPARE(toolTipOf(f, day), details);
    // The table's cell tells the same details.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.control(C::LeftGrid));
    QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
    QVERIFY(table);
    const DayCell& cell = cellOf(f, day);
    const int index = int(&cell - f.dialog->calendarOf(0).cells().data());
    QAccessibleInterface* told = table->cellAt(index / MonthGrid::columns, index % MonthGrid::columns);
    QVERIFY(told);
    QCOMPARE(told->text(QAccessible::Description), details);
}

void TstHolidays::noFileNoMarks()
{
    DialogFixture f({22, 12, 2026});
    for (const DayCell& cell : f.dialog->calendarOf(0).cells())
        QVERIFY(!cell.isDayOff);
    const QImage shot = f.dialog->widget()->grab().toImage();
    const DayCell& christmas = cellOf(f, 25);
    QCOMPARE(shot.pixelColor(QPoint(christmas.left, christmas.top + 7) * shot.devicePixelRatio()),
             MonthGrid::drawingSet()->gridBrush.color());
}

// A file replaced by one of the same size and time stamp (cp -p), and an
// included file changed: the marks follow without a click.
void TstHolidays::marksFollowTheFiles()
{
    const std::string included = config.filePath(QStringLiteral("tarvin/more")).toStdString();
    write(included, "--12-28\n");
    write(path(), "include more\n--12-24\n");
    DialogFixture f({22, 12, 2026});
    QVERIFY(cellOf(f, 24).isDayOff);
    QVERIFY(cellOf(f, 28).isDayOff);
    const std::string other = config.filePath(QStringLiteral("other")).toStdString();
    write(other, "include more\n--12-23\n");
    struct stat status {};
    QCOMPARE(::stat(path().c_str(), &status), 0);
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
    QCOMPARE(std::system(("cp -p '" + other + "' '" + path() + "'").c_str()), 0);
    QTRY_VERIFY(cellOf(f, 23).isDayOff);
    QVERIFY(!cellOf(f, 24).isDayOff);
    write(included, "--12-31\n");
    QTRY_VERIFY(cellOf(f, 31).isDayOff);
    QVERIFY(!cellOf(f, 28).isDayOff);
}

// A large file, read on the worker: the marks and the readout's working
// days follow when it is done.
void TstHolidays::aLargeFileIsReadAside()
{
    std::string text;
    while (text.size() < 1024 * 1024)
        text += "--12-25 # Christmas Day\n";
    write(path(), text + "2026-12-24 # Christmas Eve\n");
    DialogFixture f({22, 12, 2026});
    QTRY_VERIFY(cellOf(f, 24).isDayOff);
    QVERIFY(cellOf(f, 25).isDayOff);
    f.clickDay(0, 28);
    QVERIFY(f.control(PenvoryControl::DaysBetween)->toolTip().endsWith(dot + QStringLiteral("2 working days")));
    QCOMPARE(toolTipOf(f, 24), QStringLiteral("Thursday") + dot + QStringLiteral("Christmas Eve") + dot + QStringLiteral("2026-W52-4")
                                   + dot + QStringLiteral("day 358 of the year"));
}

// Even a small file is read on the worker: the window is set up and shown
// with no marks, and they follow once the worker has answered.
void TstHolidays::theWindowNeverWaitsForAFile()
{
    write(path(), "2026-12-24 # Christmas Eve\n");
    // Made and painted before any event is handled, so before the worker's
    // answer can arrive, however quickly it reads the file.
    DialogFixture f({22, 12, 2026}, false, {}, false);
    QVERIFY(f.dialog->readingHolidays());
    QVERIFY(!f.dialog->widget()->grab().isNull());
    QVERIFY(!cellOf(f, 24).isDayOff);
    f.dialog->widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog->widget()));
    QTRY_VERIFY_WITH_TIMEOUT(cellOf(f, 24).isDayOff, 10000);   // the worker's answer, posted back
    QVERIFY(!f.dialog->readingHolidays());
    QCOMPARE(toolTipOf(f, 24), QStringLiteral("Thursday") + dot + QStringLiteral("Christmas Eve") + dot + QStringLiteral("2026-W52-4")
                                   + dot + QStringLiteral("day 358 of the year"));
}

QTEST_MAIN(TstHolidays)
#include "tst_holidays.moc"
