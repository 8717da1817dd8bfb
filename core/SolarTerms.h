#pragma once
// The March and September equinoxes and the solar term Qingming: the
// instants at which the sun's apparent longitude is 0°, 180° and 15°, and
// the date of that instant in a time zone.
//
//   solarTermDate(SolarTerm::marchEquinox, 2026, UTC+9)     == 2026-03-20   (14:46 UT)
//   solarTermDate(SolarTerm::septemberEquinox, 2026, UTC+9) == 2026-09-23   (00:05 UT)
//   solarTermDate(SolarTerm::qingming, 2026, UTC+8)         == 2026-04-05
//
// The equinoxes come from Meeus, Astronomical Algorithms (2nd ed.),
// chapter 27: the mean instant and its 24 periodic terms, which hold for
// years 1000 to 3000 to within about a minute. Qingming, for which that
// chapter has no table, is found from the sun's apparent longitude of
// chapter 25 (its lower accuracy, about 0.01°, some 15 minutes of time),
// corrected as chapter 27 advises until it stays put. Both give dynamical
// time (TT); UT is TT - ΔT, ΔT from Espenak and Meeus' polynomials (NASA's
// Five Millennium Canon of Solar Eclipses, 2006). Their uncertainty is the
// larger part of the error far from today: about 3 minutes at 1000, under
// a minute 1600..1800, seconds 1800..2025, a minute by 2100 and some hours
// by 3000 (the README's table). A date is sure when the instant lies
// further than that from the zone's midnight.

#include "core/TimeZone.h"
#include "date/TDate.h"

#include <cstdint>

enum class SolarTerm : std::uint8_t { marchEquinox, qingming, septemberEquinox };

inline constexpr int solarTermFirstYear = 1000, solarTermLastYear = 3000;

// The instant as a Julian day in dynamical time, and in universal time.
double solarTermInstantTT(SolarTerm term, int year);
double solarTermInstantUT(SolarTerm term, int year);

// ΔT = TT - UT in seconds, Espenak and Meeus' polynomial for the year.
double deltaTSeconds(double year);

// The date of the instant in the zone; the invalid date outside 1000..3000.
TDate solarTermDate(SolarTerm term, int year, const TimeZone& zone);
