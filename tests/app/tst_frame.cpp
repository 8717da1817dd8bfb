// The whole program in this process: start-up, the frame, its settings file,
// Always On Top, and the two ways to end.
#include "date/TodaySource.h"
#include "dialog/PenvoryDlg.h"
#include "platform/MessageBox.h"
#include "resources/Templates.h"
#include "app/IconFiles.h"
#include "app/PenvoryApp.h"
#include "../support/TestFiles.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Calls of cleanupWindow since init. It lies outside the frame because the tests read it after the
// frame is gone.
int cleanups = 0;

// The program's frame with its clean-ups counted; the base class still does the work, so the
// settings are saved as usual.
class CountingFrame : public PenvoryFrame {
public:
    using PenvoryFrame::PenvoryFrame;

protected:
    void cleanupWindow() override
    {
        ++cleanups;
        PenvoryFrame::cleanupWindow();
    }
};

// Puts a CountingFrame in the place of the program's frame, so the tests run the real start-up and
// only the counting is added.
class TestApp : public PenvoryApp {
public:
    using PenvoryApp::PenvoryApp;
    PenvoryFrame* frame() const { return static_cast<PenvoryFrame*>(mainWindow()); }

protected:
    std::unique_ptr<PenvoryFrame> makeFrame(std::unique_ptr<TDialog> dialog, const QString& caption,
                                            const SettingsFiles& settings) override
    {
        return std::make_unique<CountingFrame>(caption, std::move(dialog), settings);
    }
};

}

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartWithoutSettings();
    void iconPicturesAreQtsOwn_data();
    void iconPicturesAreQtsOwn();
    void exitEndsWithStatusZeroAndCleansUpOnce();
    void closingTheFrameEndsTheSame();
    void failedSaveEndsWithAFailure_data();
    void failedSaveEndsWithAFailure();
    void storedOnTop_data();
    void storedOnTop();
    void switchingTwiceChangesNothing();
    void positionIsUsedAndStoredAsIs_data();
    void positionIsUsedAndStoredAsIs();
    void minimizedFrameStoresItsEarlierPosition();
    void movedAndOnTopAsTheExampleFile();
    void otherLinesOfTheFileSurvive();
    void menuCommandsReachTheDialog();
    void tabRunsThroughTheDialog();
    void f10OpensTheFirstMenu();

private:
    // One folder serves all the tests, which is why init removes the settings file from it.
    QTemporaryDir folder;
    QString settings;
    // Runs the program, does `during` once it is up, ends it with `end`; returns run()'s status.
    int runProgram(const std::function<void(TestApp&)>& during, const std::function<void(TestApp&)>& end);
};

void TstFrame::init()
{
    // Set anew before each test and each data row, since failedSaveEndsWithAFailure points it
    // elsewhere.
    settings = QDir(folder.path()).filePath(QStringLiteral("Molkar10.ini"));
    QFile::remove(settings);
    cleanups = 0;
    // Day, month, year: the dialog starts from 21 December 1999 on whatever day the tests run.
    setFixedToday(CivilDate{21, 12, 1999});
}

void TstFrame::cleanup() { setFixedToday(std::nullopt); }

// The callbacks wait in a zero timer until run() turns the event loop. An empty `during` is
// skipped, but `end` must be given and must really end the program, or run() does not return.
int TstFrame::runProgram(const std::function<void(TestApp&)>& during, const std::function<void(TestApp&)>& end)
{
    int argc = 1;
    char name[] = "tarvin";
    char* argv[] = {name, nullptr};
    // Neither of the statuses 0 and 1 that the tests expect, so a value never assigned cannot pass
    // for one.
    int status = -1;
    {
        // The inner block destroys the application before the status is returned, so a test can
        // read the file afterwards or start a second run.
        TestApp app(argc, argv, SettingsFiles{fsPath(settings), {}});
        QTimer::singleShot(0, [&] {
            // A failed check inside `during` returns from that callback alone; `end` still runs,
            // and the program does not hang.
            if (during)
                during(app);
            end(app);
        });
        status = app.run();
    }
    return status;
}

namespace {
// The two ways to end, each by what the user would use: the menu's item and the window's own
// close.
void exitFromMenu(TestApp& app) { app.frame()->menuItem(MenuCommand::Exit)->trigger(); }
void closeFrame(TestApp& app) { app.frame()->widget()->close(); }
}

