// The date value's two conversions beside the standard library's own.
#include "date/TDate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {
using namespace std::chrono;

struct Civil { unsigned d, m; int y; };

// A spread of days across the program's range, the same for every benchmark.
const std::vector<Civil>& sampleDays()
{
    static const std::vector<Civil> days = [] {
        std::vector<Civil> v;
        for (sys_days d = sys_days{year{1752} / September / 14}; d <= sys_days{year{3999} / December / 31};
             d += std::chrono::days{97}) {
            const year_month_day ymd{d};
            v.push_back({unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year())});
        }
        return v;
    }();
    return days;
}

void civilToDayNumber_TDate(benchmark::State& state)
{
    const auto& days = sampleDays();
    for (auto _ : state)
        for (const Civil& c : days)
            benchmark::DoNotOptimize(TDate(c.d, c.m, c.y).julianDay());
    state.SetItemsProcessed(state.iterations() * days.size());
}

void civilToDayNumber_chrono(benchmark::State& state)
{
    const auto& days = sampleDays();
    for (auto _ : state)
        for (const Civil& c : days) {
            const year_month_day ymd{year{c.y}, month{c.m}, day{c.d}};
            // chrono checks validity only on request; TDate always does.
            benchmark::DoNotOptimize(ymd.ok() ? sys_days{ymd}.time_since_epoch().count() : 0);
        }
    state.SetItemsProcessed(state.iterations() * days.size());
}

void dayNumberToCivil_TDate(benchmark::State& state)
{
    std::vector<std::uint32_t> numbers;
    for (const Civil& c : sampleDays())
        numbers.push_back(TDate(c.d, c.m, c.y).julianDay());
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
    for (const Civil& c : sampleDays())
        numbers.push_back(sys_days{year{c.y} / month{c.m} / day{c.d}});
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
