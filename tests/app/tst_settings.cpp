// The profile file on disk, and the settings path beside the program.
#include "system/FileReplace.h"
#include "system/Profile.h"
#include "app/IniFile.h"
#include "../support/NormalUser.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fstream>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// The old and new contents differ in all three values, so a mixture of the two matches neither.
// The comment line and the blank line must survive a save.
const QByteArray oldFile = "; kept\n[Location]\nx=100\ny=200\n\n[Options]\nonTop=1\n";
const QByteArray newFile = "; kept\n[Location]\nx=300\ny=400\n\n[Options]\nonTop=0\n";
// What the same entries give when no file existed: no comment, and a blank line that the writer
// puts between the sections.
const QByteArray newFileFromNothing = "[Location]\nx=300\ny=400\n\n[Options]\nonTop=0\n";
// Sections and keys are added to a new file in this order, which is the order newFileFromNothing
// shows.
const std::vector<ProfileEntry> newEntries = {{"Location", "x", "300"}, {"Location", "y", "400"}, {"Options", "onTop", "0"}};
const QByteArray byteOrderMark = "\xEF\xBB\xBF";

// Lists files and folders alike. The names are sorted because directory_iterator promises no
// order, and the callers compare whole lists.
QStringList namesIn(const fs::path& folder)
{
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names << QFile::decodeName(entry.path().filename().c_str());
    names.sort();
    return names;
}

// A temporary folder that a normal user can reach.
fs::path reachableFolder(const QTemporaryDir& dir)
{
    const fs::path path = fsPath(dir.path());
    // QTemporaryDir gives access to its owner alone; 0755 lets another account pass through to the
    // files below.
    fs::permissions(path, fs::perms(0755));
    return path;
}

// A global, because the observer is handed only the step. It is set in the forked child, so the
// parent's copy stays untouched.
SaveStep stopAt;
// Status 0 tells the parent that the chosen step was reached. _exit() runs no destructors, so the
// child neither tidies up its temporary nor removes the folder that the parent still uses.
void stopHere(SaveStep step)
{
    if (step == stopAt)
        ::_exit(0);   // as a kill would: nothing after this step runs
}

// The values index owners[] in othersLinksAndReadOnlyFilesAreLeftAlone(), so their order must
// match that array. A row with -1 has no link.
enum Owner { Root, TheUser, Someone };   // of a link: root, the one who saves, a third user

enum Setup { LinkToFile, LinkChain, DanglingLink, ReadOnlyFile, ReadOnlyFolder, NotUtf8Folder, ByteOrderMark };
}


// The tests run the profile reader and writer on real files and mostly compare whole contents,
// since a save must keep what it does not change. Simple cases share `path`; those that fork,
// change owners or list what lies beside the file make a temporary folder of their own.
class TstSettings : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row as well, so a row that writes no file really finds none.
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
    void oneSaveIsWholeAtEveryStop_data();
    void oneSaveIsWholeAtEveryStop();
    void onlyTemporariesNobodyHoldsAreRemoved();
    void specialFilesAreNeitherReadNorReplaced_data();
    void specialFilesAreNeitherReadNorReplaced();
    void savesThroughWhatTheFileSystemHas_data();
    void savesThroughWhatTheFileSystemHas();
    void othersLinksAndReadOnlyFilesAreLeftAlone_data();
    void othersLinksAndReadOnlyFilesAreLeftAlone();
    void settingsFolderFollowsTheProgramsFolder_data();
    void settingsFolderFollowsTheProgramsFolder();
    void startingValuesUntilTheUserHasOwn();
    void userConfigFolder_data();
    void userConfigFolder();

private:
    // Lives as long as the test object, so what a test makes here under another name than `path`
    // is still there for later ones.
    QTemporaryDir folder;
    QString path;
};

// The test passes 20 as the default, and no row has x=20. A row that expects 20 therefore means
// that the key was not found, while 0 means that it was found without a number.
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
    // Numbers beyond the range of int stop at its ends instead of wrapping round.
    QTest::newRow("huge") << QByteArray("[Location]\nx=99999999999999999999\n") << INT_MAX;
    QTest::newRow("hugely negative") << QByteArray("[Location]\nx=-99999999999999999999\n") << INT_MIN;
    QTest::newRow("key in another section") << QByteArray("[Other]\nx=5\n[Location]\ny=1\n") << 20;
    QTest::newRow("first of two") << QByteArray("[Location]\nx=1\nx=2\n") << 1;
    QTest::newRow("windows line ends") << QByteArray("[Location]\r\nx=9\r\n") << 9;
    QTest::newRow("comment line") << QByteArray("[Location]\n;x=4\n") << 20;
    QTest::newRow("no line end at the end") << QByteArray("[Location]\nx=8") << 8;
    // The mark stands right before the first bracket; unless it is skipped, the section would not
    // be recognised and the result would be 20.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Location]\nx=6\n") << 6;
}

