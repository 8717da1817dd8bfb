// The built program, run as a process of its own.
#include "../support/NormalUser.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const QByteArray defaults = "[Location]\nx=20\ny=20\n\n[Options]\nonTop=1\n";

// An installed program as a normal user finds it: in a folder it cannot
// write, with a file of settings beside it, and a home of the user's own.
struct Installed {
    QTemporaryDir dir;
    fs::path base, programFolder, program, beside, home, runtime;
};

enum Failure { ReadOnlyFile, ReadOnlyFolder, ReadOnlyHome, FullDisk, NoFileSize };

// The command and the window's program beside it, into a folder named by its bytes.
void copyPrograms(const fs::path& folder)
{
    for (const char* program : {TARVIN_PROGRAM, TARVIN_WINDOW_PROGRAM})
        fs::copy_file(program, folder / fs::path(program).filename());
}

// The environment of a session with no display at all.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}
}

class TstProgram : public QObject {
    Q_OBJECT
private slots:
    void endsInOrderOnASignal_data();
    void endsInOrderOnASignal();
    void signalWhileLoadingEndsInOrder();
    void deepFolderKeepsSettingsInTheUsersFolder();
    void commandLine_data();
    void commandLine();
    void qtOptionsReachQt();
    void qtOptionsWithAndWithoutADisplay_data();
    void qtOptionsWithAndWithoutADisplay();
    void showHandsTheWindowItsDate();
    void unreachableDisplayEndsWithStatusOne();
    void installedProgramKeepsSettingsInTheUsersFolder_data();
    void installedProgramKeepsSettingsInTheUsersFolder();
    void failedSaveIsSaidAndKeepsTheOldFile_data();
    void failedSaveIsSaidAndKeepsTheOldFile();
    void programInAFolderWhoseNameIsNotUtf8();
    void rootSavesNoFileThatIsNotItsToWrite_data();
    void rootSavesNoFileThatIsNotItsToWrite();

private:
    static void install(Installed& at, const NormalUser& user);
    static QProcessEnvironment environmentFor(const Installed& at);
    // Starts the program as the user, ends it with SIGTERM once it catches
    // the signal, and returns its standard error; `status` gets its exit code.
    static QByteArray runAndEnd(QProcess& process, const QString& program, const NormalUser& user, int& status);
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
    // True when the process's status has the signal in the set named
    // ("SigCgt": it has a handler of its own; "SigBlk": it holds it back).
    static bool signalIn(qint64 pid, const char* set, int signal)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(set))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        return false;
    }
    static bool catches(qint64 pid, int signal) { return signalIn(pid, "SigCgt:", signal); }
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
    QCOMPARE(settings.readAll(), defaults);
}

// A SIGTERM that comes while the window's program still loads its
// libraries, before it can catch anything, waits for it: the command holds
// the signals back until the program's handler is in place.
void TstProgram::signalWhileLoadingEndsInOrder()
{
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();
    bool sentWhileHeld = false;
    QElapsedTimer waited;
    waited.start();
    while (!catches(pid, SIGTERM) && process.state() == QProcess::Running && waited.elapsed() < 20000) {
        if (signalIn(pid, "SigBlk:", SIGTERM)) {
            ::kill(pid_t(pid), SIGTERM);
            sentWhileHeld = true;
            break;
        }
        QThread::usleep(100);
    }
    QVERIFY2(sentWhileHeld, "the signal was never held back before the program caught it");
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(readPath(fsPath(folder.path()) / "Molkar10.ini"), defaults);
}

