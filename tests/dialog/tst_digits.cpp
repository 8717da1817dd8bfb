// The window writes every number in the digits of its locale (LC_ALL from
// the test's run: Arabic-Indic in ar_EG, 0-9 in en_US), takes them back typed
// and pasted, and titles each month in the locale's own order.
#include "../support/DialogFixture.h"
#include "../support/Translations.h"

#include "dialog/WindowLocale.h"

#include <QClipboard>
#include <QKeyEvent>

#include <cstdlib>

namespace {
// The run's locale and the first of its digits.
char32_t expectedZero()
{
    const char* name = std::getenv("LC_ALL");
    return name && std::string_view(name).starts_with("ar_EG") ? char32_t(0x660) : U'0';
}

// The number in the run's digits, written out here rather than by the program.
QString inDigits(const QString& latin)
{
    QString written;
    for (QChar c : latin) {
        const char32_t digit = c.isDigit() ? expectedZero() + char32_t(c.unicode() - u'0') : c.unicode();
        written += QString::fromUcs4(&digit, 1);
    }
    return written;
}

// Typed over the edit's text, a key a character, as a keyboard of the
// locale's digits sends them (QTest's keys are ASCII alone).
void typeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Whether the text has a digit of another system than the run's.
bool hasForeignDigit(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit() && (c.unicode() < expectedZero() || c.unicode() > expectedZero() + 9))
            return true;
    return false;
}
}

class TstDigits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titlesInTheLocalesOrder_data();
    void titlesInTheLocalesOrder();
    void everyNumberInTheLocalesDigits();
    void typedDigitsOfEitherSystem_data();
    void typedDigitsOfEitherSystem();
    void pastedDigitsGiveTheYear();
    void pastedDateInEitherDigits_data();
    void pastedDateInEitherDigits();
};

void TstDigits::initTestCase()
{
    const char* name = std::getenv("LC_ALL");
    useBuiltTranslations();
    if (!name || std::setlocale(LC_TIME, nullptr) != std::string_view(name))
        QSKIP("the C library has no such locale: run tools/deps.sh");
}

void TstDigits::titlesInTheLocalesOrder_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("title");   // of March 1999
    QTest::newRow("C") << QByteArray("C.UTF-8") << "March, 1999";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "March, 1999";
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << "March 1999";
    QTest::newRow("de") << QByteArray("de_DE.UTF-8") << "M\u00E4rz 1999";
    QTest::newRow("es: the locale's own 'de'") << QByteArray("es_ES.UTF-8") << "marzo de 1999";
    QTest::newRow("ja: the year first") << QByteArray("ja_JP.UTF-8") << "1999\u5E743\u6708";
    QTest::newRow("ko: the year first") << QByteArray("ko_KR.UTF-8") << "1999\uB144 3\uC6D4";
    QTest::newRow("zh_CN: the year first") << QByteArray("zh_CN.UTF-8") << "1999\u5E743\u6708";
    QTest::newRow("ru: the nominative, and 'г.'") << QByteArray("ru_RU.UTF-8") << "\u043C\u0430\u0440\u0442 1999\u202F\u0433.";
    QTest::newRow("ar_EG: its own digits") << QByteArray("ar_EG.UTF-8") << "\u0645\u0627\u0631\u0633 \u0661\u0669\u0669\u0669";
}

void TstDigits::titlesInTheLocalesOrder()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(calendarLocaleOf(TimeLocale(locale.constData())).title(3, 1999)), title);
}

