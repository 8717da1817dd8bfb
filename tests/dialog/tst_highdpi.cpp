// At a device pixel ratio of 2 the dialog draws at the device's resolution:
// the one-pixel gaps between the grid's cells are two device pixels of clean
// background, not a blurred line.
#include "../support/DialogFixture.h"

class TstHighDpi : public QObject {
    Q_OBJECT
private slots:
    void drawnAtTwiceTheResolution();
};

void TstHighDpi::drawnAtTwiceTheResolution()
{
    DialogFixture f({21, 12, 1999});
    const QImage shot = f.dialog->widget()->grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), f.dialog->widget()->size() * 2);
    const TRect grid = f.dialog->gridRectOf(0);
    const QColor fill(192, 192, 192);
    const QColor background = shot.pixelColor(2 * (grid.left - 3), 2 * (grid.top + 20));
    // The gap after the cell in row 1, column 0 lies at x = left + 14, in device pixels 2 * (left + 14) and one more.
    const int y = 2 * (grid.top + 15 + 12);
    const int x = 2 * (grid.left + 14);
    QCOMPARE(shot.pixelColor(x - 1, y), fill);
    QCOMPARE(shot.pixelColor(x, y), background);
    QCOMPARE(shot.pixelColor(x + 1, y), background);
    QCOMPARE(shot.pixelColor(x + 2, y), fill);
    // The numerals of the row leave dark ink on a line through it.
    int ink = 0;
    for (int i = 2 * grid.left; i < 2 * (grid.left + 105); ++i)
        ink += qGray(shot.pixel(i, 2 * (grid.top + 15) + 14)) < 100;
    QVERIFY2(ink > 8, qPrintable(QString::number(ink)));
}

QTEST_MAIN(TstHighDpi)
#include "tst_highdpi.moc"
