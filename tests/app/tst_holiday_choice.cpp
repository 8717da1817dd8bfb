// Options > Holidays... in the whole program: a calendar chosen in the
// dialog marks its days and counts with them, the settings file keeps the
// choice beside every line it had, a stored choice is used at the start (an
// unusable one said and counted as none), the user's own file still applies
// on top of a country, and past the calendar's known years the window says
// that later announced days are not known.
#include "app/PenvoryApp.h"
#include "date/TodaySource.h"
#include "dialog/HolidayChooser.h"
#include "dialog/PenvoryDlg.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {
class TestApp : public PenvoryApp {
public:
    using PenvoryApp::PenvoryApp;
    PenvoryFrame* frame() const { return static_cast<PenvoryFrame*>(mainWindow()); }
    PenvoryDlg* dialog() const { return static_cast<PenvoryDlg*>(frame()->client()); }
};

bool holidaysRead(const PenvoryDlg& dialog)
{
    return QTest::qWaitFor([&] { return !dialog.readingHolidays(); }, 10000);
}

bool isMarked(const PenvoryDlg& dialog, int pane, int day)
{
    for (const DayCell& cell : dialog.calendarOf(pane).cells())
        if (cell.day == day)
            return cell.isDayOff;
    return false;
}

QString readoutHint(const PenvoryDlg& dialog) { return dialog.controlWidget(PenvoryControl::DaysBetween)->toolTip(); }
QString titleHint(const PenvoryDlg& dialog, int pane) { return dialog.controlWidget(paneControls[pane].title)->toolTip(); }

// The day's cell clicked, as a user picks it.
void clickDay(const PenvoryDlg& dialog, int pane, int day)
{
    for (const DayCell& cell : dialog.calendarOf(pane).cells())
        if (cell.day == day) {
            const QPoint at(cell.left + 7, cell.top + 7);
            QWidget* under = dialog.widget()->childAt(at);
            QWidget* target = under ? under : dialog.widget();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dialog.widget(), at));
            return;
        }
    QFAIL("no such day in the grid");
}

QString toolTipOf(const PenvoryDlg& dialog, int pane, int day)
{
    for (const DayCell& cell : dialog.calendarOf(pane).cells())
        if (cell.day == day) {
            const QPoint at(cell.left + 7, cell.top + 7);
            QHelpEvent help(QEvent::ToolTip, at, dialog.widget()->mapToGlobal(at));
            QApplication::sendEvent(dialog.widget(), &help);
            const QString text = QToolTip::text();
            QToolTip::hideText();
            return text;
        }
    return {};
}

// The chooser once it is the modal window, waited for 5 s at most; null
// (and a warning saying so) when it did not come.
HolidayChooser* openChooser()
{
    HolidayChooser* chooser = nullptr;
    if (!QTest::qWaitFor([&] { return (chooser = dynamic_cast<HolidayChooser*>(QApplication::activeModalWidget())); }, 5000))
        qWarning("the holiday chooser did not open within 5 s");
    return chooser;
}

// Options > Holidays..., a choice made in the chooser and Enter pressed;
// false when the chooser did not open or did not close on Enter.
bool chooseFromTheMenu(TestApp& app, const std::function<void(HolidayChooser&)>& choose)
{
    bool closed = false;
    QTimer::singleShot(0, [&] {
        HolidayChooser* chooser = openChooser();
        if (!chooser)
            return;
        choose(*chooser);
        closed = !chooser->isVisible();
        if (!closed)
            chooser->reject();   // so that the test goes on to say what failed
    });
    app.frame()->menuItem(MenuCommand::Holidays)->trigger();
    return closed && holidaysRead(*app.dialog());
}

// Typed into the search, then Enter.
std::function<void(HolidayChooser&)> typing(const QString& typed)
{
    return [typed](HolidayChooser& chooser) {
        auto* search = chooser.findChild<QLineEdit*>(QStringLiteral("search"));
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, Qt::Key_Return);
    };
}

// Home in the list, which goes to None, then Enter.
void choosingNone(HolidayChooser& chooser)
{
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("calendars"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("None"));
    QTest::keyClick(list, Qt::Key_Return);
}
}

class TstHolidayChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { setFixedToday(std::nullopt); }
    void aCalendarChosenMarksAndCountsItsDays_data();
    void aCalendarChosenMarksAndCountsItsDays();
    void theSettingsFileKeepsEveryOtherLine();
    void aStoredChoiceIsUsedAtTheStart_data();
    void aStoredChoiceIsUsedAtTheStart();
    void theOwnFileAppliesOnTopOfACountry();
    void theChosenFileIsWatched();
    void pastTheKnownYearsTheWindowSaysSo_data();
    void pastTheKnownYearsTheWindowSaysSo();
    void theSearchNarrowsTheList_data();
    void theSearchNarrowsTheList();
    void myOwnFileAsksForTheFile();

private:
    // Runs the program on today, does `during` once its holidays are read, then exits from the menu.
    void runProgram(CivilDate today, const std::function<void(TestApp&)>& during);
    QString ownFile() const { return QDir(config.path()).filePath(QStringLiteral("tarvin/holidays")); }
    QTemporaryDir config;
    QTemporaryDir folder;
    QString settings;
};

void TstHolidayChoice::initTestCase()
{
    QVERIFY(config.isValid() && folder.isValid());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("tarvin")));
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    settings = QDir(folder.path()).filePath(QStringLiteral("Molkar10.ini"));
}

void TstHolidayChoice::init()
{
    QFile::remove(settings);
    QFile::remove(ownFile());
}

void TstHolidayChoice::runProgram(CivilDate today, const std::function<void(TestApp&)>& during)
{
    setFixedToday(today);
    setMessageBoxHandler([](const MessageBoxRequest& box) { QFAIL(qPrintable(box.text)); });
    int argc = 1;
    char name[] = "tarvin";
    char* argv[] = {name, nullptr};
    {
        TestApp app(argc, argv, SettingsFiles{fsPath(settings), {}});
        QTimer::singleShot(0, [&] {
            if (holidaysRead(*app.dialog()))
                during(app);
            else
                qWarning("the holidays were not read within 10 s");
            app.frame()->menuItem(MenuCommand::Exit)->trigger();
        });
        QCOMPARE(app.run(), 0);
    }
    setMessageBoxHandler({});
}

void TstHolidayChoice::aCalendarChosenMarksAndCountsItsDays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("its name") << "Bavaria";
    QTest::newRow("its code, in small letters") << "de-by";
    QTest::newRow("words of its name") << "germany bav";
}

// Monday 5 January 2026 to Friday the 9th: four working days, three in Bavaria (Epiphany on the 6th);
// None gives back the window as it was, to its readout's words.
void TstHolidayChoice::aCalendarChosenMarksAndCountsItsDays()
{
    QFETCH(QString, typed);
    runProgram({5, 1, 2026}, [&](TestApp& app) {
        PenvoryDlg& dialog = *app.dialog();
        clickDay(dialog, 1, 9);
        const QString before = readoutHint(dialog);
        QVERIFY2(before.endsWith(QStringLiteral(" 4 working days")), qPrintable(before));
        QVERIFY(!isMarked(dialog, 0, 6));

        QVERIFY(chooseFromTheMenu(app, typing(typed)));
        QCOMPARE(dialog.holidayChoice(), (HolidayChoice{HolidayChoice::Kind::country, "DE-BY"}));
        QVERIFY(isMarked(dialog, 0, 6) && isMarked(dialog, 1, 6));
        QVERIFY(!isMarked(dialog, 0, 7));
        const QString hint = readoutHint(dialog);
        QVERIFY2(hint.endsWith(QStringLiteral(" 3 working days (Germany: Bavaria)")), qPrintable(hint));
        // The day's name in its tooltip, which is its cell's description for a screen reader.
        const QString told = toolTipOf(dialog, 0, 6);
        QVERIFY2(told.startsWith(QStringLiteral("Tuesday \u00B7 Epiphany")), qPrintable(told));

        QVERIFY(chooseFromTheMenu(app, choosingNone));
        QVERIFY(!isMarked(dialog, 0, 6));
        QCOMPARE(readoutHint(dialog), before);
        QVERIFY(chooseFromTheMenu(app, typing(typed)));
    });
    QCOMPARE(readFile(settings), QByteArray("[Location]\nx=20\ny=20\n\n[Options]\nonTop=1\nholidays=DE-BY\n"));
}