void TstSettings::readsIntegers()
{
    QFETCH(QByteArray, file);
    QFETCH(int, value);
    writeFile(path, file);
    QCOMPARE(getPrivateProfileInt("Location", "x", 20, fsPath(path)), value);
}

void TstSettings::unreadableFilesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    // A null array tells the test to write nothing.
    QTest::newRow("missing") << QByteArray();
    static const char binary[] = "\x00\xff\x13[Loc\x00ation]\nx\x00=5";
    // The length is given because the data begins with a zero byte: read as a C string it would be
    // empty and would turn this row into the missing file. The 1 taken off is the literal's own
    // final zero.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1);
    QTest::newRow("a very long line") << QByteArray(600000, 'x');
    // Starts with a valid x=5 and goes on with 2 << 20 = 2097152 blanks. Getting 20 and not 5
    // shows that the size alone makes the reader refuse the file.
    QTest::newRow("too big to be ours") << QByteArray("[Location]\nx=5\n") + QByteArray(2 << 20, ' ');
    QTest::newRow("a section that never closes") << QByteArray("[Location\nx=3");
}

void TstSettings::unreadableFilesGiveTheDefault()
{
    QFETCH(QByteArray, file);
    if (!file.isEmpty())
        writeFile(path, file);
    const int value = getPrivateProfileInt("Location", "x", 20, fsPath(path));
    // Only the unclosed section still names Location; everything else gives the default.
    QCOMPARE(value, QTest::currentDataTag() == QByteArray("a section that never closes") ? 3 : 20);
    // A directory in the file's place.
    const QString dir = QDir(folder.path()).filePath("adir");
    // The folder stays in `folder` for the rows that follow; mkpath() also succeeds when it is
    // already there.
    QDir().mkpath(dir);
    QCOMPARE(getPrivateProfileInt("Location", "x", 20, fsPath(dir)), 20);
    // Two error_codes are equal only if their categories match too, so the writer has to report
    // errors in the generic category that make_error_code() uses.
    QCOMPARE(writePrivateProfileStrings({{"Location", "x", "1"}}, fsPath(dir)), std::make_error_code(std::errc::is_a_directory));
}

void TstSettings::writeReplacesInPlace()
{
    // The key is stored as "X " and asked for as "x" in "location". The save finds it regardless
    // of case, keeps the name and the blank before "=", and replaces everything after it, which
    // gives "X =-7".
    const QByteArray before = "# comment\n[Location]\nX = 10\ny=20\n[Unknown]\nz=1\n";
    writeFile(path, before);
    // An error_code is false when nothing went wrong, so the negation means that the save
    // succeeded.
    QVERIFY(!writePrivateProfileStrings({{"location", "x", "-7"}}, fsPath(path)));
    QCOMPARE(readFile(path), QByteArray("# comment\n[Location]\nX =-7\ny=20\n[Unknown]\nz=1\n"));
    QCOMPARE(getPrivateProfileInt("Location", "x", 0, fsPath(path)), -7);
}

void TstSettings::writeAddsKeyAndSection()
{
    // The new y goes right after x, before the blank line that ends the section. The last line has
    // no line end, so the writer must add one before the blank line and the new section, or
    // "keep=1" would run into what follows.
    writeFile(path, "[Location]\nx=1\n\n[Other]\nkeep=1");
    QVERIFY(!writePrivateProfileStrings({{"Location", "y", "2"}}, fsPath(path)));
    QVERIFY(!writePrivateProfileStrings({{"Options", "onTop", "0"}}, fsPath(path)));
    QCOMPARE(readFile(path), QByteArray("[Location]\nx=1\ny=2\n\n[Other]\nkeep=1\n\n[Options]\nonTop=0\n"));
    // A new file.
    QFile::remove(path);
    QVERIFY(!writePrivateProfileStrings({{"Options", "onTop", "1"}}, fsPath(path)));
    QCOMPARE(readFile(path), QByteArray("[Options]\nonTop=1\n"));
}

