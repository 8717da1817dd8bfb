// The frame on Qt's Wayland platform, where the window system neither tells
// nor sets a window's position. Run by tests/program/wayland_test.sh inside
// a headless weston; elsewhere it skips.
#include "resources/ControlIds.h"
#include "app/PenvoryApp.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
class TestApp : public PenvoryApp {
public:
    using PenvoryApp::PenvoryApp;
    PenvoryFrame* frame() const { return static_cast<PenvoryFrame*>(mainWindow()); }
};
}

class TstWayland : public QObject {
    Q_OBJECT
private slots:
    void storedPositionSurvivesAndOnTopSwitches();
};

void TstWayland::storedPositionSurvivesAndOnTopSwitches()
{
    QTemporaryDir folder;
    const QString settings = QDir(folder.path()).filePath("Molkar10.ini");
    writeFile(settings, "[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n");
    int argc = 1;
    char name[] = "tarvin";
    char* argv[] = {name, nullptr};
    // What the running program showed, looked at once it has ended: a
    // failed check inside the event loop must not leave the loop running.
    bool exposed = false, topmost = false, menuChecked = false, sameWindow = false, visible = false;
    TPoint positionWhileUp{};
    int flag = -1;
    {
        TestApp app(argc, argv, SettingsFiles{fsPath(settings), {}});
        if (!QGuiApplication::platformName().startsWith("wayland"))
            QSKIP("not on Wayland");
        QTimer::singleShot(0, [&] {
            QWidget* window = app.frame()->widget();
            // Once exposed, Wayland has configured the window and Qt has reported
            // a position of its own making; the record keeps the stored one.
            exposed = QTest::qWaitForWindowExposed(window);
            positionWhileUp = app.frame()->lastPosition();
            const WId id = window->winId();
            app.frame()->menuItem(MenuCommand::AlwaysOnTop)->trigger();
            topmost = app.frame()->isTopmost();
            flag = app.frame()->alwaysOnTop;
            app.frame()->updateCommandEnablers();
            menuChecked = app.frame()->menuItem(MenuCommand::AlwaysOnTop)->isChecked();
            sameWindow = window->winId() == id;
            visible = window->isVisible();
            app.frame()->menuItem(MenuCommand::Exit)->trigger();
        });
        QCOMPARE(app.run(), 0);
    }
    QVERIFY(exposed);
    QCOMPARE(positionWhileUp, TPoint(300, 200));
    QVERIFY(topmost);
    QCOMPARE(flag, 1);
    QVERIFY(menuChecked);
    QVERIFY(sameWindow);
    QVERIFY(visible);
    QCOMPARE(readFile(settings), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n"));
}

QTEST_MAIN(TstWayland)
#include "tst_wayland.moc"
