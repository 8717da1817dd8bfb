// The window in the user's language and week: run once for each locale the
// program is tried in (LC_ALL from the test's run), each checked against what
// that locale's reader sees.
#include "../support/DialogFixture.h"
#include "../support/Translations.h"

#include "system/TimeLocale.h"

#include <QAccessible>
#include <QClipboard>
#include <QTextBrowser>

#include <cstdlib>
#include <map>

namespace {
struct Expected {
    QString headings;     // the seven letters, left to right
    QString firstDay;     // the first column's weekday, spoken
    int firstColumn;      // the column of 1 December 2026, a Tuesday
    QString title;
    QString december;     // the month list's entry
    QString status;       // today, 25 December 2026
    QString refusal;      // the box of a year before the earliest
    QString caption;
    QString shortDate;    // 4 March 2027 as the locale writes it short
    QString march;        // the title of March 2027
};

const std::map<QString, Expected>& expectations()
{
    static const std::map<QString, Expected> all{
        {"C.UTF-8", {"SMTWTFS", "Sunday", 2, "December, 2026", "Dec", "Friday, December 25, 2026",
                     "Invalid year - Earliest Gregorian date is Sept. 14, 1752", "Error", "3/4/27",
                     "March, 2027"}},
        {"en_US.UTF-8", {"SMTWTFS", "Sunday", 2, "December, 2026", "Dec", "Friday, December 25, 2026",
                         "Invalid year - Earliest Gregorian date is Sept. 14, 1752", "Error", "3/4/2027",
                         "March, 2027"}},
        {"en_GB.UTF-8", {"MTWTFSS", "Monday", 1, "December 2026", "Dec", "Friday, 25 December 2026",
                         "Invalid year - Earliest Gregorian date is Sept. 14, 1752", "Error", "04/03/2027",
                         "March 2027"}},
        {"de_DE.UTF-8", {"MDMDFSS", "Montag", 1, "Dezember 2026", "Dez", "Freitag, 25. Dezember 2026",
                         "Ungültiges Jahr – das früheste gregorianische Datum ist der 14. Sept. 1752", "Fehler", "04.03.2027",
                         "März 2027"}},
        {"fr_FR.UTF-8", {"LMMJVSD", "lundi", 1, "décembre 2026", "déc.", "vendredi 25 décembre 2026",
                         "Année non valide – la première date grégorienne est le 14 sept. 1752", "Erreur", "04/03/2027",
                         "mars 2027"}},
        {"es_ES.UTF-8", {"LMXJVSD", "lunes", 1, "diciembre de 2026", "dic", "viernes, 25 de diciembre de 2026",
                         "Año no válido: la primera fecha gregoriana es el 14 sept. 1752", "Error", "4/3/27",
                         "marzo de 2027"}},
    };
    return all;
}
}

class TstLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void weekAndNames();
    void theFirstColumnTakesClicks();
    void refusalInTheLanguage();
    void pasteReadsTheLocalesForms();
    void helpInTheLanguage();

private:
    Expected expected;
};

void TstLocale::initTestCase()
{
    const char* name = std::getenv("LC_ALL");
    const auto found = expectations().find(QString::fromLatin1(name ? name : ""));
    if (found == expectations().end())
        QFAIL("run with LC_ALL set to one of the locales this test knows");
    useBuiltTranslations();
    if (std::setlocale(LC_TIME, nullptr) != std::string_view(name))
        QSKIP("the C library has no such locale: run tools/deps.sh");
    expected = found->second;
}

