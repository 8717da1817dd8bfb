// The date value's two conversions beside the standard library's own, over
// the same random days of the program's whole range for both sides.
//
// Built with the Release build's optimisation (-O3) whatever the build type:
// see bench/CMakeLists.txt.
#include "date/TDate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

namespace {
using namespace std::chrono;

// 1 January 1970 (sys_days 0) as a Julian Day Number.
constexpr std::int32_t julianDayOfUnixEpoch = 2440588;
constexpr std::size_t sampleSize = 1'000'000;

struct Civil {
    std::uint16_t day, month, year;
};

struct Sample {
    std::vector<Civil> civil;
    std::vector<std::uint32_t> julianDays;
};

// Days drawn uniformly from earliestDate .. latestDate with a fixed seed;
// each side gets them in its own type, converted before timing starts.
const Sample& sample()
{
    static const Sample drawn = [] {
        Sample s;
        std::mt19937 random(20261222);
        std::uniform_int_distribution<std::uint32_t> pick(earliestDate.julianDay(), latestDate.julianDay());
        for (std::size_t i = 0; i < sampleSize; ++i) {
            const std::uint32_t n = pick(random);
            const year_month_day ymd{sys_days{days{std::int32_t(n) - julianDayOfUnixEpoch}}};
            s.julianDays.push_back(n);
            s.civil.push_back({std::uint16_t(unsigned(ymd.day())), std::uint16_t(unsigned(ymd.month())),
                               std::uint16_t(int(ymd.year()))});
        }
        return s;
    }();
    return drawn;
}

void civilToDayNumber_TDate(benchmark::State& state)
{
    const auto& days = sample().civil;
    for (auto _ : state)
        for (const Civil& c : days)
            benchmark::DoNotOptimize(TDate(c.day, c.month, c.year).julianDay());
    state.SetItemsProcessed(state.iterations() * days.size());
}

void civilToDayNumber_chrono(benchmark::State& state)
{
    const auto& days = sample().civil;
    for (auto _ : state)
        for (const Civil& c : days) {
            const year_month_day ymd{year{c.year}, month{c.month}, day{c.day}};
            // chrono checks validity only on request; TDate always does.
            benchmark::DoNotOptimize(ymd.ok() ? sys_days{ymd}.time_since_epoch().count() : 0);
        }
    state.SetItemsProcessed(state.iterations() * days.size());
}

void dayNumberToCivil_TDate(benchmark::State& state)
{
    const auto& numbers = sample().julianDays;
    for (auto _ : state)
        for (std::uint32_t n : numbers) {
            const CivilDate c = TDate::fromJulianDay(n).civil();
            benchmark::DoNotOptimize(c.day + c.month + c.year);
        }
    state.SetItemsProcessed(state.iterations() * numbers.size());
}

void dayNumberToCivil_chrono(benchmark::State& state)
{
    std::vector<sys_days> numbers;
    for (std::uint32_t n : sample().julianDays)
        numbers.push_back(sys_days{days{std::int32_t(n) - julianDayOfUnixEpoch}});
    for (auto _ : state)
        for (sys_days n : numbers) {
            const year_month_day ymd{n};
            benchmark::DoNotOptimize(unsigned(ymd.day()) + unsigned(ymd.month()) + int(ymd.year()));
        }
    state.SetItemsProcessed(state.iterations() * numbers.size());
}
}

BENCHMARK(civilToDayNumber_TDate);
BENCHMARK(civilToDayNumber_chrono);
BENCHMARK(dayNumberToCivil_TDate);
BENCHMARK(dayNumberToCivil_chrono);
BENCHMARK_MAIN();