void TstSettings::writeIntoAFolderThatIsNotThereFails()
{
    // The profile writer does not create a missing folder. IniFile does so for the user's own
    // file, as startingValuesUntilTheUserHasOwn() shows.
    const QString nowhere = QDir(folder.path()).filePath("missing/Molkar10.ini");
    QCOMPARE(writePrivateProfileStrings({{"Location", "x", "1"}}, fsPath(nowhere)),
             std::make_error_code(std::errc::no_such_file_or_directory));
    QVERIFY(!QFile::exists(nowhere));
}

// A write cut short (here by a file size limit, as a full disk would) keeps
// the old file as it was and leaves nothing beside it.
void TstSettings::failedWriteLeavesTheOldFileWhole()
{
    // More than 300 bytes, so the new content cannot fit under the 100-byte limit set below.
    const QByteArray before = "[Location]\nx=1\ny=2\n; " + QByteArray(300, 'c') + "\n";
    writeFile(path, before);
    // Passing the limit raises SIGXFSZ, which would end the test program. With the signal ignored,
    // the write fails with EFBIG instead, and the writer can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so that the old value can be set again
    // without special rights.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::error_code error = writePrivateProfileStrings({{"Options", "onTop", "0"}}, fsPath(path));
    // Restored before the checks, because the limit holds for the whole process, the test's own
    // output included.
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(error, std::make_error_code(std::errc::file_too_large));
    QCOMPARE(readFile(path), before);
    // Only files are listed, so the "adir" folder that an earlier test leaves here does not count.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Molkar10.ini"});
}

void TstSettings::randomFilesNeverBreakTheReader()
{
    // A fixed seed gives the same 500 files on each run, so a failure can be repeated.
    std::mt19937 random(42);
    // Mostly fragments of the real syntax, so that the random files often come close to valid
    // ones. The zero byte needs its length given, or it would be an empty piece.
    const QByteArray pieces[] = {"[", "]", "=", "\n", "\r\n", "Location", "Options", "x", "y", "onTop", "-",
                                 "12", "99999999999", " ", "\t", ";", QByteArray("\0", 1), "\xff"};
    for (int round = 0; round < 500; ++round) {
        QByteArray content;
        const int length = random() % 60;
        for (int i = 0; i < length; ++i)
            content += pieces[random() % std::size(pieces)];
        if (round % 7 == 0)
            content.truncate(random() % (content.size() + 1));
        writeFile(path, content);
        const int x = getPrivateProfileInt("Location", "x", 20, fsPath(path));
        // Whatever number comes out is accepted; the reader just has to return.
        Q_UNUSED(x);
        // However broken the file is, the writer must put the key where the reader looks first, or
        // the 5 would not come back.
        QVERIFY(!writePrivateProfileStrings({{"Location", "x", "5"}}, fsPath(path)));
        QCOMPARE(getPrivateProfileInt("Location", "x", 20, fsPath(path)), 5);
    }
}

void TstSettings::settingsPathBesideTheProgram_data()
{
    // "Molkar10.ini" has 12 characters. A folder of 242 gives a path of 254, the longest allowed;
    // 243 gives 255 and no path at all.
    QTest::addColumn<int>("folderLength");   // with its final "/"
    QTest::addColumn<bool>("fits");
    QTest::newRow("242 characters") << 242 << true;
    QTest::newRow("243 characters") << 243 << false;
    QTest::newRow("short") << 10 << true;
    QTest::newRow("the root folder") << 1 << true;
}

void TstSettings::settingsPathBesideTheProgram()
{
    QFETCH(int, folderLength);
    QFETCH(bool, fits);
    // Both slashes count: length 10 is "/", eight times "d" and "/". The root folder is a case of
    // its own, as its one slash is both the first and the last.
    const QString folderPart = folderLength == 1 ? QStringLiteral("/") : "/" + QString(folderLength - 2, u'd') + "/";
    QCOMPARE(folderPart.size(), folderLength);
    const QString program = folderPart + "tarvin";
    const std::optional<fs::path> settingsFile = settingsPathFor(fsPath(program));
    QCOMPARE(settingsFile.has_value(), fits);
    if (fits) {
        QCOMPARE(*settingsFile, fsPath(folderPart + "Molkar10.ini"));
        QVERIFY(settingsFile->native().size() <= 254);
    }
}