void TstFrame::firstStartWithoutSettings()
{
    runProgram(
        [](TestApp& app) {
            PenvoryFrame* frame = app.frame();
            auto* window = static_cast<QMainWindow*>(frame->widget());
            QCOMPARE(window->windowTitle(), QStringLiteral("Tarvin v1.0"));
            QCOMPARE(window->pos(), QPoint(20, 20));
            QCOMPARE(frame->lastPosition(), (TPoint{20, 20}));
            QVERIFY(!frame->isTopmost());
            QVERIFY(!frame->alwaysOnTop);
            frame->updateCommandEnablers();
            QVERIFY(!frame->menuItem(MenuCommand::AlwaysOnTop)->isChecked());
            QVERIFY(!frame->menuItem(MenuCommand::ToggleStartWith)->isChecked());
            QVERIFY(frame->menuItem(MenuCommand::AlwaysOnTop)->isEnabled() && frame->menuItem(MenuCommand::ToggleStartWith)->isEnabled());
            // Fixed size, fitted to the dialog: no sizing border, no maximize box.
            QCOMPARE(window->minimumSize(), window->maximumSize());
            QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
            QCOMPARE(window->centralWidget(), frame->client()->widget());
            QCOMPARE(window->centralWidget()->size(), frame->client()->widget()->size());
            // The icon comes once the window is on the screen.
            QTRY_VERIFY(!window->windowIcon().isNull());
            // One picture for each size, each really of that size.
            const QList<QSize> iconSizes = window->windowIcon().availableSizes();
            QCOMPARE(iconSizes.size(), qsizetype(std::size(penvoryIconSizes)));
            for (int size : penvoryIconSizes) {
                QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
                QCOMPARE(QImage(penvoryIconPath(size)).size(), QSize(size, size));
            }
            QStringList items;
            for (QAction* menu : window->menuBar()->actions())
                for (QAction* item : menu->menu()->actions())
                    items << menu->text() + " " + item->text() + " " + item->objectName();
            const auto item = [](const char* texts, MenuCommand command) {
                return QString::fromUtf8(texts) + " " + objectNameOf(command);
            };
            QCOMPARE(items, (QStringList{item("&File &Exit", MenuCommand::Exit),
                                         item("&Options &Always On Top", MenuCommand::AlwaysOnTop),
                                         item("&Options &Toggle 'Start With' After Calculation", MenuCommand::ToggleStartWith),
                                         item("&Options &Holidays...", MenuCommand::Holidays),
                                         item("&Help &Help...", MenuCommand::Help), item("&Help &About...", MenuCommand::About)}));
            // Shortcuts shown in the menu; check marks told as such before a menu first opens.
            QCOMPARE(frame->menuItem(MenuCommand::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
            for (MenuCommand command : {MenuCommand::AlwaysOnTop, MenuCommand::ToggleStartWith}) {
                QAction* action = frame->menuItem(command);
                QVERIFY(action->isCheckable());
                QAccessibleInterface* told = QAccessible::queryAccessibleInterface(action);
                QVERIFY(told);
                QCOMPARE(told->role(), QAccessible::CheckBox);
                QVERIFY(told->state().checkable);
                QCOMPARE(bool(told->state().checked), action->isChecked());
            }
            QAccessibleInterface* help = QAccessible::queryAccessibleInterface(frame->menuItem(MenuCommand::Help));
            QCOMPARE(help->role(), QAccessible::MenuItem);
            QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Help..."));
            const QString binding = help->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0);
            QCOMPARE(binding, QStringLiteral("H;;F1"));   // mnemonic;path;accelerator
        },
        exitFromMenu);
    const QByteArray file = readFile(settings);
    QVERIFY(file.contains("[Location]"));
    QVERIFY(file.contains("x=20"));
    QVERIFY(file.contains("y=20"));
    QVERIFY(file.contains("[Options]"));
    QVERIFY(file.contains("onTop=1"));
}

void TstFrame::iconPicturesAreQtsOwn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("a size of its own") << QSize(48, 48) << QIcon::Normal;
    QTest::newRow("between two sizes: the larger, scaled down") << QSize(20, 20) << QIcon::Normal;
    QTest::newRow("not square") << QSize(100, 40) << QIcon::Normal;
    QTest::newRow("above the largest") << QSize(300, 300) << QIcon::Normal;
    QTest::newRow("below the smallest") << QSize(8, 8) << QIcon::Normal;
    QTest::newRow("disabled") << QSize(32, 32) << QIcon::Disabled;
    QTest::newRow("selected") << QSize(24, 24) << QIcon::Selected;
}

