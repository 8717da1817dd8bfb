// The profile file on disk, and the settings path beside the program.
#include "platform/Exception.h"
#include "platform/Profile.h"
#include "shell/IniFile.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <random>
#include <sys/resource.h>


// Checks reading and writing of an INI-style profile file, and the rule that places the settings
// file in the program's folder. The tests that touch the disk share one temporary folder and one
// file path, which are set up afresh before each run of a test. Table-driven tests take their rows
// from the matching _data slot. Reads pass 20 as the default where it matters, so a result of 20
// means "not found", while 0 means the key was there without a usable number.
class TstSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. The folder outlives them,
    // so without the removal one row would read the file left by the row before.
    void init() { path = QDir(folder.path()).filePath("Molkar10.ini"), QFile::remove(path); }
    void readsIntegers_data();
    void readsIntegers();
    void unreadableFilesGiveTheDefault_data();
    void unreadableFilesGiveTheDefault();
    void writeReplacesInPlace();
    void writeAddsKeyAndSection();
    void writeIntoAFolderThatIsNotThereFails();
    void failedWriteLeavesTheOldFileWhole();
    void randomFilesNeverBreakTheReader();
    void settingsPathBesideTheProgram_data();
    void settingsPathBesideTheProgram();

private:
    QTemporaryDir folder;
    QString path;
};

void TstSettings::readsIntegers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("[Location]\nx=120\n") << 120;
    QTest::newRow("names in any case") << QByteArray("[LOCATION]\nX=7\n") << 7;
    QTest::newRow("blanks around") << QByteArray("  [ Location ]  \n  x =  33 \n") << 33;
    QTest::newRow("negative") << QByteArray("[Location]\nx=-40\n") << -40;
    QTest::newRow("leading digits") << QByteArray("[Location]\nx=12abc\n") << 12;
    QTest::newRow("no digits") << QByteArray("[Location]\nx=abc\n") << 0;
    QTest::newRow("empty value") << QByteArray("[Location]\nx=\n") << 0;
    // Values outside the range of int stop at its limits instead of wrapping round.
    QTest::newRow("huge") << QByteArray("[Location]\nx=99999999999999999999\n") << INT_MAX;
    QTest::newRow("hugely negative") << QByteArray("[Location]\nx=-99999999999999999999\n") << INT_MIN;
    // The x under Other must not leak into Location, which has only y, so the default comes back.
    QTest::newRow("key in another section") << QByteArray("[Other]\nx=5\n[Location]\ny=1\n") << 20;
    QTest::newRow("first of two") << QByteArray("[Location]\nx=1\nx=2\n") << 1;
    QTest::newRow("windows line ends") << QByteArray("[Location]\r\nx=9\r\n") << 9;
    QTest::newRow("comment line") << QByteArray("[Location]\n;x=4\n") << 20;
    QTest::newRow("no line end at the end") << QByteArray("[Location]\nx=8") << 8;
}

void TstSettings::readsIntegers()
{
    QFETCH(QByteArray, file);
    QFETCH(int, value);
    writeFile(path, file);
    QCOMPARE(getPrivateProfileInt("Location", "x", 20, path), value);
}

void TstSettings::unreadableFilesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("missing") << QByteArray();
    // The explicit length, less the literal's closing zero, keeps the zero bytes inside the data;
    // building from the pointer alone would stop at the first byte.
    static const char binary[] = "\x00\xff\x13[Loc\x00ation]\nx\x00=5";
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1);
    QTest::newRow("a very long line") << QByteArray(600000, 'x');
    // The first 15 bytes are a valid x=5, so getting 20 shows that the size alone, a little over 2
    // MiB, makes the reader give up.
    QTest::newRow("too big to be ours") << QByteArray("[Location]\nx=5\n") + QByteArray(2 << 20, ' ');
    QTest::newRow("a section that never closes") << QByteArray("[Location\nx=3");
}

void TstSettings::unreadableFilesGiveTheDefault()
{
    QFETCH(QByteArray, file);
    // An empty array marks the "missing" row: nothing is written, and init() has already removed
    // the file.
    if (!file.isEmpty())
        writeFile(path, file);
    const int value = getPrivateProfileInt("Location", "x", 20, path);
    // Only the unclosed section still names Location; everything else gives the default.
    QCOMPARE(value, QTest::currentDataTag() == QByteArray("a section that never closes") ? 3 : 20);
    // A directory in the file's place.
    const QString dir = QDir(folder.path()).filePath("adir");
    // This runs again for each row; mkpath also succeeds when the folder already exists.
    QDir().mkpath(dir);
    QCOMPARE(getPrivateProfileInt("Location", "x", 20, dir), 20);
    QVERIFY(!writePrivateProfileString("Location", "x", "1", dir));
}

void TstSettings::writeReplacesInPlace()
{
    const QByteArray before = "# comment\n[Location]\nX = 10\ny=20\n[Unknown]\nz=1\n";
    writeFile(path, before);
    // The lower-case names match "[Location]" and "X". Only the text after the equals sign
    // changes, so "X = 10" becomes "X =-7", keeping the key's spelling and the blank before the
    // sign.
    QVERIFY(writePrivateProfileString("location", "x", "-7", path));
    QCOMPARE(readFile(path), QByteArray("# comment\n[Location]\nX =-7\ny=20\n[Unknown]\nz=1\n"));
    QCOMPARE(getPrivateProfileInt("Location", "x", 0, path), -7);
}