void TstSettings::oneSaveIsWholeAtEveryStop_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("hadFile");
    QTest::addColumn<bool>("isNew");   // what the file holds after the stop
    QTest::addColumn<bool>("unnamed");   // the temporary has no name until just before the rename
    // Every stop is tried with both kinds of temporary, because they differ in what a cut save
    // leaves in the folder.
    for (const bool unnamed : {true, false}) {
        const char* how = unnamed ? "unnamed temporary" : "named temporary";
        auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", how, name); };
        row("stopped after the temporary is written") << int(SaveStep::TemporaryWritten) << true << false << unnamed;
        row("stopped after it is synced") << int(SaveStep::TemporarySynced) << true << false << unnamed;
        row("stopped after it is named") << int(SaveStep::TemporaryNamed) << true << false << unnamed;
        row("stopped after the rename") << int(SaveStep::Renamed) << true << true << unnamed;
        row("stopped after the folder is synced") << int(SaveStep::FolderSynced) << true << true << unnamed;
        // Without an old file, a stop before the rename must leave no settings file at all, not an
        // empty or partial one.
        row("first save, stopped after naming") << int(SaveStep::TemporaryNamed) << false << false << unnamed;
        row("first save, stopped after the rename") << int(SaveStep::Renamed) << false << true << unnamed;
    }
}

// Each stop ends the saving process at once, as a kill does; the file holds
// all of the old or all of the new, and the next save leaves nothing stray.
void TstSettings::oneSaveIsWholeAtEveryStop()
{
    QFETCH(int, stop);
    QFETCH(bool, hadFile);
    QFETCH(bool, isNew);
    QFETCH(bool, unnamed);
    QTemporaryDir dir;
    const fs::path file = fsPath(dir.path()) / "Molkar10.ini";
    if (hadFile)
        writePath(file, oldFile);
    const pid_t child = ::fork();
    if (child == 0) {
        stopAt = SaveStep(stop);
        setSaveStepObserver(stopHere);
        setUnnamedTemporaries(unnamed);
        (void)writePrivateProfileStrings(newEntries, file);
        ::_exit(1);   // the stop was never reached
    }
    int status = 0;
    const bool ended = QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 30000);
    if (!ended) {
        ::kill(child, SIGKILL);
        (void)::waitpid(child, &status, 0);
        QFAIL("the saving process did not end within 30 s of its stop");
    }
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    if (isNew)
        QCOMPARE(readPath(file), hadFile ? newFile : newFileFromNothing);
    else if (hadFile)
        QCOMPARE(readPath(file), oldFile);
    else
        QVERIFY(!fs::exists(file));
    // The cut save's temporary, once it has a name.
    const bool named = SaveStep(stop) == SaveStep::TemporaryNamed || (!unnamed && SaveStep(stop) < SaveStep::Renamed);
    QCOMPARE(namesIn(fsPath(dir.path())).size(), (hadFile || isNew ? 1 : 0) + (named ? 1 : 0));

    QVERIFY(!writePrivateProfileStrings(newEntries, file));
    QCOMPARE(readPath(file), hadFile ? newFile : newFileFromNothing);
    QCOMPARE(namesIn(fsPath(dir.path())), QStringList{"Molkar10.ini"});
}

