#include "date/TDate.h"
#include "date/TodaySource.h"

#include <QFile>
#include <QTest>

#include <chrono>

using namespace std::chrono;

class TstTDate : public QObject {
    Q_OBJECT
private slots:
    void agreesWithStandardCalendar();
    void agreesWithAlgorithm199OverTheWholeDomain();
    void edgeCases_data();
    void edgeCases();
    void invalidDates_data();
    void invalidDates();
    void namesOutOfRange();
    void daysInMonthAndColumn_data();
    void daysInMonthAndColumn();
    void limits();
    void todayComesFromTheSource();
    void aDateBuiltWithoutOneIsNoDay();
    void todayFollowsAZoneChange();
};

// Every day from 1600 to 4100 against std::chrono, and back through the day number.
void TstTDate::agreesWithStandardCalendar()
{
    // 1 January 2000 is JDN 2451545 and sys_days 10957.
    constexpr long jdnOfEpoch = 2451545 - 10957;
    const sys_days first = year_month_day{year{1600}, January, day{1}};
    const sys_days last = year_month_day{year{4100}, December, day{31}};
    // The bound is inclusive, so 31 December 4100 is checked too. Stepping by sys_days lets the
    // standard library decide month lengths and leap years, independently of TDate.
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const auto y = static_cast<std::uint16_t>(int(ymd.year()));
        const auto m = static_cast<std::uint16_t>(unsigned(ymd.month()));
        const auto dd = static_cast<std::uint16_t>(unsigned(ymd.day()));
        const TDate date(dd, m, y);
        // The day count is negative before 1970, so the sum is made in a signed type and only the
        // result, positive throughout this range, becomes unsigned.
        const auto expectedJdn = static_cast<std::uint32_t>(d.time_since_epoch().count() + jdnOfEpoch);
        // The difference from 1 January is zero-based; adding one makes 1 January day 1 and 31
        // December of a leap year day 366.
        const auto expectedDayOfYear = (d - sys_days{year_month_day{ymd.year(), January, day{1}}}).count() + 1;
        // ISO numbering runs from Monday 1 to Sunday 7, the numbering that weekday() must return.
        const unsigned iso = weekday{d}.iso_encoding();
        if (date.julianDay() != expectedJdn || date.dayOfMonth() != dd || date.month() != m || date.year() != y
            || date.dayOfYear() != expectedDayOfYear || date.weekday() != iso
            || TDate::fromJulianDay(expectedJdn) != date
            || TDate::isLeapYear(y) != ymd.year().is_leap())
            QFAIL(qPrintable(QStringLiteral("mismatch at %1-%2-%3").arg(y).arg(m).arg(dd)));
    }
}

namespace {
// The conversions as ACM Algorithm 199 states them, the reference that the
// faster forms must match answer for answer.
std::uint32_t algorithm199JulianDay(std::uint32_t day, std::uint32_t month, std::uint32_t year)
{
    std::uint32_t m;
    // Months are counted from March, so the leap day falls at the end of the counting year.
    // January and February become months 10 and 11 of the year before.
    if (month > 2) {
        m = month - 3;
    } else {
        m = month + 9;
        year -= 1;
    }
    const std::uint32_t c = year / 100, ya = year - 100 * c;
    // For 1 January 2000, m is 10 and the year 1999, so c is 19 and ya is 99. The terms are 693960
    // + 36159 + 306 + 1 + 1721119 = 2451545. Each division must truncate on its own; merging them
    // would change the result.
    return (146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + day + 1721119;
}

CivilDate algorithm199Civil(std::uint32_t julianDay)
{
    // The subtraction is unsigned, so the argument must be greater than 1721119. The test begins
    // in the year 100, well above that.
    std::uint32_t j = julianDay - 1721119;
    // Undoes the forward form step by step: centuries, then years in the century, then the
    // March-based month, then the day. For 2451545, j becomes 730426, y 19, the second j 99, m 10
    // and the day 1.
    const std::uint32_t y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    std::uint32_t d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    std::uint32_t m = (5 * d - 3) / 153;
    d = 5 * d - 3 - 153 * m;
    const std::uint32_t day = (d + 5) / 5;
    std::uint32_t year = 100 * y + j;
    // Back to January-based months: March-based 0 to 9 become 3 to 12, while 10 and 11 become
    // January and February of the following year. In the example, month 10 of 1999 becomes January
    // 2000.
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        year += 1;
    }
    return {std::uint16_t(day), std::uint16_t(m), std::uint16_t(year)};
}
}