// The window's icon, read from its files when asked, gives what Qt's own
// icon of the same pictures gives.
void TstFrame::iconPicturesAreQtsOwn()
{
    QFETCH(QSize, size);
    QFETCH(QIcon::Mode, mode);
    const QList<int> sides(std::begin(penvoryIconSizes), std::end(penvoryIconSizes));
    // The reference: a plain QIcon given the same pictures one by one.
    QIcon qts;
    for (int side : sides)
        qts.addPixmap(QPixmap(penvoryIconPath(side)));
    const QIcon fromFiles = iconFromFiles(sides, penvoryIconPath);
    QCOMPARE(fromFiles.availableSizes(), qts.availableSizes());
    QCOMPARE(fromFiles.availableSizes(QIcon::Disabled), qts.availableSizes(QIcon::Disabled));
    // The chosen size is compared before the pixels, so a wrong choice shows as such and not as a
    // differing picture.
    QCOMPARE(fromFiles.actualSize(size, mode), qts.actualSize(size, mode));
    const QImage picture = fromFiles.pixmap(size, mode).toImage();
    // Two null images compare equal, so without this check two empty results would pass.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture, qts.pixmap(size, mode).toImage());
}

void TstFrame::exitEndsWithStatusZeroAndCleansUpOnce()
{
    const int status = runProgram({}, exitFromMenu);
    QCOMPARE(status, 0);
    // A count of 2 would mean that the settings were saved twice on the way out, 0 that they were
    // not saved.
    QCOMPARE(cleanups, 1);
    QVERIFY(QFile::exists(settings));
}

void TstFrame::closingTheFrameEndsTheSame()
{
    // Read right after close() returns, while run() is still going: the close itself must save,
    // not the later destruction of the application.
    bool writtenBeforeTheEnd = false;
    const int status = runProgram({}, [&](TestApp& app) {
        closeFrame(app);
        writtenBeforeTheEnd = QFile::exists(settings);
    });
    QCOMPARE(status, 0);
    QCOMPARE(cleanups, 1);
    QVERIFY(writtenBeforeTheEnd);
}

void TstFrame::failedSaveEndsWithAFailure_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("closing the frame") << false;
}

// A file where the settings' folder should be: the save cannot be done.
void TstFrame::failedSaveEndsWithAFailure()
{
    QFETCH(bool, fromTheMenu);
    const QString blocker = QDir(folder.path()).filePath(QStringLiteral("blocker"));
    writeFile(blocker, "not a folder");
    // init puts the usual path back before the next row.
    settings = blocker + QStringLiteral("/Molkar10.ini");
    const int status = runProgram({}, [&](TestApp& app) { fromTheMenu ? exitFromMenu(app) : closeFrame(app); });
    // The program still ends and cleans up once; the failed save shows in the exit status alone.
    QCOMPARE(status, 1);
    QCOMPARE(cleanups, 1);
    // The file in the way must be neither replaced nor written to.
    QCOMPARE(readFile(blocker), QByteArray("not a folder"));
    // The folder outlives this test, so the blocker is taken out of it.
    QFile::remove(blocker);
}

void TstFrame::storedOnTop_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("topmost");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("0 means on top") << QByteArray("0") << true << QByteArray("onTop=0");
    // The stored number itself is not kept: 5 is read as "not on top" and goes back as 1.
    QTest::newRow("5 means a normal window") << QByteArray("5") << false << QByteArray("onTop=1");
    QTest::newRow("not a number reads as 0") << QByteArray("yes") << true << QByteArray("onTop=0");
}

void TstFrame::storedOnTop()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, topmost);
    QFETCH(QByteArray, written);
    // The file has no [Location], so the position falls back to its defaults.
    writeFile(settings, "[Options]\nonTop=" + stored + "\n");
    runProgram(
        [&](TestApp& app) {
            QCOMPARE(app.frame()->isTopmost(), topmost);
            QCOMPARE(app.frame()->alwaysOnTop, topmost);
            app.frame()->updateCommandEnablers();
            QCOMPARE(app.frame()->menuItem(MenuCommand::AlwaysOnTop)->isChecked(), topmost);
        },
        closeFrame);
    QVERIFY2(readFile(settings).contains(written), readFile(settings).constData());
}