// A temporary that a save under way holds stays; one that no process holds
// was left by a save cut off and goes; files of other names stay.
void TstSettings::onlyTemporariesNobodyHoldsAreRemoved()
{
    QTemporaryDir dir;
    const fs::path folderPath = fsPath(dir.path());
    // Of these, just the first is a leftover to be removed. The second is locked below, "saving-x"
    // does not have the form of a temporary's name, and the last two do not belong to this
    // settings file.
    for (const char* name : {"Molkar10.ini.saving-abc123", "Molkar10.ini.saving-def456", "Molkar10.ini.saving-x",
                             "Molkar10.ini.bak", "Other.ini.saving-abc123"})
        writePath(folderPath / name, "left");
    const int held = ::open((folderPath / "Molkar10.ini.saving-def456").c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    // A flock() belongs to the opened file and not to the process. The save below opens the
    // temporary anew and so meets this lock, just as if another process held it.
    QCOMPARE(::flock(held, LOCK_EX), 0);
    // The descriptor is closed only after this save, since closing it gives up the lock.
    const std::error_code error = writePrivateProfileStrings(newEntries, folderPath / "Molkar10.ini");
    ::close(held);
    QVERIFY(!error);
    QCOMPARE(namesIn(folderPath), (QStringList{"Molkar10.ini", "Molkar10.ini.bak", "Molkar10.ini.saving-def456",
                                               "Molkar10.ini.saving-x", "Other.ini.saving-abc123"}));
}

void TstSettings::specialFilesAreNeitherReadNorReplaced_data()
{
    QTest::addColumn<int>("kind");   // 0 a FIFO, 1 a link to /dev/zero, 2 a folder
    QTest::addColumn<int>("error");
    QTest::newRow("a FIFO") << 0 << EINVAL;
    QTest::newRow("a link to /dev/zero") << 1 << EINVAL;
    QTest::newRow("a folder") << 2 << EISDIR;
}

// None of them holds the program up, fills its memory or is replaced by a file.
void TstSettings::specialFilesAreNeitherReadNorReplaced()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    const fs::path file = fsPath(dir.path()) / "Molkar10.ini";
    if (kind == 0)
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
    else if (kind == 1)
        fs::create_symlink("/dev/zero", file);
    else
        fs::create_directory(file);
    // symlink_status() looks at the link itself. A plain status() would report what /dev/zero is
    // and would miss a link replaced by a file.
    const fs::file_type before = fs::symlink_status(file).type();
    // An ordinary open for reading waits on a FIFO until a writer comes, and /dev/zero never ends,
    // so the reader has to recognise both before it reads.
    QCOMPARE(getPrivateProfileInt("Location", "x", 20, file), 20);
    // Compares the bare number, so the category of the error plays no part here.
    QCOMPARE(writePrivateProfileStrings(newEntries, file).value(), error);
    QCOMPARE(fs::symlink_status(file).type(), before);
    QCOMPARE(namesIn(fsPath(dir.path())), QStringList{"Molkar10.ini"});
}

void TstSettings::savesThroughWhatTheFileSystemHas_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("a link to a file in another folder") << int(LinkToFile);
    QTest::newRow("a link to a link") << int(LinkChain);
    QTest::newRow("a link whose target is missing") << int(DanglingLink);
    QTest::newRow("a read-only file") << int(ReadOnlyFile);
    QTest::newRow("a read-only folder") << int(ReadOnlyFolder);
    QTest::newRow("a folder name that is not UTF-8") << int(NotUtf8Folder);
    QTest::newRow("a byte-order mark") << int(ByteOrderMark);
}