// Every valid day, month and year the type can be given (years 100..65535;
// 0..99 are read as 1900..1999), both ways, against the reference form.
void TstTDate::agreesWithAlgorithm199OverTheWholeDomain()
{
    // A running count, raised by one for each valid day, so the test also proves that day numbers
    // have no gap or repeat across month and year ends.
    std::uint32_t expected = algorithm199JulianDay(1, 1, 100);
    // The year counter is wider than 16 bits because a 16-bit one would wrap from 65535 to 0 and
    // the loop would never end. std::chrono::year stops at 32767, so it could not serve as the
    // reference here.
    for (std::uint32_t y = 100; y <= 65535; ++y)
        for (std::uint16_t m = 1; m <= 12; ++m)
            for (std::uint16_t d = 1; TDate::isValidDayInMonth(m, d, y); ++d, ++expected) {
                const TDate date(d, m, std::uint16_t(y));
                const CivilDate back = date.civil();
                const CivilDate reference = algorithm199Civil(expected);
                if (algorithm199JulianDay(d, m, y) != expected || date.julianDay() != expected
                    || back.day != d || back.month != m || back.year != y || reference.day != d
                    || reference.month != m || reference.year != y)
                    QFAIL(qPrintable(QStringLiteral("mismatch at %1-%2-%3").arg(y).arg(m).arg(d)));
            }
    // The loop leaves the count one past the last day, hence the minus one.
    QCOMPARE(expected - 1, TDate(31, 12, 65535).julianDay());
    QCOMPARE(expected - 1, 25657591u);
}

void TstTDate::edgeCases_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // The column type must match both the u suffix of the row values and the type named in QFETCH,
    // or Qt Test stops the run.
    QTest::addColumn<uint>("julianDay");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("dayOfYear");
    QTest::addColumn<int>("fullYear");
    QTest::newRow("earliest date") << 14 << 9 << 1752 << 2361222u << 4 << 258 << 1752;
    QTest::newRow("latest date") << 31 << 12 << 3999 << 3182029u << 5 << 365 << 3999;
    QTest::newRow("millennium, a Saturday") << 1 << 1 << 2000 << 2451545u << 6 << 1 << 2000;
    QTest::newRow("leap day 2000") << 29 << 2 << 2000 << 2451604u << 2 << 60 << 2000;
    QTest::newRow("day after leap day") << 1 << 3 << 2000 << 2451605u << 3 << 61 << 2000;
    QTest::newRow("end of leap year 1752") << 31 << 12 << 1752 << 2361330u << 7 << 366 << 1752;
    // The constructor reads years 0 to 99 as 1900 to 1999, so year() gives back the full year, not
    // the number passed in.
    QTest::newRow("two-digit year 99") << 1 << 1 << 99 << 2451180u << 5 << 1 << 1999;
    QTest::newRow("two-digit year 0") << 1 << 1 << 0 << 2415021u << 1 << 1 << 1900;
    // The calendar limits are not enforced by TDate: the days just outside them are still valid
    // and number on without a break, 2361221 before 2361222 and 3182030 after 3182029.
    QTest::newRow("day before the limit") << 13 << 9 << 1752 << 2361221u << 3 << 257 << 1752;
    QTest::newRow("day after the limit") << 1 << 1 << 4000 << 3182030u << 6 << 1 << 4000;
}

void TstTDate::edgeCases()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(uint, julianDay);
    QFETCH(int, weekday);
    QFETCH(int, dayOfYear);
    QFETCH(int, fullYear);
    const TDate date(day, month, year);
    QCOMPARE(date.julianDay(), julianDay);
    QCOMPARE(date.weekday(), weekday);
    QCOMPARE(date.dayOfYear(), dayOfYear);
    QCOMPARE(date.year(), fullYear);
    QCOMPARE(date.month(), month);
    QCOMPARE(date.dayOfMonth(), day);
}

void TstTDate::invalidDates_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // 1900 is divisible by 100 but not by 400, so it has no leap day.
    QTest::newRow("29 February of century 1900") << 29 << 2 << 1900;
    QTest::newRow("31 April") << 31 << 4 << 2001;
    QTest::newRow("day 0") << 0 << 5 << 2001;
    QTest::newRow("month 13") << 1 << 13 << 2001;
    QTest::newRow("month 0") << 1 << 0 << 2001;
}

void TstTDate::invalidDates()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    const TDate date(day, month, year);
    // Day number 0 marks an invalid date; bad input is kept as that value.
    QCOMPARE(date.julianDay(), 0u);
    QVERIFY(!date.isValid());
}

