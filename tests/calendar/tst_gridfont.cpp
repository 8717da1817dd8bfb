// The grid's numerals fit their cells in whatever serif face the machine has.
// Run once for each font set of tests/calendar/CMakeLists.txt, with a
// fontconfig configuration that offers that set alone; the first argument
// names the family the grid's face must come to.
#include "calendar/MonthGrid.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
QString expectedFamily;
const QRgb background = qRgb(0, 128, 255);   // a colour no cell uses

QImage render(const MonthGrid& grid)
{
    const TRect area = MonthGrid::area({0, 0});
    QImage image(area.width(), area.height(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    TDC dc(painter);
    grid.paintCells(dc);
    return image;
}
}

class TstGridFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNumeralInsideItsCell_data();
    void everyNumeralInsideItsCell();
    void measuredOncePerFace();
    void fittedOnAThreadAsHere();
};

void TstGridFont::initTestCase()
{
    if (expectedFamily.isEmpty())
        QSKIP("no font set named: run by CTest with one");
    const QByteArray config = qgetenv("FONTCONFIG_FILE");
    if (config.isEmpty() || !QFile::exists(QString::fromLocal8Bit(config)))
        QSKIP("the font set's fontconfig file is missing: its fonts are not installed (tools/deps.sh installs them)");
    const MonthGrid grid(MonthGrid::area({0, 0}), 0, 31, -1, -1, -1);
    render(grid);
    const QFont& font = MonthGrid::drawingSet()->dayFont.font();
    const QString family = QFontInfo(font).family();
    QVERIFY2(family == expectedFamily, qPrintable(family + " instead of " + expectedFamily));
    qInfo("grid numerals in %s, %d pixels, stretch %d%%", qPrintable(family), font.pixelSize(), font.stretch());
}

void TstGridFont::everyNumeralInsideItsCell_data()
{
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<int>("today");
    QTest::addColumn<int>("selected");
    // Every numeral in every column, as plain, today and selected cells.
    for (int weekday = 0; weekday < 7; ++weekday)
        QTest::addRow("day 1 in column %d", weekday) << weekday << 8 + weekday << 20 + weekday;
}

// Every pixel a numeral inks lies inside its cell, a pixel clear of every
// edge; each numeral leaves ink, so none is clipped away whole.
void TstGridFont::everyNumeralInsideItsCell()
{
    QFETCH(int, firstWeekday);
    QFETCH(int, today);
    QFETCH(int, selected);
    const MonthGrid grid(MonthGrid::area({0, 0}), firstWeekday, 31, today, -1, selected);
    const QImage image = render(grid);
    for (const DayCell& cell : grid.cells()) {
        if (cell.day == 0)
            continue;
        const QRgb fill = image.pixel(cell.left + 1, cell.top + 1);   // the outline of a selected cell is dotted
        const QRgb outline = qRgb(0, 0, 0);
        int ink = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                const QRgb c = image.pixel(x, y);
                const bool edge = x == cell.left || y == cell.top || x == cell.right - 1 || y == cell.bottom - 1;
                if (c == fill || c == background || (cell.isSelected && edge && c == outline))
                    continue;
                QVERIFY2(!edge, qPrintable(QStringLiteral("%1 inks the edge of its cell at %2, %3")
                                               .arg(cell.day).arg(x - cell.left).arg(y - cell.top)));
                ++ink;
            }
        QVERIFY2(ink >= 6, qPrintable(QStringLiteral("%1 shows %2 pixels").arg(cell.day).arg(ink)));
    }
}

// The face is measured once: a later grid, or a new drawing set, gets the same font.
void TstGridFont::measuredOncePerFace()
{
    auto first = std::make_unique<MonthGrid>(MonthGrid::area({0, 0}), 0, 31, -1, -1, -1);
    render(*first);
    const QFont font = MonthGrid::drawingSet()->dayFont.font();
    first.reset();
    QCOMPARE(MonthGrid::drawingSet(), nullptr);
    const MonthGrid again(MonthGrid::area({0, 0}), 3, 30, -1, -1, -1);
    render(again);
    QCOMPARE(MonthGrid::drawingSet()->dayFont.font(), font);
    QVERIFY(font.pixelSize() >= 9);   // still a size a reader can read
}

// Worked out on a thread of its own, a fit is the one worked out here: the
// same cell moved elsewhere fits the same font.
void TstGridFont::fittedOnAThreadAsHere()
{
    QStringList numerals;
    for (int day = 1; day <= 31; ++day)
        numerals << QString::number(day);
    const auto fit = [&](int dx, int dy) {
        return TFont::fitting(QStringLiteral("Times New Roman"), 17, numerals, TRect{dx, dy, dx + 16, dy + 17},
                              TRect{dx + 1, dy + 1, dx + 15, dy + 16});
    };
    const QFont here = fit(0, 0).font();
    TFont::fitOnThreads(true);
    TFont::startFitting(QStringLiteral("Times New Roman"), 17, numerals, TRect{100, 50, 116, 67},
                        TRect{101, 51, 115, 66});
    const QFont onAThread = fit(100, 50).font();
    TFont::fitOnThreads(false);
    QCOMPARE(onAThread.pixelSize(), here.pixelSize());
    QCOMPARE(onAThread.stretch(), here.stretch());
    QCOMPARE(onAThread, here);
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc > 1 && argv[1][0] != '-') {
        expectedFamily = QString::fromLocal8Bit(argv[1]);
        --argc;
        ++argv;
    }
    TstGridFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gridfont.moc"
