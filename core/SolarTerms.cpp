#include "core/SolarTerms.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double j2000 = 2451545.0;
constexpr double daysPerCentury = 36525.0;
constexpr double secondsPerDay = 86400.0;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double polynomial(double x, std::initializer_list<double> coefficients)   // c0 + c1 x + c2 x² ...
{
    double sum = 0, power = 1;
    for (double c : coefficients) {
        sum += c * power;
        power *= x;
    }
    return sum;
}

// Meeus, table 27.C: A, B (degrees), C (degrees a century).
struct PeriodicTerm {
    double a, b, c;
};
constexpr PeriodicTerm equinoxTerms[] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},    {182, 27.85, 445267.112},
    {156, 73.14, 45036.886},  {136, 171.52, 22518.443}, {77, 222.54, 65928.934},  {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},   {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},    {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},   {16, 198.04, 62894.029},  {14, 199.76, 31436.921},  {12, 95.39, 14577.848},
    {12, 287.11, 31931.756},  {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

// Meeus (27.1): the mean equinox and its periodic correction, years 1000..3000.
double equinoxTT(bool march, int year)
{
    const double y = (year - 2000) / 1000.0;
    const double mean = march ? polynomial(y, {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057})
                              : polynomial(y, {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078});
    const double t = (mean - j2000) / daysPerCentury;
    const double w = radians(35999.373 * t - 2.47);
    const double deltaLambda = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const PeriodicTerm& term : equinoxTerms)
        s += term.a * std::cos(radians(term.b + term.c * t));
    return mean + 0.00001 * s / deltaLambda;
}

// Meeus, chapter 25 (lower accuracy): the sun's apparent longitude in degrees, 0..360.
double apparentLongitude(double julianDayTT)
{
    const double t = (julianDayTT - j2000) / daysPerCentury;
    const double meanLongitude = polynomial(t, {280.46646, 36000.76983, 0.0003032});
    const double meanAnomaly = radians(polynomial(t, {357.52911, 35999.05029, -0.0001537}));
    const double centre = polynomial(t, {1.914602, -0.004817, -0.000014}) * std::sin(meanAnomaly)
                          + (0.019993 - 0.000101 * t) * std::sin(2 * meanAnomaly) + 0.000289 * std::sin(3 * meanAnomaly);
    const double node = radians(125.04 - 1934.136 * t);
    const double longitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node);
    return longitude - 360.0 * std::floor(longitude / 360.0);
}

// Meeus (27, "a more accurate method"): step by 58 sin(target - λ) days until still.
double longitudeInstantTT(double targetDegrees, double guess)
{
    double jde = guess;
    for (int i = 0; i < 20; ++i) {
        const double step = 58.0 * std::sin(radians(targetDegrees - apparentLongitude(jde)));
        jde += step;
        if (std::abs(step) < 1e-6)
            break;
    }
    return jde;
}

constexpr double qingmingLongitude = 15.0;
constexpr double daysFromMarchEquinoxToQingming = 15.6;

}

double deltaTSeconds(double y)
{
    // Below 1600 one polynomial reaches back to 500, further than the periodic terms hold.
    if (y < 1600)
        return polynomial((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
    if (y < 1800)
        return polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
    if (y < 1860)
        return polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875});
    if (y < 1900)
        return polynomial(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    if (y < 1920)
        return polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    if (y < 1986)
        return polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    if (y < 2005)
        return polynomial(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    const double u = (y - 1820) / 100;
    if (y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double solarTermInstantTT(SolarTerm term, int year)
{
    switch (term) {
    case SolarTerm::marchEquinox:
        return equinoxTT(true, year);
    case SolarTerm::septemberEquinox:
        return equinoxTT(false, year);
    case SolarTerm::qingming:
        break;
    }
    return longitudeInstantTT(qingmingLongitude, equinoxTT(true, year) + daysFromMarchEquinoxToQingming);
}

double solarTermInstantUT(SolarTerm term, int year)
{
    // ΔT for the middle of the instant's month is precise enough: it moves seconds a year.
    const double yearFraction = term == SolarTerm::septemberEquinox ? 0.72 : term == SolarTerm::qingming ? 0.26 : 0.22;
    return solarTermInstantTT(term, year) - deltaTSeconds(year + yearFraction) / secondsPerDay;
}

TDate solarTermDate(SolarTerm term, int year, const TimeZone& zone)
{
    if (year < solarTermFirstYear || year > solarTermLastYear)
        return TDate(0, 0, 0);
    const double ut = solarTermInstantUT(term, year);
    const double local = ut + offsetMinutesAt(zone, ut) / (24.0 * 60.0);
    // A Julian day begins at noon: the civil day's number is that of noon after local midnight.
    return TDate::fromJulianDay(static_cast<std::uint32_t>(std::floor(local + 0.5)));
}
