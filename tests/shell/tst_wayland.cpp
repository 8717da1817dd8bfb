// The frame on Qt's Wayland platform, where the window system neither tells
// nor sets a window's position. Run by tests/program/wayland_test.sh inside
// a headless weston; elsewhere it skips.
#include "resources/ControlIds.h"
#include "shell/PenvoryApp.h"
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
    bool checked = false;
    {
        TestApp app(argc, argv, SettingsFiles{fsPath(settings), {}});
        if (!QGuiApplication::platformName().startsWith("wayland"))
            QSKIP("not on Wayland");
        QTimer::singleShot(0, [&] {
            QWidget* window = app.frame()->widget();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // By now Wayland has configured the window and Qt has reported a
            // position of its own making; the record keeps the stored one.
            QCOMPARE(app.frame()->lastPosition(), TPoint(300, 200));
            const WId id = window->winId();
            app.frame()->menuItem(MenuCommand::AlwaysOnTop)->trigger();
            QVERIFY(app.frame()->isTopmost());
            QCOMPARE(app.frame()->alwaysOnTop, 1);
            app.frame()->updateCommandEnablers();
            QVERIFY(app.frame()->menuItem(MenuCommand::AlwaysOnTop)->isChecked());
            QCOMPARE(window->winId(), id);
            QVERIFY(window->isVisible());
            checked = true;
            app.frame()->menuItem(MenuCommand::Exit)->trigger();
        });
        QCOMPARE(app.run(), 0);
    }
    QVERIFY(checked);
    QCOMPARE(readFile(settings), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n"));
}

QTEST_MAIN(TstWayland)
#include "tst_wayland.moc"