// Each trigger must flip the window, the flag and the check mark together, so that two of them
// lead back to the start and onTop=1 is saved.
void TstFrame::switchingTwiceChangesNothing()
{
    runProgram(
        [this](TestApp& app) {
            QAction* item = app.frame()->menuItem(MenuCommand::AlwaysOnTop);
            item->trigger();
            QVERIFY(app.frame()->isTopmost());
            app.frame()->updateCommandEnablers();
            QVERIFY(item->isChecked());
            item->trigger();
            QVERIFY(!app.frame()->isTopmost());
            app.frame()->updateCommandEnablers();
            QVERIFY(!item->isChecked());
            QVERIFY(!QFile::exists(settings));   // nothing is written while running
        },
        exitFromMenu);
    QVERIFY(readFile(settings).contains("onTop=1"));
}

void TstFrame::positionIsUsedAndStoredAsIs_data()
{
    // The test puts this text after "x=", so it brings the line for y along: "5000\ny=4000"
    // becomes the lines x=5000 and y=4000.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("x");   // where the frame comes up, and what is written back
    QTest::addColumn<int>("y");
    QTest::newRow("off the screen") << QByteArray("5000\ny=4000") << 5000 << 4000;
    QTest::newRow("negative") << QByteArray("-120\ny=-30") << -120 << -30;
    // Outside the window system's 16-bit coordinates: the nearest bound.
    QTest::newRow("the edges of 16 bits") << QByteArray("32767\ny=-32768") << 32767 << -32768;
    // Fits an int but not 16 bits, so both coordinates end at 32767, and that is also what is
    // written back.
    QTest::newRow("the largest int") << QByteArray("2147483647\ny=2147483647") << 32767 << 32767;
    // Twenty digits fit no int, yet the sign must survive: x ends at the upper bound 32767, y at
    // the lower bound -32768.
    QTest::newRow("past any int") << QByteArray("99999999999999999999\ny=-99999999999999999999") << 32767 << -32768;
}

void TstFrame::positionIsUsedAndStoredAsIs()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, x);
    QFETCH(int, y);
    writeFile(settings, "[Location]\nx=" + stored + "\n");
    runProgram([&](TestApp& app) { QCOMPARE(app.frame()->widget()->pos(), QPoint(x, y)); }, exitFromMenu);
    const QByteArray file = readFile(settings);
    // The line's end belongs to the text looked for; without it x=50000 would pass for x=5000.
    QVERIFY2(file.contains(QStringLiteral("x=%1\n").arg(x).toLatin1()), file.constData());
    QVERIFY2(file.contains(QStringLiteral("y=%1\n").arg(y).toLatin1()), file.constData());
}

void TstFrame::minimizedFrameStoresItsEarlierPosition()
{
    runProgram(
        [](TestApp& app) {
            QWidget* window = app.frame()->widget();
            window->move(200, 150);
            // The frame notes a move at once, before any save asks for it.
            QCOMPARE(app.frame()->lastPosition(), (TPoint{200, 150}));
            window->showMinimized();
            window->move(0, 700);   // a minimized window's moves do not count
        },
        closeFrame);
    // Closed while minimized, the frame must save 200 and 150 from before, not the 0 and 700 of
    // the later move.
    const QByteArray file = readFile(settings);
    QVERIFY(file.contains("x=200"));
    QVERIFY(file.contains("y=150"));
}

void TstFrame::movedAndOnTopAsTheExampleFile()
{
    runProgram(
        [](TestApp& app) {
            app.frame()->widget()->move(120, 64);
            app.frame()->menuItem(MenuCommand::AlwaysOnTop)->trigger();
        },
        exitFromMenu);
    // Compared byte for byte: this fixes the order of sections and keys, the blank line between
    // the sections and the plain line feeds of a new file.
    QCOMPARE(readFile(settings), QByteArray("[Location]\nx=120\ny=64\n\n[Options]\nonTop=0\n"));
}

void TstFrame::otherLinesOfTheFileSurvive()
{
    // Mixes CRLF line ends, comments, a foreign section, a trailing blank, and names in another
    // case: [location] and X must still be found as Location and x.
    const QByteArray before = "; Tarvin settings\r\n[Other]\r\nkeep = this \r\n[location]\r\nX=5\r\n; note\r\ny=6\r\n";
    writeFile(settings, before);
    runProgram([](TestApp& app) { QCOMPARE(app.frame()->widget()->pos(), QPoint(5, 6)); }, exitFromMenu);
    // Values go into the lines that exist, in their own spelling. The absent [Options] is added at
    // the end after a blank line, with the CRLF that the file already uses.
    QCOMPARE(readFile(settings),
             QByteArray("; Tarvin settings\r\n[Other]\r\nkeep = this \r\n[location]\r\nX=5\r\n; note\r\ny=6\r\n\r\n"
                        "[Options]\r\nonTop=1\r\n"));
}