// A folder so deep that the path beside the program would pass 254 bytes is
// one the settings cannot be written to: they go to the user's folder.
void TstProgram::deepFolderKeepsSettingsInTheUsersFolder()
{
    REQUIRE_NORMAL_USER(user);
    Installed at;
    install(at, *user);
    // A folder whose path, with its final "/", has 243 bytes, for the user to write.
    const fs::path deep = at.base / std::string(243 - at.base.native().size() - 2, 'p');
    QCOMPARE(deep.native().size() + 1, 243u);
    fs::create_directory(deep);
    copyPrograms(deep);
    handOver(deep, *user);
    QProcess process;
    process.setProcessEnvironment(environmentFor(at));
    int status = -1;
    const QByteArray errors = runAndEnd(process, QFile::decodeName((deep / "tarvin").c_str()), *user, status);
    QVERIFY2(status == 0, errors.constData());
    QCOMPARE(readPath(at.home / ".config" / "tarvin" / "Molkar10.ini"), defaults);
    QVERIFY(!fs::exists(deep / "Molkar10.ini"));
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
    // The launcher passes what it does not own to the window's program, which
    // refuses what Qt did not take: shown here on Qt's offscreen platform.
    const QStringList offscreen{"-platform", "offscreen"};
    QTest::newRow("unknown option") << offscreen + QStringList{"--frobnicate"} << 2 << QString()
                                    << "tarvin: unknown option '--frobnicate'" << 3;
    QTest::newRow("unknown option with a value") << offscreen + QStringList{"--colour=red"} << 2 << QString()
                                                 << "tarvin: unknown option '--colour=red'" << 3;
    QTest::newRow("no such command") << QStringList{"2026-01-01"} << 2 << QString()
                                     << "tarvin: unknown command '2026-01-01'" << 2;
    QTest::newRow("stray argument after an option") << offscreen + QStringList{"-reverse", "2026-01-01"} << 2
                                                    << QString() << "tarvin: unexpected argument '2026-01-01'" << 3;
    QTest::newRow("Qt option without its value") << offscreen + QStringList{"-style"} << 2 << QString()
                                                 << "tarvin: -style takes a value" << 3;
    // A usage error is one with no display as with one: refused before Qt is started.
    QTest::newRow("unknown option, no display") << QStringList{"--frobnicate"} << 2 << QString()
                                                << "tarvin: unknown option '--frobnicate'" << 3;
    QTest::newRow("unknown short option, no display") << QStringList{"-V"} << 2 << QString()
                                                      << "tarvin: unknown option '-V'" << 3;
    QTest::newRow("unknown option after Qt's, no display") << QStringList{"-style", "fusion", "-V"} << 2 << QString()
                                                           << "tarvin: unknown option '-V'" << 3;
    QTest::newRow("stray argument, no display") << QStringList{"-reverse", "2026-01-01"} << 2 << QString()
                                                << "tarvin: unexpected argument '2026-01-01'" << 3;
    QTest::newRow("stray argument after show, no display") << QStringList{"show", "2026-01-01", "extra"} << 2
                                                           << QString() << "tarvin: unexpected argument 'extra'" << 3;
    QTest::newRow("a command after Qt's options") << QStringList{"-reverse", "add", "2026-01-01", "1"} << 2 << QString()
                                                  << "tarvin: unexpected argument 'add'" << 3;
    QTest::newRow("show's usage") << QStringList{"show", "--help"} << 0 << "Usage: tarvin show DATE" << QString() << 0;
    QTest::newRow("show's usage, through help") << QStringList{"help", "show"} << 0 << "Usage: tarvin show DATE"
                                                << QString() << 0;
    QTest::newRow("show without a date") << QStringList{"show"} << 2 << QString() << "tarvin: show takes a DATE" << 2;
    QTest::newRow("show, not a date") << QStringList{"show", "2026-13-01"} << 1 << QString()
                                      << "tarvin: 2026-13-01: Not a date" << 1;
    QTest::newRow("show, before the range") << QStringList{"show", "1752-09-13"} << 1 << QString()
                                            << "tarvin: 1752-09-13: Earliest Gregorian date" << 1;
    QTest::newRow("show, no display") << QStringList{"show", "2026-W52-5"} << 1 << QString()
                                      << "tarvin: no display found" << 1;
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
    QProcessEnvironment env = withoutDisplay();
    env.insert("XDG_RUNTIME_DIR", folder.path());   // else Qt's offscreen platform warns of its absence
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
    if (err.startsWith("tarvin: no display"))
        QVERIFY2(stdErr.contains("DISPLAY") && stdErr.contains("-platform"), qPrintable(stdErr));
}

