// Equinoxes and Qingming against the dates that observatories and
// governments published, and the zones they are told in.

#include "core/DateForms.h"
#include "core/SolarTerms.h"
#include "core/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct PublishedDay {
    SolarTerm term;
    int year;
    const char* date;
};

// Japan's Vernal and Autumnal Equinox Days (UTC+9), from the National
// Astronomical Observatory of Japan's yearly "Reki Yoko" announcements.
constexpr PublishedDay japanEquinoxDays[] = {
    {SolarTerm::septemberEquinox, 1979, "1979-09-24"}, {SolarTerm::septemberEquinox, 2012, "2012-09-22"},
    {SolarTerm::marchEquinox, 2020, "2020-03-20"},     {SolarTerm::septemberEquinox, 2020, "2020-09-22"},
    {SolarTerm::marchEquinox, 2021, "2021-03-20"},     {SolarTerm::septemberEquinox, 2021, "2021-09-23"},
    {SolarTerm::marchEquinox, 2022, "2022-03-21"},     {SolarTerm::septemberEquinox, 2022, "2022-09-23"},
    {SolarTerm::marchEquinox, 2023, "2023-03-21"},     {SolarTerm::septemberEquinox, 2023, "2023-09-23"},
    {SolarTerm::marchEquinox, 2024, "2024-03-20"},     {SolarTerm::septemberEquinox, 2024, "2024-09-22"},
    {SolarTerm::marchEquinox, 2025, "2025-03-20"},     {SolarTerm::septemberEquinox, 2025, "2025-09-23"},
    {SolarTerm::marchEquinox, 2026, "2026-03-20"},     {SolarTerm::septemberEquinox, 2026, "2026-09-23"},
    {SolarTerm::marchEquinox, 2027, "2027-03-21"},     {SolarTerm::septemberEquinox, 2027, "2027-09-23"},
};

// China's Qingming holiday (UTC+8), from the State Council's yearly holiday notices.
constexpr PublishedDay qingmingDays[] = {
    {SolarTerm::qingming, 2020, "2020-04-04"}, {SolarTerm::qingming, 2021, "2021-04-04"}, {SolarTerm::qingming, 2022, "2022-04-05"},
    {SolarTerm::qingming, 2023, "2023-04-05"}, {SolarTerm::qingming, 2024, "2024-04-04"}, {SolarTerm::qingming, 2025, "2025-04-04"},
    {SolarTerm::qingming, 2026, "2026-04-05"},
};

std::string dateText(TDate date) { return date.isValid() ? isoDateText(date) : "none"; }

TimeZone zone(const char* text)
{
    const Result<TimeZone, std::string> read = readTimeZone(text);
    EXPECT_TRUE(read.has_value()) << text << ": " << (read ? "" : read.error());
    return read.value_or(TimeZone{});
}

TEST(SolarTerms, JapanEquinoxDaysAsPublished)
{
    for (const PublishedDay& day : japanEquinoxDays) {
        EXPECT_EQ(dateText(solarTermDate(day.term, day.year, zone("+09:00"))), day.date) << day.year;
        EXPECT_EQ(dateText(solarTermDate(day.term, day.year, zone("Asia/Tokyo"))), day.date) << day.year;
    }
}

TEST(SolarTerms, QingmingAsPublished)
{
    for (const PublishedDay& day : qingmingDays)
        EXPECT_EQ(dateText(solarTermDate(day.term, day.year, zone("UTC+8"))), day.date) << day.year;
}

// Instants from the US Naval Observatory's list of equinoxes (UT, to the minute).
TEST(SolarTerms, InstantsWithinTwoMinutesOfTheNavalObservatory)
{
    struct Instant {
        SolarTerm term;
        int year;
        const char* date;
        int hour, minute;
    };
    constexpr Instant instants[] = {
        {SolarTerm::marchEquinox, 2000, "2000-03-20", 7, 35},      {SolarTerm::septemberEquinox, 2000, "2000-09-22", 17, 27},
        {SolarTerm::marchEquinox, 2024, "2024-03-20", 3, 6},       {SolarTerm::septemberEquinox, 2024, "2024-09-22", 12, 44},
        {SolarTerm::marchEquinox, 2026, "2026-03-20", 14, 46},     {SolarTerm::septemberEquinox, 2026, "2026-09-23", 0, 5},
    };
    for (const Instant& instant : instants) {
        const double ut = solarTermInstantUT(instant.term, instant.year);
        const TDate day = TDate::fromJulianDay(static_cast<std::uint32_t>(std::floor(ut + 0.5)));
        ASSERT_EQ(dateText(day), instant.date);
        const double minutes = (ut + 0.5 - std::floor(ut + 0.5)) * 24 * 60;
        EXPECT_NEAR(minutes, instant.hour * 60 + instant.minute, 2.0) << instant.date;
    }
}

// A zone with summer time gives the offset of the instant, not of the year's start.
TEST(SolarTerms, ZoneNameTakesSummerTime)
{
    const double ut = solarTermInstantUT(SolarTerm::septemberEquinox, 2026);   // 2026-09-23 00:05 UT
    EXPECT_EQ(offsetMinutesAt(zone("America/New_York"), ut), -4 * 60);
    EXPECT_EQ(offsetMinutesAt(zone("Asia/Tehran"), ut), 3 * 60 + 30);
    EXPECT_EQ(dateText(solarTermDate(SolarTerm::septemberEquinox, 2026, zone("America/New_York"))), "2026-09-22");
    EXPECT_EQ(dateText(solarTermDate(SolarTerm::septemberEquinox, 2026, zone("-05:00"))), "2026-09-22");
    EXPECT_EQ(dateText(solarTermDate(SolarTerm::septemberEquinox, 2026, zone("UTC"))), "2026-09-23");
}

TEST(SolarTerms, ZonesRefusedByName)
{
    for (const char* bad : {"Asia/Tokio", "+9:0", "+25:00", "UTC+8x", "+09:60", ""})
        EXPECT_FALSE(readTimeZone(bad).has_value()) << bad;
    EXPECT_EQ(zone("+0530").fixedMinutes, 5 * 60 + 30);
    EXPECT_EQ(zone("UTC-3").fixedMinutes, -3 * 60);
}

// Espenak and Meeus' values at the ends of their spans and today's measured ΔT.
TEST(SolarTerms, DeltaTFollowsThePolynomials)
{
    EXPECT_NEAR(deltaTSeconds(1000), 1574.2, 0.1);
    EXPECT_NEAR(deltaTSeconds(1900), -2.79, 0.1);
    EXPECT_NEAR(deltaTSeconds(2000), 63.86, 0.1);
    // The 2005..2050 polynomial was a forecast of 2006: IERS measured 69.2 s for 2024.
    EXPECT_NEAR(deltaTSeconds(2024), 69.2, 6.0);
    // The spans meet without a jump.
    for (double year : {1600.0, 1700.0, 1800.0, 1860.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(deltaTSeconds(year - 1e-6), deltaTSeconds(year), 2.0) << year;
}

TEST(SolarTerms, NoDateOutsideThePeriodicTermsRange)
{
    EXPECT_FALSE(solarTermDate(SolarTerm::marchEquinox, 999, TimeZone{}).isValid());
    EXPECT_FALSE(solarTermDate(SolarTerm::marchEquinox, 3001, TimeZone{}).isValid());
    EXPECT_TRUE(solarTermDate(SolarTerm::marchEquinox, 3000, TimeZone{}).isValid());
}

}