void TstFrame::menuCommandsReachTheDialog()
{
    runProgram(
        [](TestApp& app) {
            auto* dialog = static_cast<PenvoryDlg*>(app.frame()->client());
            // The item sits in the frame's menu, but the state it switches is the dialog's; the
            // checks follow it there and back to the check mark.
            app.frame()->menuItem(MenuCommand::ToggleStartWith)->trigger();
            QVERIFY(dialog->toggleStartWithIsOn());
            app.frame()->updateCommandEnablers();
            QVERIFY(app.frame()->menuItem(MenuCommand::ToggleStartWith)->isChecked());
        },
        exitFromMenu);
    // Not stored: the next start has no check mark.
    runProgram(
        [](TestApp& app) {
            app.frame()->updateCommandEnablers();
            QVERIFY(!app.frame()->menuItem(MenuCommand::ToggleStartWith)->isChecked());
        },
        exitFromMenu);
}

void TstFrame::tabRunsThroughTheDialog()
{
    runProgram(
        [](TestApp& app) {
            QWidget* window = app.frame()->widget();
            // Key focus needs an active window; before that focusWidget() may be null, and the key
            // clicks below would have no target.
            QVERIFY(QTest::qWaitForWindowActive(window));
            TDialog* dialog = app.frame()->client();
            // Starting on the last stop makes the first Tab land on the left grid and the
            // twentieth come back here, so the list shows one full round.
            dialog->controlWidget(PenvoryControl::DayCount)->setFocus();
            QStringList order;
            for (int i = 0; i < 20; ++i) {
                // The focus widget is asked for anew each time, because every Tab moves it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // Names are gathered in place of pointers, so a failed comparison can say which
                // stop differs.
                order << QApplication::focusWidget()->objectName();
            }
            // Each grid, then its pane's controls (the year's arrows are no
            // stop), the days between, the calculator. Calculate is disabled
            // at the start, so the left grid follows the count; a pair of
            // radio buttons with neither checked is entered at its first.
            using C = PenvoryControl;
            QStringList expected;
            for (C id : {C::LeftGrid, C::LeftPrevMonth, C::LeftToday, C::LeftNextMonth, C::LeftMonthList, C::LeftDayList,
                         C::LeftYear, C::LeftDayOfYear, C::RightGrid, C::RightPrevMonth, C::RightToday, C::RightNextMonth,
                         C::RightMonthList, C::RightDayList, C::RightYear, C::RightDayOfYear, C::DaysBetween,
                         C::StartWithLeft, C::Plus, C::DayCount})
                expected << objectNameOf(id);
            QCOMPARE(order, expected);
        },
        exitFromMenu);
}

// From any control of the window, as the desktop's programs do.
void TstFrame::f10OpensTheFirstMenu()
{
    runProgram(
        [](TestApp& app) {
            auto* window = qobject_cast<QMainWindow*>(app.frame()->widget());
            QVERIFY(QTest::qWaitForWindowActive(window));
            QMenuBar* bar = window->menuBar();
            QMenu* file = bar->actions().constFirst()->menu();
            for (PenvoryControl id : {PenvoryControl::DayCount, PenvoryControl::LeftGrid, PenvoryControl::RightMonthList}) {
                QWidget* focus = app.frame()->client()->controlWidget(id);
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_F10);
                QTRY_VERIFY2_WITH_TIMEOUT(file->isVisible(), "the File menu open", 5000);
                QCOMPARE(bar->activeAction(), bar->actions().constFirst());
                QTest::keyClick(file, Qt::Key_Escape);
                QTRY_VERIFY2_WITH_TIMEOUT(!file->isVisible(), "the File menu closed", 5000);
                QTest::keyClick(bar, Qt::Key_Escape);   // out of the bar, back to the window
            }
        },
        exitFromMenu);
}

// Provides main(), which creates the application object and runs each private slot, with init and
// cleanup around every test and data row.
QTEST_MAIN(TstFrame)
#include "tst_frame.moc"
