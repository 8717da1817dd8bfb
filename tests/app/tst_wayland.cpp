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
    void storedPositionSurvivesAndOnTopIsKept();
};

// Wayland keeps no window on top: Always On Top is greyed, with a hint
// saying why, shows the stored choice (on top, here), and keeps it for the
// next session on X11; choosing it anyway changes nothing.
void TstWayland::storedPositionSurvivesAndOnTopIsKept()
{
    QTemporaryDir folder;
    const QString settings = QDir(folder.path()).filePath("Molkar10.ini");
    writeFile(settings, "[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n");
    int argc = 1;
    char name[] = "tarvin";
    char* argv[] = {name, nullptr};
    // What the running program showed, looked at once it has ended: a
    // failed check inside the event loop must not leave the loop running.
    bool exposed = false, menuEnabled = true, menuChecked = false, sameWindow = false, visible = false;
    QString hint;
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
            app.frame()->updateCommandEnablers();
            QAction* item = app.frame()->menuItem(MenuCommand::AlwaysOnTop);
            menuEnabled = item->isEnabled();
            hint = item->toolTip();
            // Chosen all the same (a shortcut, a bridge): nothing changes.
            app.frame()->routeCommand(MenuCommand::AlwaysOnTop);
            flag = app.frame()->alwaysOnTop;
            app.frame()->updateCommandEnablers();
            menuChecked = item->isChecked();
            sameWindow = window->winId() == id;
            visible = window->isVisible();
            app.frame()->menuItem(MenuCommand::Exit)->trigger();
        });
        QCOMPARE(app.run(), 0);
    }
    QVERIFY(exposed);
    QCOMPARE(positionWhileUp, TPoint(300, 200));
    QVERIFY(!menuEnabled);
    QVERIFY2(hint.contains("Wayland") && hint.contains("X11"), qPrintable(hint));
    QCOMPARE(flag, 1);
    QVERIFY(menuChecked);
    QVERIFY(sameWindow);
    QVERIFY(visible);
    QCOMPARE(readFile(settings), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n"));
}

QTEST_MAIN(TstWayland)
#include "tst_wayland.moc"