void TstLocale::weekAndNames()
{
    DialogFixture f({25, 12, 2026});
    for (int pane : {0, 1}) {
        QString headings;
        for (int column = 0; column < MonthGrid::columns; ++column)
            headings += f.text(weekdayHeadingId(pane, column));
        QCOMPARE(headings, expected.headings);
        QCOMPARE(f.control(weekdayHeadingId(pane, 0))->accessibleName(), expected.firstDay);
        QCOMPARE(f.dialog->accessibleTables()[pane]->columnHeader(0), expected.firstDay);
        // Day 1 in its weekday's column of the first row.
        const std::vector<DayCell>& cells = f.dialog->calendarOf(pane).cells();
        QCOMPARE(cells[expected.firstColumn].day, 1);
        QCOMPARE(f.text(paneControls[pane].title), expected.title);
        QCOMPARE(f.list(paneControls[pane].monthList)->itemText(11), expected.december);
        QCOMPARE(f.text(paneControls[pane].monthList), expected.december);
    }
    QCOMPARE(f.text(C::TodayText), expected.status);
    // The tooltip of today's cell names its weekday in the same words.
    const DayCell& christmas = f.dialog->calendarOf(0).cells()[expected.firstColumn + 24];
    QCOMPARE(christmas.day, 25);
    const AccessibleCell told = f.dialog->accessibleTables()[0]->cellAt(3, (expected.firstColumn + 24) % 7);
    QVERIFY2(told.description.contains(expected.status.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 0, 0)),
             qPrintable(told.description));
}

// The hit test follows the layout: a click on the first column's cells picks
// the day drawn there.
void TstLocale::theFirstColumnTakesClicks()
{
    DialogFixture f({25, 12, 2026});
    const DayCell& cell = f.dialog->calendarOf(1).cells()[7];   // row 2, the first column
    f.clickAt({cell.left + 7, cell.top + 7});
    QCOMPARE(f.gridSelection(1), 8 - expected.firstColumn);
    QCOMPARE(f.text(paneControls[1].dayList), QString::number(8 - expected.firstColumn));
}

void TstLocale::refusalInTheLanguage()
{
    DialogFixture f({25, 12, 2026});
    f.replaceText(paneControls[0].year, QStringLiteral("1751"));
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, expected.refusal);
    QCOMPARE(f.boxes[0].caption, expected.caption);
}

// The locale's short form, and its long form as the status line writes it.
void TstLocale::pasteReadsTheLocalesForms()
{
    DialogFixture f({25, 12, 2026});
    QWidget* todayButton = f.control(C::RightToday);
    for (const QString& text : {expected.shortDate, TimeLocale::user().longDate(2027, 3, 4)}) {
        f.clickDay(1, 20);
        QGuiApplication::clipboard()->setText(text);
        todayButton->setFocus();
        QTest::keyClick(todayButton, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(C::RightTitle), expected.march);
        QCOMPARE(f.gridSelection(1), 4);
        QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("063"));
        QCOMPARE(f.beeps, 0);
        f.dialog->routeCommand(C::RightToday);
    }
    QVERIFY(f.boxes.empty());
}

// The help page of the messages' language, the English one where none is shipped.
void TstLocale::helpInTheLanguage()
{
    static const std::map<QString, QString> pages{
        {"C.UTF-8", "molkar10.html"},    {"en_US.UTF-8", "molkar10.html"},    {"en_GB.UTF-8", "molkar10.html"},
        {"de_DE.UTF-8", "molkar10.de.html"}, {"fr_FR.UTF-8", "molkar10.fr.html"}, {"es_ES.UTF-8", "molkar10.es.html"}};
    static const std::map<QString, QString> titles{
        {"molkar10.html", "Tarvin help"}, {"molkar10.de.html", "Hilfe zu Tarvin"},
        {"molkar10.fr.html", "Aide de Tarvin"}, {"molkar10.es.html", "Ayuda de Tarvin"}};
    DialogFixture f({25, 12, 2026});
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = f.dialog->widget()->window()->findChild<QWidget*>(QStringLiteral("help"), Qt::FindDirectChildrenOnly);
    QVERIFY(help && help->isVisible());
    const QString page = pages.at(QString::fromLatin1(std::getenv("LC_ALL")));
    QCOMPARE(help->findChild<QTextBrowser*>()->source().fileName(), page);
    QCOMPARE(help->windowTitle(), titles.at(page));
    QVERIFY(f.boxes.empty());
    help->close();
}

QTEST_MAIN(TstLocale)
#include "tst_locale.moc"
