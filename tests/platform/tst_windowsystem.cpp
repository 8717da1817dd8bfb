// The window system the program asks Qt for, from what the session offers.
#include "platform/WindowSystem.h"

#include <QTest>

#include <vector>

// Checks which Qt platform string the program picks for a session. The first table hands
// platformFor an offer directly; the second goes the whole way, from environment variables and
// command line through windowSystemOffer to platformFor. That second test changes the environment
// of its own process, so it saves the three variables first and puts them back before it compares.
class TstWindowSystem : public QObject {
    Q_OBJECT
private slots:
    void platformFor_data();
    void platformFor();
    void offerOfTheProcess_data();
    void offerOfTheProcess();
};

void TstWindowSystem::platformFor_data()
{
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("platform");
    // Qt tries a list split by semicolons in order, so Wayland is used only if xcb fails to start.
    QTest::newRow("XWayland: X11 for placing and keeping on top, else Wayland") << true << true << "" << "xcb;wayland";
    QTest::newRow("X11 alone") << true << false << "" << "xcb";
    QTest::newRow("Wayland alone") << false << true << "" << "wayland";
    QTest::newRow("nothing") << false << false << "" << "";
    QTest::newRow("user's wayland in XWayland") << true << true << "wayland" << "wayland";
    QTest::newRow("user's choice without a display") << false << false << "offscreen" << "offscreen";
}

void TstWindowSystem::platformFor()
{
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(QString, chosen);
    QFETCH(QString, platform);
    // The leading :: is needed, since the test method of the same name hides the free function.
    QCOMPARE(QString::fromStdString(::platformFor({x11, wayland, chosen.toStdString()})), platform);
}

void TstWindowSystem::offerOfTheProcess_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::newRow("both set") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray() << QStringList{}
                              << "xcb;wayland";
    // QByteArray("") sets the variable to nothing, while QByteArray() in other rows leaves it
    // unset; both must count as no display.
    QTest::newRow("empty DISPLAY is none") << QByteArray("") << QByteArray("wayland-0") << QByteArray()
                                          << QStringList{} << "wayland";
    QTest::newRow("environment's choice") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("wayland")
                                          << QStringList{} << "wayland";
    // The two choices disagree here, so the row shows which one wins.
    QTest::newRow("-platform over the environment") << QByteArray(":1") << QByteArray("wayland-0")
                                                    << QByteArray("xcb") << QStringList{"-platform", "wayland"}
                                                    << "wayland";
    QTest::newRow("--platform") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray()
                                << QStringList{"--platform", "offscreen"} << "offscreen";
    // The option is the last argument, so there is no value to take, and with no display either
    // the answer is empty.
    QTest::newRow("-platform without a value") << QByteArray() << QByteArray() << QByteArray()
                                               << QStringList{"-platform"} << "";
}

void TstWindowSystem::offerOfTheProcess()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QByteArray values[] = {display, waylandDisplay, qpaPlatform};
    // isNull, not isEmpty, keeps an empty variable apart from one that is unset.
    for (int i = 0; i < 3; ++i)
        values[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);
    // The first entry stands in the place of the program's name, ahead of the arguments.
    std::vector<QByteArray> bytes{"tarvin"};
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    // These pointers borrow from `bytes`, which must outlive the call below.
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    const std::string got = ::platformFor(windowSystemOffer(int(argv.size()), argv.data()));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // this row's values to the rows after it.
    for (int i = 0; i < 3; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    QCOMPARE(QString::fromStdString(got), platform);
}

QTEST_GUILESS_MAIN(TstWindowSystem)
#include "tst_windowsystem.moc"