void TstHolidayChoice::theSettingsFileKeepsEveryOtherLine()
{
    const QByteArray before = "; Tarvin settings\r\n[Options]\r\nonTop=1\r\nlater = kept \r\n[location]\r\nX=5\r\n; note\r\ny=6\r\n";
    writeFile(settings, before);
    runProgram({5, 1, 2026}, [](TestApp& app) { QVERIFY(chooseFromTheMenu(app, typing(QStringLiteral("Bavaria")))); });
    const QByteArray chosen = "; Tarvin settings\r\n[Options]\r\nonTop=1\r\nlater = kept \r\nholidays=DE-BY\r\n[location]\r\nX=5\r\n; note\r\ny=6\r\n";
    QCOMPARE(readFile(settings), chosen);
    // The next start uses it, and None chosen leaves the key, empty.
    runProgram({5, 1, 2026}, [](TestApp& app) {
        QVERIFY(isMarked(*app.dialog(), 0, 6));
        QVERIFY(chooseFromTheMenu(app, [](HolidayChooser& chooser) {
            QCOMPARE(chooser.findChild<QListWidget*>(QStringLiteral("calendars"))->currentItem()->text(),
                     QStringLiteral("Germany: Bavaria (DE-BY)"));
            choosingNone(chooser);
        }));
        QVERIFY(!isMarked(*app.dialog(), 0, 6));
    });
    QByteArray none = chosen;
    none.replace("holidays=DE-BY", "holidays=");
    QCOMPARE(readFile(settings), none);
    // A start that changes nothing writes nothing new.
    runProgram({5, 1, 2026}, [](TestApp& app) { QCOMPARE(app.dialog()->holidayChoice(), HolidayChoice{}); });
    QCOMPARE(readFile(settings), none);
}

void TstHolidayChoice::aStoredChoiceIsUsedAtTheStart_data()
{
    QTest::addColumn<QByteArray>("stored");   // FOLDER: the tests' folder
    QTest::addColumn<bool>("epiphanyMarked");
    QTest::addColumn<QString>("hintEnd");
    QTest::addColumn<QString>("said");         // on the readout's hint's last line
    QTest::newRow("a code") << QByteArray("DE-BY") << true << " 3 working days (Germany: Bavaria)" << "";
    QTest::newRow("a code in any case") << QByteArray(" de-By ") << true << " 3 working days (Germany: Bavaria)" << "";
    QTest::newRow("a file") << QByteArray("file:FOLDER/office") << false << " 3 working days (office)" << "";
    QTest::newRow("nothing") << QByteArray("") << false << " 4 working days" << "";
    QTest::newRow("an unknown code") << QByteArray("XX-QQ") << false << " 4 working days"
                                     << "The chosen holidays were not used: no calendar has the code XX-QQ";
    QTest::newRow("a missing file") << QByteArray("file:FOLDER/gone") << false << " 4 working days"
                                    << "The chosen holidays were not used: FOLDER/gone";
    QTest::newRow("a folder for a file") << QByteArray("file:FOLDER") << false << " 4 working days"
                                         << "The chosen holidays were not used: FOLDER";
}

void TstHolidayChoice::aStoredChoiceIsUsedAtTheStart()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, epiphanyMarked);
    QFETCH(QString, hintEnd);
    QFETCH(QString, said);
    const QByteArray where = folder.path().toUtf8();
    writeFile(QDir(folder.path()).filePath(QStringLiteral("office")), "--01-07 # Office party\n");
    writeFile(settings, "[Options]\nholidays=" + stored.replace("FOLDER", where) + "\n");
    said.replace(QStringLiteral("FOLDER"), folder.path());
    runProgram({5, 1, 2026}, [&](TestApp& app) {
        PenvoryDlg& dialog = *app.dialog();
        clickDay(dialog, 1, 9);
        QCOMPARE(isMarked(dialog, 0, 6), epiphanyMarked);
        QCOMPARE(isMarked(dialog, 0, 7), hintEnd.contains(QStringLiteral("office")));
        const QStringList lines = readoutHint(dialog).split(QLatin1Char('\n'));
        QVERIFY2(lines[0].endsWith(hintEnd), qPrintable(lines[0]));
        QCOMPARE(lines.size(), said.isEmpty() ? 1 : 2);
        QVERIFY2(said.isEmpty() || lines[1].startsWith(said), qPrintable(lines.last()));
    });
}

