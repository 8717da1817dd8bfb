#include "calendar/MonthGrid.h"
#include "date/TDate.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <chrono>

namespace {
const QRgb grey = qRgb(192, 192, 192);
const QRgb todayGrey = qRgb(112, 112, 112);   // dark enough for a white numeral to read
const QRgb paleYellow = qRgb(255, 255, 128);
const QRgb background = qRgb(0, 128, 255);   // a colour no cell uses

// Draws the grid into an image over a distinct background.
QImage render(const MonthGrid& grid)
{
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    TDC dc(painter);
    grid.paintCells(dc);
    return image;
}

struct CellPixels {
    int fill = 0, black = 0, white = 0, other = 0;
};

// Counts the pixels of one 15 x 15 cell at (x, y) by colour class.
CellPixels classify(const QImage& image, int x, int y, QRgb fillColour)
{
    CellPixels p;
    for (int j = y; j < y + 15; ++j)
        for (int i = x; i < x + 15; ++i) {
            const QRgb c = image.pixel(i, j);
            if (c == fillColour) ++p.fill;
            else if (qGray(c) < 60) ++p.black;
            else if (qGray(c) > 200 && qBlue(c) > 200) ++p.white;   // light and not yellow
            else ++p.other;
        }
    return p;
}
}

class TstMonthGrid : public QObject {
    Q_OBJECT
private slots:
    void layoutOfEveryMonth();
    void saturdayStartOf31Days();
    void marks();
    void looks_data();
    void looks();
    void blankCellsAreDrawn();
    void contextKeepsItsObjects();
    void cellHitTest_data();
    void cellHitTest();
    void selectDayAt_data();
    void selectDayAt();
    void clearSelection();
    void sharedDrawingSetLifetime();
};

// Every month the program can show, against std::chrono's own calendar.
void TstMonthGrid::layoutOfEveryMonth()
{
    using namespace std::chrono;
    for (int y = 1752; y <= 3999; ++y) {
        for (unsigned m = (y == 1752 ? 9 : 1); m <= 12; ++m) {
            const year_month_day first{year{y}, month{m}, day{1}};
            const int column = weekday{sys_days{first}}.c_encoding();
            const int length = unsigned(year_month_day_last{year{y}, month_day_last{month{m}}}.day());
            const TDate start(1, m, y);
            QCOMPARE(sundayBasedWeekday(start), column);
            QCOMPARE(daysInMonth(start), length);
            const MonthGrid grid(MonthGrid::area({10, 20}), column, length, -1, -1, -1);
            const auto& cells = grid.cells();
            QCOMPARE(int(cells.size()), 42);
            for (int i = 0; i < 42; ++i) {
                const int expected = (i >= column && i < column + length) ? i - column + 1 : 0;
                if (cells[i].day != expected)
                    QFAIL(qPrintable(QStringLiteral("%1-%2 cell %3").arg(y).arg(m).arg(i)));
                QCOMPARE(cells[i].left, 10 + 15 * (i % 7));
                QCOMPARE(cells[i].top, 20 + 15 * (i / 7));
            }
        }
    }
}

void TstMonthGrid::saturdayStartOf31Days()
{
    const MonthGrid grid(MonthGrid::area({0, 0}), 6, 31, -1, -1, -1);
    const auto& cells = grid.cells();
    QCOMPARE(cells[6].day, 1);
    QCOMPARE(cells[7].day, 2);
    QCOMPARE(cells[34].day, 29);
    QCOMPARE(cells[35].day, 30);
    QCOMPARE(cells[36].day, 31);
    for (int i = 37; i < 42; ++i)
        QCOMPARE(cells[i].day, 0);
}

void TstMonthGrid::marks()
{
    // September 1752: day 1 in column 5, days before the 14th disabled.
    const MonthGrid grid(MonthGrid::area({0, 0}), 5, 30, 20, 14, 14);
    for (const DayCell& cell : grid.cells()) {
        QCOMPARE(cell.isDisabled, cell.day < 14);
        QCOMPARE(cell.isToday, cell.day == 20);
        QCOMPARE(cell.isSelected, cell.day == 14);
    }
}

void TstMonthGrid::looks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<QString>("numeral");   // "black", "white" or "none"
    QTest::newRow("plain") << false << false << false << grey << false << "black";
    QTest::newRow("today") << false << true << false << todayGrey << false << "white";
    QTest::newRow("disabled: numeral in the fill colour") << false << false << true << grey << false << "none";
    QTest::newRow("today outranks disabled") << false << true << true << todayGrey << false << "white";
    QTest::newRow("selected") << true << false << false << paleYellow << true << "black";
    QTest::newRow("selected outranks today") << true << true << false << paleYellow << true << "black";
    QTest::newRow("selected outranks disabled") << true << false << true << paleYellow << true << "black";
}

