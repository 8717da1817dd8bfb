// The main dialog's first screen, its clicks and readouts, and its own commands.
#include "../support/DialogFixture.h"

#include "platform/Help.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TstPenvoryDlg : public QObject {
    Q_OBJECT
private slots:
    void firstScreen_data();
    void firstScreen();
    void gridsLieWhereThePlaceholdersWere();
    void clickSelectsADay_data();
    void clickSelectsADay();
    void daysBetween_data();
    void daysBetween();
    void clickWithoutOtherSelectionLeavesReadout();
    void clickOnSelectedDayRewritesReadouts();
    void enterAndEscapeChangeNothing();
    void toggleStartWithCheckMark();
    void helpOpensThePageBesideTheProgram();
    void helpReportsAMissingPage();
    void paintDrawsBothGrids();
    void gridsAreTablesOfDaysForScreenReaders();
};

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
        QCOMPARE(f.text(f.id(pane, 0)), title);
        QCOMPARE(f.list(f.id(pane, 5))->count(), 12);
        QCOMPARE(f.list(f.id(pane, 5))->itemText(0), QStringLiteral("Jan"));
        QCOMPARE(f.list(f.id(pane, 5))->itemText(11), QStringLiteral("Dec"));
        QCOMPARE(f.text(f.id(pane, 5)), monthEntry);
        QCOMPARE(f.list(f.id(pane, 6))->count(), dayEntries);
        QCOMPARE(f.list(f.id(pane, 6))->itemText(dayEntries - 1), QString::number(dayEntries));
        QCOMPARE(f.text(f.id(pane, 6)), QString::number(day));
        QCOMPARE(f.text(f.id(pane, 7)), QString::number(year));
        QCOMPARE(f.text(f.id(pane, 9)), dayOfYear);
        QCOMPARE(f.gridSelection(pane), day);
        QCOMPARE(f.gridToday(pane), day);
        QCOMPARE(f.firstEnabledDay(pane), 1);
        QVERIFY(f.dialog->paneHasSelectedDay(pane));
    }
    QCOMPARE(f.text(128), QStringLiteral("0"));
    QCOMPARE(f.text(129), status);
    QVERIFY(!f.control(129)->isEnabled());
    for (int id : {121, 122, 124, 125})
        QVERIFY(!f.checked(id));
    QCOMPARE(f.text(126), QString());
    QVERIFY(!f.control(127)->isEnabled());
    QCOMPARE(f.dialog->defaultId(), IDOK);
    QVERIFY(!qobject_cast<QPushButton*>(f.control(127))->isDefault());
    QVERIFY(f.boxes.empty());
}

void TstPenvoryDlg::gridsLieWhereThePlaceholdersWere()
{
    DialogFixture f({21, 12, 1999});
    const DialogUnits& u = f.dialog->units();
    QCOMPARE(f.dialog->gridRectOf(0), (TRect{u.x(10), u.y(34), u.x(10) + 105, u.y(34) + 90}));
    QCOMPARE(f.dialog->gridRectOf(1), (TRect{u.x(144), u.y(34), u.x(144) + 105, u.y(34) + 90}));
    QVERIFY(!f.control(101) || !f.control(101)->isVisible());
    QVERIFY(!f.control(111) || !f.control(111)->isVisible());
    // No control covers a grid: a click there reaches the dialog.
    const TRect r = f.dialog->gridRectOf(1);
    QWidget* under = f.dialog->widget()->childAt(QPoint(r.left + 50, r.top + 40));
    QVERIFY(under == nullptr || !under->isVisible());
}

void TstPenvoryDlg::clickSelectsADay_data()
{
    // December 1999 starts on a Wednesday: column 3.
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("dx");   // from the grid's origin
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("selected");
    QTest::newRow("left, the 1st") << 0 << 45 + 7 << 7 << 1;
    QTest::newRow("right, the 15th") << 1 << 45 + 7 << 30 + 7 << 15;
    QTest::newRow("top-left pixel of the 2nd") << 0 << 60 << 0 << 2;
    QTest::newRow("right edge line of the 1st is the 2nd") << 0 << 60 << 5 << 2;
    QTest::newRow("bottom edge line of the 1st is the 8th") << 0 << 52 << 15 << 8;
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
    QCOMPARE(f.text(f.id(pane, 6)), QString::number(selected));
    QCOMPARE(f.text(f.id(pane, 9)), QString::asprintf("%03i", 334 + selected));
    QCOMPARE(f.text(128), QString::number(selected > 21 ? selected - 21 : 21 - selected));
    QCOMPARE(f.gridSelection(1 - pane), 21);
    QCOMPARE(f.text(f.id(pane, 0)), QStringLiteral("December, 1999"));
    QVERIFY(f.boxes.empty());
}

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
        f.choose(f.id(pane, 5), months[pane] - 1);
        f.replaceText(f.id(pane, 7), QString::number(years[pane]));
        f.clickDay(pane, days[pane]);
    }
    QCOMPARE(f.text(128), readout);
    QVERIFY(f.boxes.empty());
}

