// The locale's week, names and date forms, for the locales the program is
// tried in: each named locale read as the process would read its LC_TIME.
#include "system/TimeLocale.h"

#include <QTest>

#include <clocale>

#include <locale.h>

Q_DECLARE_METATYPE(std::optional<LocaleDate>)

namespace {
// Skips, saying why, where the C library lacks the locale (tools/deps.sh generates them).
bool haveLocale(const char* name)
{
    const locale_t locale = ::newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale)
        ::freelocale(locale);
    return locale != nullptr;
}

QString letters(const TimeLocale& locale)
{
    QString all;
    for (int column = 0; column < 7; ++column)
        all += locale.dayLetter(locale.weekdayOfColumn(column));
    return all;
}
}

class TstTimeLocale : public QObject {
    Q_OBJECT
private slots:
    void weekAndNames_data();
    void weekAndNames();
    void readsTheLocalesForms_data();
    void readsTheLocalesForms();
    void columnsAndWeekdaysMatch();
    void digitsOfTheLocale_data();
    void digitsOfTheLocale();
    void briefMonthAbbreviations_data();
    void briefMonthAbbreviations();
};

void TstTimeLocale::weekAndNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<QString>("headings");
    QTest::addColumn<QString>("december");   // as a title names the month
    QTest::addColumn<QString>("abbreviation");   // of September, the longest in some languages
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("dayName");
    QTest::newRow("C") << QByteArray("C") << 7 << "SMTWTFS" << "December" << "Sep" << "Friday, December 25, 2026"
                       << "Friday";
    QTest::newRow("POSIX") << QByteArray("POSIX") << 7 << "SMTWTFS" << "December" << "Sep"
                           << "Friday, December 25, 2026" << "Friday";
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << 7 << "SMTWTFS" << "December" << "Sep"
                             << "Friday, December 25, 2026" << "Friday";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << 7 << "SMTWTFS" << "December" << "Sep"
                           << "Friday, December 25, 2026" << "Friday";
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << 1 << "MTWTFSS" << "December" << "Sept"
                           << "Friday, 25 December 2026" << "Friday";
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << 1 << "MDMDFSS" << "Dezember" << "Sep"
                           << "Freitag, 25. Dezember 2026" << "Freitag";
    QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << 1 << "LMMJVSD" << "décembre" << "sept."
                           << "vendredi 25 décembre 2026" << "vendredi";
    QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << 1 << "LMXJVSD" << "diciembre" << "sept"
                           << "viernes, 25 de diciembre de 2026" << "viernes";
}

void TstTimeLocale::weekAndNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, firstWeekday);
    QFETCH(QString, headings);
    QFETCH(QString, december);
    QFETCH(QString, abbreviation);
    QFETCH(QString, longDate);
    QFETCH(QString, dayName);
    if (!haveLocale(name.constData()))
        QSKIP("the C library has no such locale: run tools/deps.sh");
    const TimeLocale locale(name.constData());
    QCOMPARE(locale.firstWeekday(), firstWeekday);
    QCOMPARE(letters(locale), headings);
    QCOMPARE(locale.monthName(12), december);
    QCOMPARE(locale.monthAbbreviation(9), abbreviation);
    QCOMPARE(locale.longDate(2026, 12, 25), longDate);
    QCOMPARE(locale.dayName(5), dayName);
    // The range's ends are dates like any other.
    QVERIFY(!locale.longDate(1752, 9, 14).isEmpty());
    QVERIFY(locale.longDate(3999, 12, 31).contains(QStringLiteral("3999")));
}