// The titles, the grids, the edits, the lists, the readout, the status line
// and what a screen reader hears of a cell: on 25 December 2026, the right
// calendar on 3 January 2027.
void TstDigits::everyNumberInTheLocalesDigits()
{
    DialogFixture f({25, 12, 2026});
    f.goTo(1, 2027, 1, 3);
    QVERIFY2(f.text(C::LeftTitle).contains(inDigits(QStringLiteral("2026"))), qPrintable(f.text(C::LeftTitle)));
    QVERIFY2(f.text(C::RightTitle).contains(inDigits(QStringLiteral("2027"))), qPrintable(f.text(C::RightTitle)));
    QCOMPARE(f.text(C::LeftYear), inDigits(QStringLiteral("2026")));
    QCOMPARE(f.text(C::LeftDayOfYear), inDigits(QStringLiteral("359")));
    QCOMPARE(f.text(C::RightDayOfYear), inDigits(QStringLiteral("003")));
    QCOMPARE(f.text(C::LeftDayList), inDigits(QStringLiteral("25")));
    QCOMPARE(f.text(C::DaysBetween), inDigits(QStringLiteral("9")));
    const MonthGrid& grid = f.dialog->calendarOf(0);
    for (const DayCell& cell : grid.cells())
        if (cell.day > 0)
            QCOMPARE(grid.numeral(cell.day), inDigits(QString::number(cell.day)));
    for (int column = 0; column < MonthGrid::columns; ++column)
        if (const AccessibleCell told = f.dialog->accessibleTables()[0]->cellAt(4, column); told.available)
            QVERIFY2(told.text.startsWith(inDigits(QString::number(grid.cells()[4 * 7 + column].day))), qPrintable(told.text));
    for (const QString& text : {f.text(C::LeftTitle), f.text(C::RightTitle), f.text(C::TodayText), f.text(C::DaysBetween),
                                f.control(C::DaysBetween)->toolTip()})
        QVERIFY2(!hasForeignDigit(text), qPrintable(text));
    QVERIFY2(f.text(C::TodayText).contains(inDigits(QStringLiteral("25"))), qPrintable(f.text(C::TodayText)));
}

// A year typed key by key in the locale's digits, in 0-9 or in both, and
// a day count so typed: each reads as its number.
void TstDigits::typedDigitsOfEitherSystem_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("count");
    QTest::newRow("0-9") << "2028" << "10";
    QTest::newRow("the locale's") << inDigits(QStringLiteral("2028")) << inDigits(QStringLiteral("10"));
    QTest::newRow("both") << inDigits(QStringLiteral("20")) + QStringLiteral("28") << QStringLiteral("1") + inDigits(QStringLiteral("0"));
}

void TstDigits::typedDigitsOfEitherSystem()
{
    QFETCH(QString, year);
    QFETCH(QString, count);
    DialogFixture f({25, 12, 2026});
    typeOver(f.edit(C::LeftYear), year);
    QVERIFY2(f.boxes.empty(), f.boxes.empty() ? "" : qPrintable(f.boxes[0].text));
    QCOMPARE(f.beeps, 0);
    QCOMPARE(f.dialog->stateOf(0).monthStart.year(), 2028);
    f.click(C::StartWithLeft);
    f.click(C::Plus);
    typeOver(f.edit(C::DayCount), count);
    QCOMPARE(f.beeps, 0);
    f.click(C::Calculate);
    QVERIFY2(f.boxes.empty(), f.boxes.empty() ? "" : qPrintable(f.boxes[0].text));
    QCOMPARE(selectedDate(f.dialog->stateOf(1)), std::optional<TDate>(TDate(4, 1, 2029)));
    QCOMPARE(f.text(C::RightYear), inDigits(QStringLiteral("2029")));
}

// Ctrl+V into the year edit, its text selected.
void TstDigits::pastedDigitsGiveTheYear()
{
    DialogFixture f({25, 12, 2026});
    QGuiApplication::clipboard()->setText(inDigits(QStringLiteral("1999")));
    QLineEdit* year = f.edit(C::LeftYear);
    year->setFocus();
    year->selectAll();
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(year->text(), inDigits(QStringLiteral("1999")));
    QCOMPARE(f.dialog->stateOf(0).monthStart.year(), 1999);
    QVERIFY(f.boxes.empty());
    // Leaving the edit finds nothing to refuse.
    f.control(C::LeftToday)->setFocus();
    QApplication::processEvents();
    QVERIFY(f.boxes.empty());
}

void TstDigits::pastedDateInEitherDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ISO 8601 in 0-9") << "2027-03-04";
    QTest::newRow("ISO 8601 in the locale's digits") << inDigits(QStringLiteral("2027-03-04"));
    QTest::newRow("the status line's form") << TimeLocale::user().longDate(2027, 3, 4);
}

// Ctrl+V with a date on the clipboard, the focus on the right Today button.
void TstDigits::pastedDateInEitherDigits()
{
    QFETCH(QString, text);
    DialogFixture f({25, 12, 2026});
    QGuiApplication::clipboard()->setText(text);
    QWidget* today = f.control(C::RightToday);
    today->setFocus();
    QTest::keyClick(today, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(selectedDate(f.dialog->stateOf(1)), std::optional<TDate>(TDate(4, 3, 2027)));
    QCOMPARE(f.text(C::RightDayOfYear), inDigits(QStringLiteral("063")));
    QCOMPARE(f.beeps, 0);
}

QTEST_MAIN(TstDigits)
#include "tst_digits.moc"