void TstProgram::qtOptionsReachQt()
{
    // With no display in the environment, the platform given on the command
    // line is the one the program runs on: it starts, and ends on a signal.
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcessEnvironment env = withoutDisplay();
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

void TstProgram::qtOptionsWithAndWithoutADisplay_data()
{
    // The arguments, and whether Qt 6 takes them on X11 (which takes the
    // most): Qt's own reach the window's program, anything else is a usage
    // error before a display is looked for.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("qtTakesThem");
    const QString stylesheet = QFINDTESTDATA("tst_program.cpp");   // any readable file
    const QList<std::pair<const char*, QStringList>> qt{
        {"-platformtheme", {"-platformtheme", "none"}}, {"-plugin", {"-plugin", "none"}},
        {"-qmljsdebugger=", {"-qmljsdebugger=port:0"}}, {"-qwindowgeometry", {"-qwindowgeometry", "200x200+10+10"}},
        {"-qwindowicon", {"-qwindowicon", "none"}}, {"-qwindowtitle", {"-qwindowtitle", "Dates"}},
        {"-reverse", {"-reverse"}}, {"--reverse", {"--reverse"}}, {"-session", {"-session", "s1"}},
        {"-style", {"-style", "fusion"}}, {"-style=", {"-style=fusion"}}, {"--style=", {"--style=fusion"}},
        {"-stylesheet", {"-stylesheet", stylesheet}}, {"-stylesheet=", {"-stylesheet=" + stylesheet}},
        {"-widgetcount", {"-widgetcount"}}, {"-geometry", {"-geometry", "200x200+10+10"}},
        {"-title", {"-title", "Dates"}}, {"-name", {"-name", "dates"}}, {"-nograb", {"-nograb"}},
        {"-dograb", {"-dograb"}}, {"-qdevel", {"-qdevel"}}, {"-display", {"-display", "DISPLAY"}}, {"show DATE, then Qt's", {"show", "2026-12-25", "-reverse"}},
        {"Qt's, then show DATE", {"-reverse", "show", "2026-12-25"}}};
    for (const auto& [name, arguments] : qt)
        QTest::newRow(name) << arguments << true;
    // Options of Qt 4 or of Windows, which Qt 6 on Linux leaves, and options of no one.
    for (const QStringList& arguments : QList<QStringList>{{"-sync"}, {"-fontengine=freetype"}, {"-dialogs=xp"},
                                                           {"-ncols", "8"}, {"-cmap"}, {"-im", "none"},
                                                           {"-inputstyle", "root"}, {"-nocrashhandler"}, {"-V"},
                                                           {"--frobnicate"}, {"-reverse", "--frobnicate"}})
        QTest::newRow(qPrintable(arguments.join(' '))) << arguments << false;
}

void TstProgram::qtOptionsWithAndWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, qtTakesThem);
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcessEnvironment env = withoutDisplay();
    env.insert("XDG_RUNTIME_DIR", folder.path());
    // Without a display: Qt's options reach the window's program, which says that there is none.
    QProcess alone;
    alone.setProcessEnvironment(env);
    alone.start(program, arguments);
    QVERIFY2(alone.waitForFinished(10000), "the program to end without a display");
    const QString aloneErr = QString::fromUtf8(alone.readAllStandardError());
    QCOMPARE(alone.exitCode(), qtTakesThem ? 1 : 2);
    QVERIFY2(aloneErr.startsWith(qtTakesThem ? "tarvin: no display found" : "tarvin: unknown option"), qPrintable(aloneErr));
    if (!qtTakesThem)
        QVERIFY2(aloneErr.contains("Usage: tarvin"), qPrintable(aloneErr));

    // With a display: the window opens with them, or they are refused the same way.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is missing (tools/deps.sh installs it)");
    QProcess xvfb;
    QString display;
    for (int attempt = 0; attempt < 5 && display.isEmpty(); ++attempt) {
        const QString number = QString::number(200 + (::getpid() + attempt * 97) % 700);
        if (QFile::exists("/tmp/.X11-unix/X" + number))
            continue;
        xvfb.start("Xvfb", {":" + number, "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        QVERIFY(xvfb.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists("/tmp/.X11-unix/X" + number) && xvfb.state() == QProcess::Running && waited.elapsed() < 10000)
            QThread::msleep(20);
        if (QFile::exists("/tmp/.X11-unix/X" + number) && xvfb.state() == QProcess::Running)
            display = ":" + number;
        else
            xvfb.kill(), xvfb.waitForFinished(5000);
    }
    QVERIFY2(!display.isEmpty(), "Xvfb to open a display within 10 s");
    const auto endXvfb = qScopeGuard([&] { xvfb.terminate(); xvfb.waitForFinished(5000); });
    env.insert("DISPLAY", display);
    arguments.replaceInStrings(QRegularExpression("^DISPLAY$"), display);   // -display names the one just opened
    QProcess window;
    window.setProcessEnvironment(env);
    window.start(program, arguments);
    QVERIFY(window.waitForStarted());
    if (qtTakesThem) {
        QTRY_VERIFY2_WITH_TIMEOUT(catches(window.processId(), SIGTERM) || window.state() != QProcess::Running,
                                  "the window's program to run its loop", 20000);
        QVERIFY2(window.state() == QProcess::Running, window.readAllStandardError().constData());
        ::kill(pid_t(window.processId()), SIGTERM);
    }
    QVERIFY2(window.waitForFinished(20000), "the program to end");
    const QString windowErr = QString::fromUtf8(window.readAllStandardError());
    QCOMPARE(window.exitCode(), qtTakesThem ? 0 : 2);
    if (!qtTakesThem)
        QVERIFY2(windowErr.startsWith("tarvin: unknown option") && windowErr == aloneErr, qPrintable(windowErr));
}

void TstProgram::showHandsTheWindowItsDate()
{
    // The window's program gets the date as the command line writes it, and
    // every argument after it as given.
    QTemporaryDir folder;
    const QString program = install(folder.path());
    QVERIFY(!program.isEmpty());
    QProcessEnvironment env = withoutDisplay();
    env.insert("XDG_RUNTIME_DIR", folder.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {"show", "2026-W52-5", "-platform", "offscreen", "-style", "fusion"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(process.processId(), SIGTERM), 20000);
    const QString proc = QStringLiteral("/proc/%1/").arg(process.processId());
    QCOMPARE(QFileInfo(proc + "exe").symLinkTarget(), QFileInfo(QDir(folder.path()).filePath("tarvin-window")).canonicalFilePath());
    QFile cmdline(proc + "cmdline");
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    QCOMPARE(cmdline.readAll().split('\0').mid(1),
             (QList<QByteArray>{"show", "2026-12-25", "-platform", "offscreen", "-style", "fusion", ""}));
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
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

void TstProgram::install(Installed& at, const NormalUser& user)
{
    QVERIFY(at.dir.isValid());
    at.base = fsPath(at.dir.path());
    fs::permissions(at.base, fs::perms(0755));
    at.programFolder = at.base / "program";
    at.program = at.programFolder / "tarvin";
    at.beside = at.programFolder / "Molkar10.ini";
    at.home = at.base / "home";
    at.runtime = at.base / "runtime";
    fs::create_directories(at.programFolder);
    copyPrograms(at.programFolder);
    writePath(at.beside, "[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n");
    fs::permissions(at.programFolder, fs::perms(0555));
    fs::create_directories(at.home);
    fs::create_directories(at.runtime);
    fs::permissions(at.runtime, fs::perms(0700));
    handOver(at.home, user);
    handOver(at.runtime, user);
    // The sanitizers' suppressions, where the user can read them.
    const QString leakOptions = qEnvironmentVariable("LSAN_OPTIONS");
    const QRegularExpressionMatch suppressions = QRegularExpression("suppressions=([^:]+)").match(leakOptions);
    if (suppressions.hasMatch()) {
        fs::copy_file(fsPath(suppressions.captured(1)), at.base / "lsan.supp");
        fs::permissions(at.base / "lsan.supp", fs::perms(0644));
    }
}

QProcessEnvironment TstProgram::environmentFor(const Installed& at)
{
    QProcessEnvironment env = offscreen();
    env.insert("HOME", QFile::decodeName(at.home.c_str()));
    env.insert("XDG_RUNTIME_DIR", QFile::decodeName(at.runtime.c_str()));
    env.remove("XDG_CONFIG_HOME");
    if (fs::exists(at.base / "lsan.supp"))
        env.insert("LSAN_OPTIONS", QString(env.value("LSAN_OPTIONS"))
                                       .replace(QRegularExpression("suppressions=[^:]+"),
                                                "suppressions=" + QFile::decodeName((at.base / "lsan.supp").c_str())));
    return env;
}

QByteArray TstProgram::runAndEnd(QProcess& process, const QString& program, const NormalUser& user, int& status)
{
    status = -1;
    if (user.switched)
        process.start("setpriv", {QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid),
                                  "--clear-groups", "--", program});
    else
        process.start(program, {});
    if (!process.waitForStarted())
        return "not started";
    QByteArray errors;
    // setpriv becomes the program, in the same process.
    for (int i = 0; i < 400 && !catches(process.processId(), SIGTERM) && process.state() == QProcess::Running; ++i)
        process.waitForFinished(50);
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000))
        return "did not end";
    if (process.exitStatus() == QProcess::NormalExit)
        status = process.exitCode();
    return errors + process.readAllStandardError();
}

