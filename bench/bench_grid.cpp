// Building one month grid, and painting it, as the dialog does on every
// navigation step.
#include "calendar/MonthGrid.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
void buildGrid(benchmark::State& state)
{
    const MonthGrid keepDrawingSet(MonthGrid::area({0, 0}), 0, 31, -1, -1, -1);
    int i = 0;
    for (auto _ : state) {
        MonthGrid grid(MonthGrid::area({10, 55}), i % 7, 28 + i % 4, 21, -1, 5);
        benchmark::DoNotOptimize(grid.cells().data());
        ++i;
    }
}

void paintGrid(benchmark::State& state)
{
    QImage image(340, 300, QImage::Format_ARGB32_Premultiplied);
    const MonthGrid grid(MonthGrid::area({10, 55}), 3, 31, 21, -1, 5);
    for (auto _ : state) {
        QPainter painter(&image);
        TDC dc(painter);
        grid.paintCells(dc);
    }
}
}

BENCHMARK(buildGrid);
BENCHMARK(paintGrid)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