// The own file adds its days and names its working days on top of the
// country's; a file chosen takes its place, as --holidays FILE does.
void TstHolidayChoice::theOwnFileAppliesOnTopOfACountry()
{
    writeFile(ownFile(), "work 2026-01-06\n--01-08 # Our day\n");
    writeFile(QDir(folder.path()).filePath(QStringLiteral("office")), "--01-07 # Office party\n");
    writeFile(settings, "[Options]\nholidays=DE-BY\n");
    runProgram({5, 1, 2026}, [&](TestApp& app) {
        PenvoryDlg& dialog = *app.dialog();
        QVERIFY(!isMarked(dialog, 0, 6));
        QVERIFY(isMarked(dialog, 0, 8));
        dialog.useHolidays({HolidayChoice::Kind::file, QDir(folder.path()).filePath(QStringLiteral("office")).toStdString()});
        QVERIFY(holidaysRead(dialog));
        QVERIFY(isMarked(dialog, 0, 7));
        QVERIFY(!isMarked(dialog, 0, 8));
    });
}

// A chosen file that is not there yet is looked for again when it comes, and
// its edits show, as the own file's do.
void TstHolidayChoice::theChosenFileIsWatched()
{
    const QString later = QDir(folder.path()).filePath(QStringLiteral("later"));
    QFile::remove(later);
    writeFile(settings, "[Options]\nholidays=file:" + later.toUtf8() + "\n");
    runProgram({5, 1, 2026}, [&](TestApp& app) {
        PenvoryDlg& dialog = *app.dialog();
        QVERIFY(readoutHint(dialog).contains(QStringLiteral("The chosen holidays were not used: ") + later));
        // The chooser says it too, for the eye and the ear.
        QVERIFY(chooseFromTheMenu(app, [&](HolidayChooser& chooser) {
            const auto* said = chooser.findChild<QLabel*>(QStringLiteral("problem"));
            QVERIFY(said && said->text().startsWith(QStringLiteral("The chosen holidays were not used: ") + later));
            QCOMPARE(chooser.accessibleDescription(), said->text());
            QTest::keyClick(chooser.findChild<QListWidget*>(QStringLiteral("calendars")), Qt::Key_Escape);
        }));
        QCOMPARE(dialog.holidayChoice().value, later.toStdString());
        writeFile(later, "--01-07 # Office party\n");
        QTRY_VERIFY_WITH_TIMEOUT(isMarked(dialog, 0, 7), 10000);
        QVERIFY(!readoutHint(dialog).contains(QStringLiteral("not used")));
        writeFile(later, "--01-08 # Office party, moved\n");
        QTRY_VERIFY_WITH_TIMEOUT(isMarked(dialog, 0, 8), 10000);
        QVERIFY(!isMarked(dialog, 0, 7));
    });
}

void TstHolidayChoice::pastTheKnownYearsTheWindowSaysSo_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("said");
    // The Bavarian calendar knows its announced days up to 2027.
    QTest::newRow("within") << QDate(2026, 1, 5) << false;
    QTest::newRow("its last year") << QDate(2027, 12, 31) << false;
    QTest::newRow("past it") << QDate(2028, 1, 3) << true;
}

