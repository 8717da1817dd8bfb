// The built program, run as a process of its own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TstProgram : public QObject {
    Q_OBJECT
private slots:
    void endsInOrderOnASignal_data();
    void endsInOrderOnASignal();
    void settingsPathTooLongStopsTheStart();
    void commandLine_data();
    void commandLine();
    void qtOptionsReachQt();
    void unreachableDisplayEndsWithStatusOne();

private:
    // Copies the program (the command and the window's program beside it)
    // into the folder; returns the command's path there.
    static QString install(const QString& folder)
    {
        for (const QString& program : {QStringLiteral(TARVIN_WINDOW_PROGRAM), QStringLiteral(TARVIN_PROGRAM)}) {
            const QString target = QDir(folder).filePath(QFileInfo(program).fileName());
            QFile::remove(target);
            if (!QFile::copy(program, target))
                return {};
        }
        return QDir(folder).filePath(QFileInfo(QStringLiteral(TARVIN_PROGRAM)).fileName());
    }
    // True once the process has a handler of its own for the signal.
    static bool catches(qint64 pid, int signal)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        return false;
    }
    static QProcessEnvironment offscreen()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
};

void TstProgram::endsInOrderOnASignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TstProgram::endsInOrderOnASignal()
{
    QFETCH(int, signal);
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(process.processId(), signal), 20000);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QFile settings(QDir(folder.path()).filePath("Molkar10.ini"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("[Location]\nx=20\ny=20\n\n[Options]\nonTop=1\n"));
}

void TstProgram::settingsPathTooLongStopsTheStart()
{
    QTemporaryDir base;
    // A folder whose path, with its final "/", has 243 characters.
    QString folder = base.path() + "/";
    folder += QString(243 - folder.size() - 1, u'p');
    QCOMPARE(folder.size() + 1, 243);
    QVERIFY(QDir().mkpath(folder));
    const QString program = install(folder);
    QVERIFY(!program.isEmpty());
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    // The report waits in a message box; ending it from outside ends the program, failed.
    QByteArray errors;
    QTRY_VERIFY_WITH_TIMEOUT((errors += process.readAllStandardError()).contains("Unable to format INI file"), 10000);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    QVERIFY(!QFile::exists(folder + "/Molkar10.ini"));
}

void TstProgram::commandLine_data()
{
    // Every row runs with no display at all and no platform chosen.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");    // a line the standard output begins with; empty: no output
    QTest::addColumn<QString>("err");    // the first line of standard error; empty: none
    QTest::addColumn<int>("errLines");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: tarvin" << QString() << 0;
    QTest::newRow("help, short") << QStringList{"-h"} << 0 << "Usage: tarvin" << QString() << 0;
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tarvin 1.0\n" << QString() << 0;
    QTest::newRow("help after a Qt option") << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: tarvin"
                                            << QString() << 0;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QString()
                                    << "tarvin: unknown option '--frobnicate'" << 3;
    QTest::newRow("unknown option with a value") << QStringList{"--colour=red"} << 2 << QString()
                                                 << "tarvin: unknown option '--colour=red'" << 3;
    QTest::newRow("no such command") << QStringList{"2026-01-01"} << 2 << QString()
                                     << "tarvin: unknown command '2026-01-01'" << 2;
    QTest::newRow("stray argument after an option") << QStringList{"-reverse", "2026-01-01"} << 2 << QString()
                                                    << "tarvin: unexpected argument '2026-01-01'" << 3;
    QTest::newRow("Qt option without its value") << QStringList{"-style"} << 2 << QString()
                                                 << "tarvin: missing value after '-style'" << 3;
    QTest::newRow("no display") << QStringList{} << 1 << QString() << "tarvin: no display found" << 1;
    QTest::newRow("no display, Qt options") << QStringList{"-style", "fusion", "-reverse"} << 1 << QString()
                                            << "tarvin: no display found" << 1;
}

void TstProgram::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, errLines);
    QTemporaryDir folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(TARVIN_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);   // no abort, no core
    QCOMPARE(process.exitCode(), status);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
        QCOMPARE(stdErr.count(u'\n'), errLines);
        QVERIFY(stdErr.endsWith(u'\n'));
    }
    if (status == 2)
        QVERIFY2(stdErr.contains("Usage: tarvin"), qPrintable(stdErr));
    if (status == 1)
        QVERIFY2(stdErr.contains("DISPLAY") && stdErr.contains("-platform"), qPrintable(stdErr));
}

void TstProgram::qtOptionsReachQt()
{
    // With no display in the environment, the platform given on the command
    // line is the one the program runs on: it starts, and ends on a signal.
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {"-platform", "offscreen", "-style", "fusion"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(process.processId(), SIGTERM), 20000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::exists(QDir(folder.path()).filePath("Molkar10.ini")));
}

void TstProgram::unreachableDisplayEndsWithStatusOne()
{
    // A display that is named but not there: Qt would abort with a core dump.
    QTemporaryDir folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", "unix:" + folder.path() + "/no-such-socket:0");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(TARVIN_PROGRAM), {});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(process.readAllStandardError()).trimmed().split(u'\n');
    QVERIFY2(lines.last().startsWith("tarvin: could not open the display (platform xcb)"), qPrintable(lines.join('\n')));
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath("core")));
}

QTEST_GUILESS_MAIN(TstProgram)
#include "tst_program.moc"