// Saves as a normal user would make them, on real files.
void TstSettings::savesThroughWhatTheFileSystemHas()
{
    QFETCH(int, setup);
    REQUIRE_NORMAL_USER(user);
    QTemporaryDir dir;
    // The row works in a subfolder, which can be given to another user and made read-only while
    // the temporary folder around it stays as it is.
    const fs::path root = reachableFolder(dir) / "row";
    fs::create_directory(root);
    fs::path settings = root / "Molkar10.ini";   // where the program writes
    fs::path target = settings;                   // where the content lands
    QByteArray before = oldFile, after = newFile;
    int expectedError = 0;
    switch (setup) {
    case LinkToFile:
        fs::create_directory(root / "dotfiles");
        target = root / "dotfiles" / "tarvin.ini";
        // A relative target counts from the folder the link lies in, not from the current folder,
        // and the save must resolve it that way.
        fs::create_symlink("dotfiles/tarvin.ini", settings);
        break;
    case LinkChain:
        target = root / "real.ini";
        // The chain mixes both forms: middle.ini points to an absolute path, and the settings link
        // to a relative name.
        fs::create_symlink(target, root / "middle.ini");
        fs::create_symlink("middle.ini", settings);
        break;
    case DanglingLink:
        fs::create_directory(root / "dotfiles");
        target = root / "dotfiles" / "tarvin.ini";
        fs::create_symlink("dotfiles/tarvin.ini", settings);
        // Null means that no file is written beforehand. The save must then create the file where
        // the link points and keep the link.
        before = QByteArray();
        after = newFileFromNothing;
        break;
    // Both rows expect a refusal with EACCES and an unchanged file. They differ further down, in
    // whether the file or the folder loses its write permission.
    case ReadOnlyFile:
    case ReadOnlyFolder:
        after = before;
        expectedError = EACCES;
        break;
    case NotUtf8Folder:
        // The byte E9 alone is not valid UTF-8, so the path survives only if it is passed on as
        // bytes and not through a text conversion.
        fs::create_directory(root / "caf\xe9");
        settings = target = root / "caf\xe9" / "Molkar10.ini";
        break;
    case ByteOrderMark:
        // The mark has to stay at the start of the file and must not hide the first section from
        // the writer.
        before = byteOrderMark + oldFile;
        after = byteOrderMark + newFile;
        break;
    }
    if (!before.isNull()) {
        writePath(target, before);
        // 0640 is stricter than the 0644 that new files commonly get, so a save that fails to
        // carry the mode over shows up in the comparison below.
        fs::permissions(target, fs::perms(setup == ReadOnlyFile ? 0444 : 0640));
    }
    handOver(root, *user);
    // Done last, because the files above have to be created in the folder first.
    if (setup == ReadOnlyFolder)
        fs::permissions(root, fs::perms(0555));
    // For the dangling link, stat() finds nothing and this stays zero. The checks that use it are
    // skipped in that row.
    struct stat was {};
    ::stat(target.c_str(), &was);
    const QStringList namesBefore = namesIn(target.parent_path());

    // Runs on an early return from a failed check too. It is declared after `dir` and so runs
    // before that folder is removed; the write permission comes back first, as nothing can be
    // deleted from a read-only folder without it.
    const auto removeRow = qScopeGuard([&] {
        std::error_code ignored;
        fs::permissions(root, fs::perms(0755), ignored);
        fs::remove_all(root, ignored);   // by its bytes, which the folder's own removal cannot do
    });
    const int error = runAsUser(*user, [&] { return writePrivateProfileStrings(newEntries, settings).value(); });

    QCOMPARE(error, expectedError);
    QCOMPARE(readPath(target), after);
    // The dangling link's row gains exactly the file the link names. Its folder was empty before,
    // so appending keeps the list sorted. In the other rows a new name would be a forgotten
    // temporary.
    QCOMPARE(namesIn(target.parent_path()), before.isNull() ? namesBefore + QStringList{"tarvin.ini"} : namesBefore);
    // The two paths differ in just the rows with a link, and there the link itself must survive
    // the save.
    QCOMPARE(fs::is_symlink(settings), settings != target);
    struct stat now {};
    QCOMPARE(::stat(target.c_str(), &now), 0);
    QCOMPARE(now.st_uid, user->uid);
    if (!before.isNull())
        QCOMPARE(now.st_mode, was.st_mode);
    // A rename over the file would bring in another inode, so the same number shows that the old
    // file is still in place.
    if (expectedError)
        QCOMPARE(now.st_ino, was.st_ino);   // not replaced
}

void TstSettings::othersLinksAndReadOnlyFilesAreLeftAlone_data()
{
    QTest::addColumn<bool>("asRoot");        // else as "nobody"
    QTest::addColumn<int>("linkOwner");      // -1: the file itself, no link
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("mode");           // of the file the content lands in
    QTest::addColumn<int>("error");
    QTest::newRow("root: a link of nobody's to a file") << true << int(Someone) << true << 0644 << EACCES;
    QTest::newRow("root: a link of nobody's to no file") << true << int(Someone) << false << 0 << EACCES;
    QTest::newRow("root: a link of its own") << true << int(Root) << true << 0644 << 0;
    // The system lets root write whatever the mode says, so the refusal in this row and the next
    // has to come from the writer's own look at the owner's write bit, which both modes lack.
    QTest::newRow("root: a 0444 file") << true << -1 << true << 0444 << EACCES;
    QTest::newRow("root: a 0044 file") << true << -1 << true << 0044 << EACCES;
    QTest::newRow("user: a link of another user's") << false << int(Someone) << true << 0644 << EACCES;
    // A link made by root is followed for other users too; only root and the one who saves are
    // accepted as owners.
    QTest::newRow("user: a link of root's") << false << int(Root) << true << 0644 << 0;
    QTest::newRow("user: a link of the user's own") << false << int(TheUser) << true << 0644 << 0;
}