void TstMonthGrid::looks()
{
    QFETCH(bool, selected);
    QFETCH(bool, today);
    QFETCH(bool, disabled);
    QFETCH(QRgb, fill);
    QFETCH(bool, outline);
    QFETCH(QString, numeral);
    // 28 days from Sunday: day 8 sits in row 1, column 0, at (0, 15).
    const MonthGrid grid(MonthGrid::area({0, 0}), 0, 28, today ? 8 : -1, disabled ? 9 : -1, selected ? 8 : -1);
    const QImage image = render(grid);

    if (outline) {
        // A dotted black outline on the border, a pale yellow inside.
        QCOMPARE(image.pixel(0, 15), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 15), paleYellow);
        QCOMPARE(image.pixel(14, 15), qRgb(0, 0, 0));
    } else {
        // No outline: the fill stops one pixel short, so the background shows.
        QCOMPARE(image.pixel(0, 15), fill);
        QCOMPARE(image.pixel(14, 15), background);
        QCOMPARE(image.pixel(0, 29), background);
    }
    QCOMPARE(image.pixel(3, 27), fill);
    const CellPixels p = classify(image, 0, 15, fill);
    const int ink = outline ? p.black - 14 : p.black;   // the outline's dots are black too
    if (numeral == "black") {
        QVERIFY2(ink > 4, qPrintable(QString::number(ink)));
        QCOMPARE(p.white, 0);
    } else if (numeral == "white") {
        QVERIFY2(p.white > 4, qPrintable(QString::number(p.white)));
        QVERIFY(ink <= 0);
    } else {
        QVERIFY(ink <= 0);
        QCOMPARE(p.white, 0);
    }
}

void TstMonthGrid::blankCellsAreDrawn()
{
    // 28 days from a Sunday fill rows 0 to 3; rows 4 and 5 are grey squares without numerals.
    const MonthGrid grid(MonthGrid::area({0, 0}), 0, 28, -1, -1, -1);
    const QImage image = render(grid);
    for (int i = 28; i < 42; ++i) {
        const CellPixels p = classify(image, 15 * (i % 7), 15 * (i / 7), grey);
        QCOMPARE(p.fill, 14 * 14);
        QCOMPARE(p.black, 0);
    }
}

void TstMonthGrid::contextKeepsItsObjects()
{
    const MonthGrid grid(MonthGrid::area({0, 0}), 0, 31, 3, -1, 5);
    QImage image(120, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    TDC dc(painter);
    const TPen myPen(Qt::red, 2, Qt::SolidLine);
    const TBrush myBrush(Qt::blue);
    const TFont myFont(QStringLiteral("Liberation Sans"), 12);
    dc.selectObject(myPen);
    dc.selectObject(myBrush);
    dc.selectObject(myFont);
    grid.paintCells(dc);
    QCOMPARE(&dc.pen(), &myPen);
    QCOMPARE(&dc.brush(), &myBrush);
    QCOMPARE(&dc.font(), &myFont);
    // The text colour is the one the last cell set (a plain cell: black).
    QCOMPARE(dc.textColor(), QColor(0, 0, 0));
}

void TstMonthGrid::cellHitTest_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top-left corner") << 10 << 20 << true;
    QTest::newRow("last pixel") << 24 << 34 << true;
    QTest::newRow("right edge line") << 25 << 20 << false;
    QTest::newRow("bottom edge line") << 10 << 35 << false;
    QTest::newRow("left of the cell") << 9 << 20 << false;
}

void TstMonthGrid::cellHitTest()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    const DayCell cell({10, 20}, 15, 15, 1, false, false, false);
    QCOMPARE(cell.contains({x, y}), inside);
}