void TstTDate::namesOutOfRange()
{
    QCOMPARE(TDate::monthName(1), "January");
    QCOMPARE(TDate::monthName(12), "December");
    QCOMPARE(TDate::dayName(6), "Saturday");
    QCOMPARE(TDate::dayName(7), "Sunday");
    QCOMPARE(TDate::monthName(0), nullptr);
    QCOMPARE(TDate::monthName(13), nullptr);
    QCOMPARE(TDate::dayName(0), nullptr);
    QCOMPARE(TDate::dayName(8), nullptr);
    // No 1900 adjustment in the class operations.
    QVERIFY(!TDate::isLeapYear(99));
    // Year 0 is divisible by 400 and so has a 29 February. Read as 1900 it would not, which shows
    // that this function takes the year literally, unlike the constructor.
    QVERIFY(TDate::isValidDayInMonth(2, 29, 0));
    QVERIFY(!TDate::isValidDayInMonth(2, 29, 1900));
}

void TstTDate::daysInMonthAndColumn_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstColumn");
    QTest::newRow("February 1900") << 2 << 1900 << 28 << 4;
    QTest::newRow("February 2000") << 2 << 2000 << 29 << 2;
    QTest::newRow("February 1752") << 2 << 1752 << 29 << 2;
    // September 1752 counts as a full 30 days, since the Gregorian rules are carried back over the
    // whole month. Its first day is a Friday, column 5.
    QTest::newRow("September 1752") << 9 << 1752 << 30 << 5;
    QTest::newRow("December 3999") << 12 << 3999 << 31 << 3;
}

void TstTDate::daysInMonthAndColumn()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, length);
    QFETCH(int, firstColumn);
    const TDate first(1, month, year);
    QCOMPARE(daysInMonth(first), length);
    // Columns start at Sunday 0, so ISO weekdays 1 to 6 keep their number and Sunday's 7 becomes
    // 0.
    QCOMPARE(sundayBasedWeekday(first), firstColumn);
}

void TstTDate::limits()
{
    QCOMPARE(earliestDate.julianDay(), 2361222u);
    QCOMPARE(latestDate.julianDay(), 3182029u);
    QCOMPARE(latestDate.julianDay() - earliestDate.julianDay(), 820807u);
    QCOMPARE(sundayBasedWeekday(TDate(31, 12, 1752)), 0);
}

// Kiritimati (UTC+14) and Pago Pago (UTC-11) are 25 hours apart: never on
// the same date. A program that runs while the zone changes sees the new one.
void TstTDate::todayFollowsAZoneChange()
{
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Pacific/Kiritimati")))
        QSKIP("no time zone data: install tzdata");
    // A null value means that TZ was not set, which differs from set but empty, so the restore
    // below either unsets it or writes it back.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Pacific/Kiritimati");
    const LocalDate east = localToday();
    qputenv("TZ", "Pacific/Pago_Pago");
    const LocalDate west = localToday();
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    // Checked only after TZ is restored, because a failing QVERIFY returns at once and would leave
    // the wrong zone to later tests.
    QVERIFY(east.day != west.day || east.month != west.month);
}

void TstTDate::todayComesFromTheSource()
{
    setFixedToday(CivilDate{21, 12, 1999});
    const TDate pinned = TDate::today();
    QCOMPARE(pinned, TDate(21, 12, 1999));
    setFixedToday(std::nullopt);
    // The local date lies within a day of the UTC date, whatever the zone.
    constexpr long jdnOfEpoch = 2451545 - 10957;
    const long utcJdn = floor<days>(system_clock::now()).time_since_epoch().count() + jdnOfEpoch;
    const long local = TDate::today().julianDay();
    QVERIFY2(std::abs(local - utcJdn) <= 1, qPrintable(QString::number(local - utcJdn)));
}

// Only TDate::today() reads the clock: a date built without one is the
// invalid date, whatever day the clock gives, and stays so.
void TstTDate::aDateBuiltWithoutOneIsNoDay()
{
    setFixedToday(CivilDate{21, 12, 1999});
    const TDate unset;
    const TDate braced{};
    setFixedToday(std::nullopt);
    for (const TDate date : {unset, braced}) {
        QVERIFY(!date.isValid());
        QCOMPARE(date, TDate(29, 2, 1900));
    }
}

QTEST_APPLESS_MAIN(TstTDate)
#include "tst_tdate.moc"