// A link that someone else planted beside the settings is not followed (for
// root it could aim the save at any file), and a file its owner made
// read-only is not replaced, root's save included.
void TstSettings::othersLinksAndReadOnlyFilesAreLeftAlone()
{
    QFETCH(bool, asRoot);
    QFETCH(int, linkOwner);
    QFETCH(bool, targetExists);
    QFETCH(int, mode);
    QFETCH(int, error);
    if (::geteuid() != 0)
        QSKIP("needs root: the rows save as root, and plant links of other users");
    REQUIRE_NORMAL_USER(nobody);
    const NormalUser saver = asRoot ? NormalUser{0, 0, false} : *nobody;
    // Root's third user is "nobody"; nobody's is a number that no account has here.
    const uid_t someone = asRoot ? nobody->uid : (nobody->uid == 4242 ? 4243 : 4242);
    // Indexed by Owner. When root saves, the first two entries are both 0.
    const uid_t owners[] = {0, saver.uid, someone};
    QTemporaryDir dir;
    const fs::path root = reachableFolder(dir) / "row";
    fs::create_directories(root / "elsewhere");
    const fs::path settings = root / "Molkar10.ini";
    // Without a link the settings file is itself the target, and its mode is what the row tests.
    const fs::path target = linkOwner < 0 ? settings : root / "elsewhere" / "victim";
    if (targetExists) {
        writePath(target, oldFile);
        fs::permissions(target, fs::perms(mode));
    }
    handOver(root, saver);
    if (linkOwner >= 0) {
        // Made after handOver(), so that the link's owner is the one set on the next line.
        // lchown() changes the link itself and not the file it points to.
        fs::create_symlink("elsewhere/victim", settings);
        QCOMPARE(::lchown(settings.c_str(), owners[linkOwner], saver.gid), 0);
    }
    struct stat was {};
    ::stat(target.c_str(), &was);

    const int outcome = runAsUser(saver, [&] { return writePrivateProfileStrings(newEntries, settings).value(); });

    QCOMPARE(outcome, error);
    QCOMPARE(fs::is_symlink(settings), linkOwner >= 0);
    if (linkOwner >= 0)
        QCOMPARE(fs::read_symlink(settings), fs::path("elsewhere/victim"));
    // Only a successful save may create the target: in the row with no file behind a foreign link,
    // it must still be missing afterwards.
    QCOMPARE(fs::exists(target), targetExists || !error);
    if (targetExists)
        QCOMPARE(readPath(target), error ? oldFile : newFile);
    struct stat now {};
    if (error && targetExists) {
        QCOMPARE(::stat(target.c_str(), &now), 0);
        QCOMPARE(now.st_ino, was.st_ino);   // not replaced
        QCOMPARE(now.st_mode, was.st_mode);
    }
    // Nothing new beside the file.
    QStringList names = namesIn(target.parent_path());
    // This folder is in the list only when the target is the settings file itself, which lies next
    // to it.
    names.removeAll("elsewhere");
    QCOMPARE(names, fs::exists(target) ? QStringList{target.filename().c_str()} : QStringList{});
}

void TstSettings::settingsFolderFollowsTheProgramsFolder_data()
{
    // "portable", "unwritable", "too long", "installed" (PREFIX/libexec/tarvin/
    // beside PREFIX/bin/tarvin) or "libexec alone" (that folder, no command)
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("hasConfigFolder");
    QTest::addColumn<QString>("expected");   // "beside", "own", "own, starting beside" or "nowhere"
    QTest::newRow("a portable folder") << "portable" << true << true << "beside";
    QTest::newRow("a folder that cannot be written") << "unwritable" << false << true << "own, starting beside";
    QTest::newRow("a folder that cannot be written, no home") << "unwritable" << false << false << "beside";
    QTest::newRow("a folder too deep for the path") << "too long" << true << true << "own";
    QTest::newRow("a folder too deep for the path, no home") << "too long" << true << false << "nowhere";
    QTest::newRow("installed, the folder writable") << "installed" << true << true << "own";
    QTest::newRow("installed") << "installed" << false << true << "own";
    QTest::newRow("installed, no home") << "installed" << false << false << "nowhere";
    QTest::newRow("libexec/tarvin without bin/tarvin") << "libexec alone" << true << true << "beside";
}