void TstTimeLocale::readsTheLocalesForms_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<LocaleDate>>("date");
    const std::optional<LocaleDate> christmas = LocaleDate{2026, 12, 25};
    const std::optional<LocaleDate> none;
    QTest::newRow("C long") << QByteArray("C.UTF-8") << "Friday, December 25, 2026" << christmas;
    QTest::newRow("C short") << QByteArray("C.UTF-8") << "12/25/2026" << christmas;
    QTest::newRow("C two-digit year: the nearest") << QByteArray("C.UTF-8") << "12/25/26" << christmas;
    QTest::newRow("C two-digit year: the last century") << QByteArray("C.UTF-8") << "12/25/77" << std::optional<LocaleDate>({1977, 12, 25});
    QTest::newRow("C two-digit year: this century") << QByteArray("C.UTF-8") << "12/25/76" << std::optional<LocaleDate>({2076, 12, 25});
    QTest::newRow("C day first is no date") << QByteArray("C.UTF-8") << "25/12/2026" << none;
    QTest::newRow("en_GB short") << QByteArray("en_GB.UTF-8") << "25/12/2026" << christmas;
    QTest::newRow("en_GB long") << QByteArray("en_GB.UTF-8") << "Friday, 25 December 2026" << christmas;
    QTest::newRow("de long") << QByteArray("de_DE.UTF-8") << "Freitag, 25. Dezember 2026" << christmas;
    QTest::newRow("de short") << QByteArray("de_DE.UTF-8") << "25.12.2026" << christmas;
    QTest::newRow("de short, two digits") << QByteArray("de_DE.UTF-8") << "25.12.99" << std::optional<LocaleDate>({1999, 12, 25});
    QTest::newRow("de the wrong weekday") << QByteArray("de_DE.UTF-8") << "Montag, 25. Dezember 2026" << none;
    QTest::newRow("de no such day") << QByteArray("de_DE.UTF-8") << "30.02.2026" << none;
    QTest::newRow("fr long") << QByteArray("fr_FR.UTF-8") << "vendredi 25 décembre 2026" << christmas;
    QTest::newRow("fr short") << QByteArray("fr_FR.UTF-8") << "25/12/2026" << christmas;
    QTest::newRow("es long") << QByteArray("es_ES.UTF-8") << "viernes, 25 de diciembre de 2026" << christmas;
    QTest::newRow("es short") << QByteArray("es_ES.UTF-8") << "25/12/2026" << christmas;
    QTest::newRow("es earliest") << QByteArray("es_ES.UTF-8") << "14/9/1752" << std::optional<LocaleDate>({1752, 9, 14});
    QTest::newRow("es words") << QByteArray("es_ES.UTF-8") << "mañana" << none;
}

void TstTimeLocale::readsTheLocalesForms()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(std::optional<LocaleDate>, date);
    if (!haveLocale(name.constData()))
        QSKIP("the C library has no such locale: run tools/deps.sh");
    const std::optional<LocaleDate> read = TimeLocale(name.constData()).readDate(text, 2026);
    QCOMPARE(read.has_value(), date.has_value());
    if (date) {
        QCOMPARE(read->year, date->year);
        QCOMPARE(read->month, date->month);
        QCOMPARE(read->day, date->day);
    }
}

// A week that starts on any day: every column has its weekday and back.
void TstTimeLocale::columnsAndWeekdaysMatch()
{
    for (const char* name : {"C", "de_DE.UTF-8"}) {
        if (!haveLocale(name))
            QSKIP("the C library has no such locale: run tools/deps.sh");
        const TimeLocale locale(name);
        for (int column = 0; column < 7; ++column)
            QCOMPARE(locale.columnOf(locale.weekdayOfColumn(column)), column);
        QCOMPARE(locale.weekdayOfColumn(0), locale.firstWeekday());
    }
}

void TstTimeLocale::digitsOfTheLocale_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<uint>("zero");
    QTest::newRow("C") << QByteArray("C.UTF-8") << uint(U'0');
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << uint(U'0');
    QTest::newRow("ar_EG: Arabic-Indic") << QByteArray("ar_EG.UTF-8") << 0x660u;
    QTest::newRow("he_IL") << QByteArray("he_IL.UTF-8") << uint(U'0');
    QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << uint(U'0');
}

// The digits the window writes in, which its long dates use too.
void TstTimeLocale::digitsOfTheLocale()
{
    QFETCH(QByteArray, name);
    QFETCH(uint, zero);
    const TimeLocale locale(name.constData());
    QCOMPARE(uint(locale.zeroDigit()), zero);
    const char32_t two = char32_t(zero + 2);
    QVERIFY(locale.longDate(2026, 12, 25).contains(QString::fromUcs4(&two, 1)));
}

void TstTimeLocale::briefMonthAbbreviations_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("brief");
    QTest::newRow("C") << QByteArray("C.UTF-8") << 12 << "Dec";
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << 3 << "M\u00E4r";
    QTest::newRow("ru_RU: no dot") << QByteArray("ru_RU.UTF-8") << 2 << "\u0444\u0435\u0432";
    QTest::newRow("ru_RU: standalone") << QByteArray("ru_RU.UTF-8") << 5 << "\u043C\u0430\u0439";
    QTest::newRow("ar_EG: three letters") << QByteArray("ar_EG.UTF-8") << 8 << "\u0623\u063A\u0633";
    QTest::newRow("ja_JP: no padding") << QByteArray("ja_JP.UTF-8") << 1 << "1\u6708";
}

// The C library's briefer forms, for a month list too narrow for Qt's.
void TstTimeLocale::briefMonthAbbreviations()
{
    QFETCH(QByteArray, name);
    QFETCH(int, month);
    QFETCH(QString, brief);
    if (!haveLocale(name.constData()))
        QSKIP("the C library has no such locale: run tools/deps.sh");
    QCOMPARE(TimeLocale(name.constData()).briefMonthAbbreviation(month), brief);
}

QTEST_GUILESS_MAIN(TstTimeLocale)
#include "tst_timelocale.moc"