void TstMonthGrid::selectDayAt_data()
{
    // Grids at origin (100, 50).
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<int>("monthLength");
    QTest::addColumn<int>("firstValidDay");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("selectedAfter");   // -1: none
    QTest::newRow("enabled day moves the selection") << 0 << 31 << -1 << 5 << 100 + 15 * 2 << 50 + 15 << 10 << 10;
    QTest::newRow("already selected day") << 0 << 31 << -1 << 5 << 100 + 15 * 4 + 7 << 50 + 7 << 5 << 5;
    QTest::newRow("blank cell") << 3 << 31 << -1 << 5 << 101 << 51 << 0 << 5;
    QTest::newRow("outside right") << 0 << 31 << -1 << 5 << 205 << 60 << 0 << 5;
    QTest::newRow("outside below") << 0 << 31 << -1 << 5 << 110 << 140 << 0 << 5;
    QTest::newRow("right edge line belongs to the neighbour") << 0 << 31 << -1 << 5 << 115 << 50 << 2 << 2;
    QTest::newRow("first click with no selection") << 0 << 31 << -1 << -1 << 100 << 50 << 1 << 1;
    QTest::newRow("September 1752: disabled day") << 5 << 30 << 14 << 20 << 100 + 15 * 6 << 50 << 0 << 20;
    QTest::newRow("September 1752: 14th") << 5 << 30 << 14 << 20 << 100 + 15 * 4 << 50 + 30 << 14 << 14;
    QTest::newRow("selected and disabled: click on it") << 5 << 30 << 14 << 10 << 100 + 15 * 0 << 50 + 15 << 0 << 10;
    QTest::newRow("selected and disabled: click elsewhere") << 5 << 30 << 14 << 10 << 100 + 15 * 6 << 50 + 30 << 16 << 16;
}

void TstMonthGrid::selectDayAt()
{
    QFETCH(int, firstWeekday);
    QFETCH(int, monthLength);
    QFETCH(int, firstValidDay);
    QFETCH(int, selectedBefore);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, result);
    QFETCH(int, selectedAfter);
    MonthGrid grid(MonthGrid::area({100, 50}), firstWeekday, monthLength, -1, firstValidDay, selectedBefore);
    QCOMPARE(grid.selectDayAt({x, y}), result);
    int selectedCount = 0, selectedDay = -1;
    for (const DayCell& cell : grid.cells())
        if (cell.isSelected) {
            ++selectedCount;
            selectedDay = cell.day;
        }
    QCOMPARE(selectedCount, selectedAfter == -1 ? 0 : 1);
    QCOMPARE(selectedDay, selectedAfter);
}

void TstMonthGrid::clearSelection()
{
    MonthGrid grid(MonthGrid::area({0, 0}), 0, 31, -1, -1, 12);
    grid.clearSelection();
    for (const DayCell& cell : grid.cells())
        QVERIFY(!cell.isSelected);
    const QImage image = render(grid);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 105; ++x)
            QVERIFY(image.pixel(x, y) != paleYellow);
}

void TstMonthGrid::sharedDrawingSetLifetime()
{
    QCOMPARE(MonthGrid::drawingSet(), nullptr);
    auto first = std::make_unique<MonthGrid>(MonthGrid::area({0, 0}), 0, 31, -1, -1, -1);
    // Nothing is made before the first paint.
    QCOMPARE(MonthGrid::drawingSet(), nullptr);
    render(*first);
    const CellDrawingSet* set = MonthGrid::drawingSet();
    QVERIFY(set);
    {
        std::vector<std::unique_ptr<MonthGrid>> more;
        for (int i = 0; i < 50; ++i) {
            more.push_back(std::make_unique<MonthGrid>(MonthGrid::area({0, 0}), i % 7, 30, -1, -1, -1));
            render(*more.back());
        }
        QCOMPARE(MonthGrid::drawingSet(), set);
    }
    QCOMPARE(MonthGrid::drawingSet(), set);
    first.reset();
    QCOMPARE(MonthGrid::drawingSet(), nullptr);
    // The day font is as high as the cells: 15 pixels in the template's, and
    // a grid of other cells gets a set of its own.
    const MonthGrid again(MonthGrid::area({0, 0}), 0, 31, -1, -1, -1);
    render(again);
    QCOMPARE(again.cellWidth(), DayCell::size);
    QCOMPARE(again.cellHeight(), DayCell::size);
    QCOMPARE(MonthGrid::drawingSet()->dayFont.height(), 15);
    QVERIFY(QFontMetrics(MonthGrid::drawingSet()->dayFont.font()).height() <= 15);
    const MonthGrid larger(MonthGrid::area({0, 0}, 18, 22), 0, 31, -1, -1, -1);
    QCOMPARE(larger.cells()[8].left, 18);
    QCOMPARE(larger.cells()[8].top, 22);
    QCOMPARE(larger.cells()[8].right, 36);
    QImage image(18 * MonthGrid::columns, 22 * MonthGrid::rows, QImage::Format_RGB32);
    QPainter painter(&image);
    TDC dc(painter);
    larger.paintCells(dc);
    QCOMPARE(MonthGrid::drawingSet()->cellWidth, 18);
    QCOMPARE(MonthGrid::drawingSet()->dayFont.height(), 22);
}

QTEST_MAIN(TstMonthGrid)
#include "tst_monthgrid.moc"