void TstSettings::settingsFolderFollowsTheProgramsFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, writable);
    QFETCH(bool, hasConfigFolder);
    QFETCH(QString, expected);
    REQUIRE_NORMAL_USER(user);
    QTemporaryDir dir;
    const fs::path base = reachableFolder(dir);
    const bool layout = kind == "installed" || kind == "libexec alone";
    fs::path programFolder = layout ? base / "prefix" / "libexec" / "tarvin" : base / "program";
    if (kind == "too long")   // 243 bytes with its final "/", one past the limit
        programFolder /= std::string(243 - programFolder.native().size() - 2, 'd');
    fs::create_directories(programFolder);
    if (kind == "installed") {
        fs::create_directory(base / "prefix" / "bin");
        writePath(base / "prefix" / "bin" / "tarvin", "");
    }
    if (writable)
        handOver(base, *user);
    else
        fs::permissions(programFolder, fs::perms(0555));
    const fs::path config = hasConfigFolder ? base / "config" : fs::path();
    const fs::path beside = programFolder / "Molkar10.ini";
    const fs::path own = config / "tarvin" / "Molkar10.ini";
    const SettingsFiles wanted = expected == "beside"                 ? SettingsFiles{beside, {}}
                                 : expected == "own"                  ? SettingsFiles{own, {}}
                                 : expected == "own, starting beside" ? SettingsFiles{own, beside}
                                                                      : SettingsFiles{};
    const int outcome = runAsUser(*user, [&] {
        const SettingsFiles files = settingsFilesFor(programFolder / "tarvin-window", config);
        return files.file == wanted.file && files.startingValues == wanted.startingValues ? 0 : 1;
    });
    fs::permissions(programFolder, fs::perms(0755));
    QCOMPARE(outcome, 0);
}

// An unwritable file beside the program gives the values while the user has
// no file; the first save makes the user's folder, private, and the file.
void TstSettings::startingValuesUntilTheUserHasOwn()
{
    QTemporaryDir dir;
    const fs::path base = fsPath(dir.path());
    const fs::path beside = base / "Molkar10.ini";
    const fs::path own = base / "config" / "tarvin" / "Molkar10.ini";
    writePath(beside, "[Location]\nx=300\ny=200\n");
    // The first path is the one that is written; the second is read only as long as the first does
    // not exist.
    const IniFile ini({own, beside});
    QCOMPARE(ini.readInt("Location", "x", 20), 300);
    QVERIFY(!ini.write({{"Location", "x", "301"}}));
    // The new file holds just the saved entry; y=200 is not copied over from the file beside the
    // program.
    QCOMPARE(readPath(own), QByteArray("[Location]\nx=301\n"));
    QCOMPARE(fs::status(own.parent_path()).permissions(), fs::perms(0700));
    QCOMPARE(ini.readInt("Location", "x", 20), 301);
    // y is missing from the user's file, so the caller's default 20 comes back and not the 200
    // beside the program.
    QCOMPARE(ini.readInt("Location", "y", 20), 20);   // the user's file, not a mix with the other
    QCOMPARE(readPath(beside), QByteArray("[Location]\nx=300\ny=200\n"));
}

void TstSettings::userConfigFolder_data()
{
    QTest::addColumn<QByteArray>("xdg");    // null: unset
    QTest::addColumn<QByteArray>("home");   // null: unset
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf") << QByteArray("/home/u") << QByteArray("/x/conf");
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/u") << QByteArray("/home/u/.config");
    // QByteArray("") is empty but not null, so the variable is set to nothing here, while the row
    // above removes it.
    QTest::newRow("empty") << QByteArray("") << QByteArray("/home/u") << QByteArray("/home/u/.config");
    QTest::newRow("relative, so ignored") << QByteArray("conf") << QByteArray("/home/u") << QByteArray("/home/u/.config");
    QTest::newRow("a home that is not UTF-8") << QByteArray() << QByteArray("/home/caf\xe9") << QByteArray("/home/caf\xe9/.config");
    // The last row depends on the account that runs the test. If the system knows no such account,
    // an empty path is expected.
    const passwd* account = ::getpwuid(::getuid());
    QTest::newRow("no HOME: the account's home")
        << QByteArray() << QByteArray() << (account ? QByteArray(account->pw_dir) + "/.config" : QByteArray());
}

void TstSettings::userConfigFolder()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, expected);
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME"), oldHome = qgetenv("HOME");
    // Keeps the difference between null, which removes the variable, and empty, which sets it to
    // an empty value.
    auto set = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("XDG_CONFIG_HOME", xdg);
    set("HOME", home);
    // The leading "::" is needed because the test method of the same name would hide the function.
    // Both variables are put back before the check, so that a failure does not leave the row's
    // values to later tests.
    const fs::path folder = ::userConfigFolder();
    set("XDG_CONFIG_HOME", oldXdg.isEmpty() ? QByteArray() : oldXdg);
    set("HOME", oldHome);
    // Compared as bytes, since the home in one row is not valid UTF-8 and a conversion to text
    // could change it.
    QCOMPARE(QByteArray::fromStdString(folder.native()), expected);
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