void TstSettings::writeAddsKeyAndSection()
{
    writeFile(path, "[Location]\nx=1\n\n[Other]\nkeep=1");
    // The new key goes straight after x=1, before the blank line that separates the sections.
    QVERIFY(writePrivateProfileString("Location", "y", "2", path));
    // The last line has no line end, so the writer must add one before the blank line and the new
    // section; otherwise the header would join "keep=1".
    QVERIFY(writePrivateProfileString("Options", "onTop", "0", path));
    QCOMPARE(readFile(path), QByteArray("[Location]\nx=1\ny=2\n\n[Other]\nkeep=1\n\n[Options]\nonTop=0\n"));
    // A new file.
    QFile::remove(path);
    QVERIFY(writePrivateProfileString("Options", "onTop", "1", path));
    QCOMPARE(readFile(path), QByteArray("[Options]\nonTop=1\n"));
}

void TstSettings::writeIntoAFolderThatIsNotThereFails()
{
    const QString nowhere = QDir(folder.path()).filePath("missing/Molkar10.ini");
    QVERIFY(!writePrivateProfileString("Location", "x", "1", nowhere));
    QVERIFY(!QFile::exists(nowhere));
    IniFile ini(nowhere);
    ini.writeInt("Location", "x", 1);   // ignored, as the program does
    QCOMPARE(ini.readInt("Location", "x", 20), 20);
}

// A write cut short (here by a file size limit, as a full disk would) keeps
// the old file as it was and leaves nothing beside it.
void TstSettings::failedWriteLeavesTheOldFileWhole()
{
    const QByteArray before = "[Location]\nx=1\ny=2\n; " + QByteArray(300, 'c') + "\n";
    writeFile(path, before);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops, so the process may raise it again afterwards. The old content is
    // 322 bytes, so a full rewrite cannot fit in 100.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writePrivateProfileString("Options", "onTop", "0", path);
    // The limit is restored before any check, because a failing QVERIFY returns at once and would
    // leave later tests under it.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!written);
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Molkar10.ini"});
}

void TstSettings::randomFilesNeverBreakTheReader()
{
    // The fixed seed gives the same 500 files on each run, so a failure can be repeated.
    std::mt19937 random(42);
    const QByteArray pieces[] = {"[", "]", "=", "\n", "\r\n", "Location", "Options", "x", "y", "onTop", "-",
                                 "12", "99999999999", " ", "\t", ";", QByteArray("\0", 1), "\xff"};
    for (int round = 0; round < 500; ++round) {
        QByteArray content;
        const int length = random() % 60;
        for (int i = 0; i < length; ++i)
            content += pieces[random() % std::size(pieces)];
        // Every seventh round cuts the content at any byte, which can split a name or a "\r\n".
        // The + 1 allows the full length and avoids a division by zero when the content is empty.
        if (round % 7 == 0)
            content.truncate(random() % (content.size() + 1));
        writeFile(path, content);
        // Any value is acceptable here, as the pieces may form a real x entry; the call only has
        // to return.
        const int x = getPrivateProfileInt("Location", "x", 20, path);
        Q_UNUSED(x);
        QVERIFY(writePrivateProfileString("Location", "x", "5", path));
        // Whatever the file held, a value just written must be the one found, even among duplicate
        // keys or broken headers.
        QCOMPARE(getPrivateProfileInt("Location", "x", 20, path), 5);
    }
}

void TstSettings::settingsPathBesideTheProgram_data()
{
    QTest::addColumn<int>("folderLength");   // with its final "/"
    QTest::addColumn<bool>("fits");
    // "Molkar10.ini" adds 12 characters: 242 + 12 = 254 just fits, 243 + 12 = 255 does not.
    QTest::newRow("242 characters") << 242 << true;
    QTest::newRow("243 characters") << 243 << false;
    QTest::newRow("short") << 10 << true;
    QTest::newRow("the root folder") << 1 << true;
}

void TstSettings::settingsPathBesideTheProgram()
{
    QFETCH(int, folderLength);
    QFETCH(bool, fits);
    // A length of 10 gives a slash, eight letters and a slash. The root is a special case, since
    // its single slash is both first and last.
    const QString folderPart = folderLength == 1 ? QStringLiteral("/") : "/" + QString(folderLength - 2, u'd') + "/";
    QCOMPARE(folderPart.size(), folderLength);
    const QString program = folderPart + "tarvin";
    if (fits) {
        const QString settingsFile = settingsPathFor(program);
        QCOMPARE(settingsFile, folderPart + "Molkar10.ini");
        QVERIFY(settingsFile.size() <= 254);
    } else {
        try {
            settingsPathFor(program);
            QFAIL("no error for a folder of 243 characters");
        } catch (const TXOwl& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unable to format INI file"));
        }
    }
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