void TstProgram::installedProgramKeepsSettingsInTheUsersFolder_data()
{
    QTest::addColumn<bool>("xdgConfigHome");
    QTest::newRow("~/.config") << false;
    QTest::newRow("XDG_CONFIG_HOME") << true;
}

// Run as a normal user from a folder it cannot write, the program starts
// from the file beside it and keeps what it writes in the user's folder.
void TstProgram::installedProgramKeepsSettingsInTheUsersFolder()
{
    QFETCH(bool, xdgConfigHome);
    REQUIRE_NORMAL_USER(user);
    Installed at;
    install(at, *user);
    QProcessEnvironment env = environmentFor(at);
    const fs::path config = xdgConfigHome ? at.home / "elsewhere" : at.home / ".config";
    if (xdgConfigHome)
        env.insert("XDG_CONFIG_HOME", QFile::decodeName(config.c_str()));
    QProcess process;
    process.setProcessEnvironment(env);
    int status = -1;
    const QByteArray errors = runAndEnd(process, QFile::decodeName(at.program.c_str()), *user, status);
    QVERIFY2(status == 0, errors.constData());
    const fs::path own = config / "tarvin" / "Molkar10.ini";
    QCOMPARE(readPath(own), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n"));
    QCOMPARE(fs::status(own.parent_path()).permissions(), fs::perms(0700));
    struct stat info {};
    QCOMPARE(::stat(own.c_str(), &info), 0);
    QCOMPARE(info.st_uid, user->uid);
    QCOMPARE(readPath(at.beside), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n"));
}

void TstProgram::failedSaveIsSaidAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("a read-only settings file") << int(ReadOnlyFile) << QByteArray("Permission denied");
    QTest::newRow("a read-only settings folder") << int(ReadOnlyFolder) << QByteArray("Permission denied");
    QTest::newRow("a read-only home") << int(ReadOnlyHome) << QByteArray("Permission denied");
    QTest::newRow("a full disk") << int(FullDisk) << QByteArray("File too large");
    QTest::newRow("ulimit -f 0") << int(NoFileSize) << QByteArray("File too large");
}

void TstProgram::failedSaveIsSaidAndKeepsTheOldFile()
{
    QFETCH(int, failure);
    QFETCH(QByteArray, reason);
    REQUIRE_NORMAL_USER(user);
    Installed at;
    install(at, *user);
    const fs::path own = at.home / ".config" / "tarvin" / "Molkar10.ini";
    const QByteArray old = "; mine\n[Location]\nx=55\ny=66\n\n[Options]\nonTop=1\n" + QByteArray(200, ';') + "\n";
    if (failure != ReadOnlyHome) {
        fs::create_directories(own.parent_path());
        writePath(own, old);
    }
    handOver(at.home, *user);
    if (failure == ReadOnlyFile)
        fs::permissions(own, fs::perms(0444));
    if (failure == ReadOnlyFolder)
        fs::permissions(own.parent_path(), fs::perms(0555));
    if (failure == ReadOnlyHome)
        fs::permissions(at.home, fs::perms(0555));
    QProcess process;
    process.setProcessEnvironment(environmentFor(at));
    // As a disk with room for no more than a few bytes of a file, or none;
    // SIGXFSZ as a shell leaves it, which would end the program unheard.
    if (failure == FullDisk)
        process.setChildProcessModifier([] {
            rlimit small{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
    if (failure == NoFileSize)
        process.setChildProcessModifier([] {
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        });
    int status = -1;
    const QByteArray errors = runAndEnd(process, QFile::decodeName(at.program.c_str()), *user, status);
    fs::permissions(at.home, fs::perms(0755));
    QCOMPARE(status, 1);
    const QByteArray line = "tarvin: could not save the settings to " + QByteArray(own.c_str()) + ": " + reason + "\n";
    QVERIFY2(errors.contains(line), errors.constData());
    QCOMPARE(errors.count("tarvin:"), 1);
    if (failure == ReadOnlyHome)
        QVERIFY(!fs::exists(at.home / ".config"));
    else
        QCOMPARE(readPath(own), old);
    QCOMPARE(readPath(at.beside), QByteArray("[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n"));
    std::error_code ignored;
    fs::permissions(own.parent_path(), fs::perms(0755), ignored);
}

// The program's folder has a byte that is not UTF-8 in its name: the file is
// read and written there, by the folder's own bytes.
void TstProgram::programInAFolderWhoseNameIsNotUtf8()
{
    QTemporaryDir dir;
    const fs::path base = fsPath(dir.path());
    const fs::path folder = base / "caf\xe9";
    fs::create_directory(folder);
    copyPrograms(folder);
    writePath(folder / "Molkar10.ini", "[Location]\nx=40\ny=50\n");
    // Reached through a link of a plain name; the program knows its folder by its real name.
    fs::create_directory_symlink("caf\xe9", base / "link");
    QProcess process;
    process.setProcessEnvironment(offscreen());
    int status = -1;
    const QByteArray errors = runAndEnd(process, dir.path() + "/link/tarvin", NormalUser{::geteuid(), ::getegid(), false}, status);
    const QByteArray written = readPath(folder / "Molkar10.ini");
    fs::remove_all(folder);   // by its bytes, which the folder's own removal cannot do
    QVERIFY2(status == 0, errors.constData());
    QCOMPARE(written, QByteArray("[Location]\nx=40\ny=50\n\n[Options]\nonTop=1\n"));
}

void TstProgram::rootSavesNoFileThatIsNotItsToWrite_data()
{
    QTest::addColumn<bool>("link");   // of nobody's, else a file of root's own
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link of nobody's to a file") << true << true;
    QTest::newRow("a link of nobody's to no file") << true << false;
    QTest::newRow("a 0444 file") << false << true;
}

// Root runs the program from a folder of its own (a portable folder) where
// nobody planted a link, or where the file was made read-only.
void TstProgram::rootSavesNoFileThatIsNotItsToWrite()
{
    QFETCH(bool, link);
    QFETCH(bool, targetExists);
    if (::geteuid() != 0)
        QSKIP("needs root: the program saves as root");
    REQUIRE_NORMAL_USER(nobody);
    QTemporaryDir dir;
    const fs::path base = fsPath(dir.path());
    const fs::path folder = base / "program";
    fs::create_directories(folder);
    copyPrograms(folder);
    fs::create_directories(base / "elsewhere");
    const fs::path settings = folder / "Molkar10.ini";
    const fs::path target = link ? base / "elsewhere" / "victim" : settings;
    const QByteArray old = "[Location]\nx=55\ny=66\n";
    if (targetExists)
        writePath(target, old);
    if (link) {
        fs::create_symlink(target, settings);
        QCOMPARE(::lchown(settings.c_str(), nobody->uid, nobody->gid), 0);
    } else {
        fs::permissions(target, fs::perms(0444));
    }
    QProcess process;
    process.setProcessEnvironment(offscreen());
    int status = -1;
    const QByteArray errors = runAndEnd(process, QFile::decodeName((folder / "tarvin").c_str()),
                                        NormalUser{0, 0, false}, status);
    QCOMPARE(status, 1);
    const QByteArray line = "tarvin: could not save the settings to " + QByteArray(settings.c_str()) + ": Permission denied\n";
    QVERIFY2(errors.contains(line), errors.constData());
    QCOMPARE(fs::is_symlink(settings), link);
    QCOMPARE(fs::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(readPath(target), old);
}

QTEST_GUILESS_MAIN(TstProgram)
#include "tst_program.moc"