void TstPenvoryDlg::clickWithoutOtherSelectionLeavesReadout()
{
    DialogFixture f({21, 12, 1999});
    f.replaceText(119, QString());   // the right pane loses its day
    QVERIFY(!f.dialog->paneHasSelectedDay(1));
    QCOMPARE(f.text(128), QString());
    f.clickDay(0, 5);
    QCOMPARE(f.text(106), QStringLiteral("5"));
    QCOMPARE(f.text(109), QStringLiteral("339"));
    QCOMPARE(f.text(128), QString());
}

void TstPenvoryDlg::clickOnSelectedDayRewritesReadouts()
{
    DialogFixture f({21, 12, 1999});
    f.type(107, QStringLiteral("\b"));   // the year text, half typed: "199"
    QCOMPARE(f.text(107), QStringLiteral("199"));
    f.clickDay(0, 21);
    QCOMPARE(f.text(107), QStringLiteral("1999"));
    QCOMPARE(f.text(109), QStringLiteral("355"));
    QCOMPARE(f.text(128), QStringLiteral("0"));
}

void TstPenvoryDlg::enterAndEscapeChangeNothing()
{
    DialogFixture f({21, 12, 1999});
    f.dialog->widget()->activateWindow();
    QWidget* edit = f.control(126);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(f.dialog->widget() && f.dialog->widget()->isVisible());
    QCOMPARE(f.text(128), QStringLiteral("0"));
    QVERIFY(f.boxes.empty());
}

void TstPenvoryDlg::toggleStartWithCheckMark()
{
    DialogFixture f({21, 12, 1999});
    auto checkMark = [&]() -> bool {
        TCommandEnabler enabler(1127);
        if (!f.dialog->enableCommand(enabler))
            qFatal("the dialog answers the enabler of 1127");
        return enabler.checked();
    };
    QVERIFY(!checkMark());
    QVERIFY(f.dialog->routeCommand(1127));
    QVERIFY(checkMark());
    QVERIFY(f.dialog->routeCommand(1127));
    QVERIFY(!checkMark());
    // The frame's command is not the dialog's.
    QVERIFY(!f.dialog->routeCommand(1126));
}

void TstPenvoryDlg::helpOpensThePageBesideTheProgram()
{
    QTemporaryDir folder;
    QFile page(QDir(folder.path()).filePath("molkar10.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    setHelpFolder(folder.path());
    QList<QUrl> opened;
    setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    DialogFixture f({21, 12, 1999});
    QVERIFY(f.dialog->routeCommand(1128));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page.fileName())});
    QVERIFY(f.boxes.empty());
    // Nothing to open it with: the engine says so; the dialog is unchanged.
    setUrlOpener([](const QUrl&) { return false; });
    f.dialog->routeCommand(1128);
    QCOMPARE(f.boxes.size(), 1u);
    QVERIFY(f.boxes[0].text.contains("molkar10.html"));
    QCOMPARE(f.text(128), QStringLiteral("0"));
    setUrlOpener({});
    setHelpFolder({});
}

void TstPenvoryDlg::helpReportsAMissingPage()
{
    QTemporaryDir empty;
    setHelpFolder(empty.path());
    bool opened = false;
    setUrlOpener([&](const QUrl&) { return opened = true; });
    DialogFixture f({21, 12, 1999});
    f.dialog->routeCommand(1128);
    QVERIFY(!opened);
    QCOMPARE(f.boxes.size(), 1u);
    QVERIFY(f.boxes[0].text.startsWith("Unable to find the help page"));
    setUrlOpener({});
    setHelpFolder({});
}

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
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        if (child->role() == QAccessible::Table)
            tables << child;
        else if (child->text(QAccessible::Name).isEmpty() && child->object()
                 && child->object()->objectName() != "-1" && child->object()->objectName() != "101"
                 && child->object()->objectName() != "111")
            unnamed << child->object()->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables[0]->text(QAccessible::Name), QStringLiteral("December, 1999, left calendar"));
    QAccessibleTableInterface* table = tables[1]->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 7);
    // December 1999: the 21st in row 3, column 2; selected and today.
    QAccessibleInterface* cell = table->cellAt(3, 2);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("21"));
    QVERIFY(cell->state().selected);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("today"));
    QCOMPARE(table->selectedCellCount(), 1);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString());
    // A click moves what is told.
    f.clickDay(1, 5);
    QCOMPARE(table->selectedCells().value(0)->text(QAccessible::Name), QStringLiteral("5"));
    QVERIFY(!cell->state().selected);
    const QRect r = cell->rect();
    QCOMPARE(r.size(), QSize(15, 15));
    // The year's spin arrows are a spin box whose actions step the year.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(f.control(108));
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Year up or down, left calendar"));
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(f.text(100), QStringLiteral("December, 2000"));
}

QTEST_MAIN(TstPenvoryDlg)
#include "tst_penvorydlg.moc"
