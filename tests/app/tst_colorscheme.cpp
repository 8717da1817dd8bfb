// The desktop's dark setting, from a stand-in for the XDG settings portal
// (fake_settings_portal.py, as Debian 12's portal answers) on a private bus:
// read at start, followed while the program runs, left to a platform theme
// whose palette is dark already.
#include "../support/DialogFixture.h"

#include "app/DesktopColorScheme.h"
#include "platform/DarkPalette.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
const QString python = QStringLiteral("/usr/bin/python3");
const QColor ownDark = darkPalette().color(QPalette::Window);
const QColor themeDark(30, 30, 60);   // a dark theme's window, not the program's own grey

// A bus that starts no service of its own: only the stand-in answers.
const char* const busConfig =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

// The first line of the process's output that starts with `wanted`, read
// for at most five seconds; empty if none came.
QByteArray lineStartingWith(QProcess& process, const QByteArray& wanted)
{
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        while (process.canReadLine())
            if (const QByteArray line = process.readLine().trimmed(); line.startsWith(wanted))
                return line;
        if (!process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
    }
    return {};
}
}

class TstColorScheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { QApplication::setPalette(standard); }
    void followsThePortal_data();
    void followsThePortal();

private:
    QPalette standard;
    QTemporaryDir folder;
    QProcess bus;
    QString address;
};

void TstColorScheme::initTestCase()
{
    standard = QApplication::palette();
    QVERIFY(!isDarkPalette(standard));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed: run tools/deps.sh");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import dbus, gi")}) != 0)
        QSKIP("Python's dbus and gi modules are not installed: run tools/deps.sh");
    QFile config(folder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(busConfig).arg(folder.path()).toUtf8());
    config.close();
    bus.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--print-address"),
                       QStringLiteral("--nofork")});
    QVERIFY2(bus.waitForStarted(5000), "dbus-daemon started");
    address = QString::fromUtf8(lineStartingWith(bus, "unix:"));
    QVERIFY2(!address.isEmpty(), "the private bus's address");
}

void TstColorScheme::cleanupTestCase()
{
    if (bus.state() != QProcess::NotRunning) {
        bus.terminate();
        QVERIFY2(bus.waitForFinished(5000), "dbus-daemon ended");
    }
}

void TstColorScheme::followsThePortal_data()
{
    QTest::addColumn<bool>("darkTheme");
    QTest::addColumn<bool>("portalFirst");   // the portal runs before the program starts
    QTest::addColumn<int>("atStart");
    QTest::addColumn<QList<int>>("changes");   // color-scheme values set while running
    using L = QList<int>;
    QTest::newRow("dark at start, then light, dark, no preference") << false << true << 1 << L{2, 1, 0};
    QTest::newRow("light at start, then dark") << false << true << 2 << L{1};
    QTest::newRow("no preference at start, then dark, light") << false << true << 0 << L{1, 2};
    QTest::newRow("a dark theme is left as it is") << true << true << 1 << L{2, 1};
    // Not started yet, it is not read; its changes are followed once it runs.
    QTest::newRow("the portal starts later, then dark, light") << false << false << 1 << L{1, 2};
}

void TstColorScheme::followsThePortal()
{
    QFETCH(bool, darkTheme);
    QFETCH(bool, portalFirst);
    QFETCH(int, atStart);
    QFETCH(QList<int>, changes);
    QPalette theme = standard;
    if (darkTheme) {
        theme = darkPalette();
        theme.setColor(QPalette::Window, themeDark);
        QApplication::setPalette(theme);
    }
    const QColor themeWindow = theme.color(QPalette::Window);

    QProcess portal;
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    portal.setProcessEnvironment(environment);
    const auto startPortal = [&] {
        portal.start(python, {QFINDTESTDATA("fake_settings_portal.py"), QString::number(atStart)});
        return !lineStartingWith(portal, "ready").isEmpty();
    };
    const auto endPortal = qScopeGuard([&] {
        portal.closeWriteChannel();
        if (!portal.waitForFinished(5000))
            portal.kill();
    });
    if (portalFirst)
        QVERIFY2(startPortal(), "the stand-in portal on the bus");

    const QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("tst_colorscheme"));
    QVERIFY(connection.isConnected());
    const auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("tst_colorscheme")); });
    DesktopColorScheme scheme(connection);
    DialogFixture f({30, 9, 2026});
    if (!portalFirst) {
        QVERIFY2(startPortal(), "the stand-in portal on the bus");
        atStart = DesktopColorScheme::noPreference;   // what the window shows until a change
    }

    const auto expected = [&](int value) { return value == DesktopColorScheme::preferDark && !darkTheme ? ownDark : themeWindow; };
    const auto shown = [&] { return f.dialog->widget()->grab().toImage().pixelColor(1, 1); };
    // Read before the window is built: it shows in the desktop's scheme at once.
    QCOMPARE(QApplication::palette().color(QPalette::Window), expected(atStart));
    QCOMPARE(shown(), expected(atStart));
    for (int value : changes) {
        portal.write(QByteArray::number(value) + '\n');
        QVERIFY2(!lineStartingWith(portal, "set").isEmpty(), "the stand-in's change");
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::palette().color(QPalette::Window), expected(value), 5000);
        QCOMPARE(shown(), expected(value));
    }
}

QTEST_MAIN(TstColorScheme)
#include "tst_colorscheme.moc"
