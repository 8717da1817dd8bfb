// The built program, run as a process of its own.
#include <QDir>
#include <QFile>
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

private:
    // Copies the program into the folder; returns its path there.
    static QString install(const QString& folder)
    {
        const QString target = QDir(folder).filePath("tarvin");
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(TARVIN_PROGRAM), target))
            return {};
        return target;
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

QTEST_GUILESS_MAIN(TstProgram)
#include "tst_program.moc"