void TstHolidayChoice::pastTheKnownYearsTheWindowSaysSo()
{
    QFETCH(QDate, today);
    QFETCH(bool, said);
    const QString saying = QStringLiteral("holidays announced for the years after 2027 are not known: the answer counts the "
                                          "days off that come every year");
    writeFile(settings, "[Options]\nholidays=DE-BY\n");
    runProgram({std::uint16_t(today.day()), std::uint16_t(today.month()), std::uint16_t(today.year())}, [&](TestApp& app) {
        PenvoryDlg& dialog = *app.dialog();
        QCOMPARE(readoutHint(dialog).endsWith(QLatin1Char('\n') + saying), said);
        QCOMPARE(titleHint(dialog, 0), said ? saying : QString());
        QCOMPARE(titleHint(dialog, 1), said ? saying : QString());
        if (said)
            return;
        // A month shown past them is enough, in either calendar.
        QTest::mouseClick(dialog.controlWidget(paneControls[1].nextMonth), Qt::LeftButton);
        const bool past = dialog.monthStartOf(1).year() > 2027;
        QCOMPARE(titleHint(dialog, 1), past ? saying : QString());
        QCOMPARE(titleHint(dialog, 0), QString());
        QCOMPARE(readoutHint(dialog).endsWith(QLatin1Char('\n') + saying), past);
    });
}

void TstHolidayChoice::theSearchNarrowsTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");   // after None and My own file..., which stay
    QTest::addColumn<QString>("current");
    QTest::newRow("nothing") << "" << QStringList{"AU-NSW", "BR", "CA-ON", "DE-BY", "FR", "GB-ENG", "GB-WLS", "US"} << "None";
    QTest::newRow("a name") << "Bavaria" << QStringList{"DE-BY"} << "Germany: Bavaria (DE-BY)";
    QTest::newRow("in any case") << "bAVARIA" << QStringList{"DE-BY"} << "Germany: Bavaria (DE-BY)";
    QTest::newRow("in the country's language") << "Bayern" << QStringList{"DE-BY"} << "Germany: Bavaria (DE-BY)";
    QTest::newRow("without its accents") << "metropolitaine" << QStringList{"FR"}
                                         << "France (metropolitan, without Alsace-Moselle) (FR)";
    QTest::newRow("a code") << "gb-" << QStringList{"GB-ENG", "GB-NIR", "GB-SCT", "GB-WLS"} << "United Kingdom: England and Wales (GB-ENG)";
    QTest::newRow("a state's name") << "kentucky" << QStringList{"US-KY"} << "United States: Kentucky (US-KY)";
    QTest::newRow("a state's code") << "us-d" << QStringList{"US-DE", "US-DC"} << "United States: Delaware (US-DE)";
    QTest::newRow("nothing found") << "Atlantis" << QStringList{} << "None";
    QTest::newRow("a language's tag is no name") << "cs:" << QStringList{} << "None";
}

void TstHolidayChoice::theSearchNarrowsTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    HolidayChooser chooser(nullptr, {}, countryCalendars(), {});
    auto* search = chooser.findChild<QLineEdit*>(QStringLiteral("search"));
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("calendars"));
    QTest::keyClicks(search, typed);
    QStringList seen;
    for (int row = 2; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            seen << list->item(row)->text().section(QLatin1Char('('), -1).chopped(1);
    for (const QString& code : shown)
        QVERIFY2(seen.contains(code), qPrintable(code));
    if (!typed.isEmpty())
        QCOMPARE(seen, shown);
    QCOMPARE(list->item(0)->isHidden() || list->item(1)->isHidden(), false);
    QCOMPARE(list->currentItem()->text(), current);
    QCOMPARE(search->accessibleName(), QStringLiteral("Search"));
    QCOMPARE(list->accessibleName(), QStringLiteral("Holidays"));
}

// My own file... asks for the file; a file chooser closed without one leaves the list open.
void TstHolidayChoice::myOwnFileAsksForTheFile()
{
    HolidayChooser chooser(nullptr, {}, countryCalendars(), {});
    QString answer;
    chooser.askForFile = [&](QWidget*, const QString&) { return answer; };
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("calendars"));
    chooser.show();
    list->setCurrentRow(1);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("My own file..."));
    chooser.accept();
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
    answer = QStringLiteral("/home/a/office.ics");
    chooser.accept();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.choice(), (HolidayChoice{HolidayChoice::Kind::file, "/home/a/office.ics"}));
    // Opened again on it, the file is named.
    HolidayChooser again(nullptr, chooser.choice(), countryCalendars(), {});
    QCOMPARE(again.findChild<QListWidget*>(QStringLiteral("calendars"))->currentItem()->text(),
             QStringLiteral("My own file... (office.ics)"));
}

QTEST_MAIN(TstHolidayChoice)
#include "tst_holiday_choice.moc"
