// One navigation step (">>" handler, the pane's rebuild and the repaint of
// its grid), one click on a day, and one calculation, each timed 1000 times
// on the real dialog; then the resident memory over 100 000 navigation steps.
//
//   bench_steps [runs]      (QT_QPA_PLATFORM defaults to offscreen)
#include "date/TodaySource.h"
#include "dialog/PenvoryDlg.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using C = PenvoryControl;

namespace {
using Clock = std::chrono::steady_clock;

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

struct Figures {
    double median, worst;
};

template <class Step>
Figures time(int count, Step step)
{
    std::vector<double> micro;
    micro.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        step(i);
        micro.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micro.begin(), micro.end());
    return {micro[micro.size() / 2], micro.back()};
}

void repaintGrid(PenvoryDlg& dialog, int pane)
{
    const TRect r = dialog.gridRectOf(pane);
    dialog.widget()->repaint(QRect(r.left, r.top, r.width(), r.height()));
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    // Fewer for a profile of the steps themselves.
    const int memorySteps = argc > 2 ? std::atoi(argv[2]) : 100000;
    setFixedToday(CivilDate{21, 12, 1999});
    int boxes = 0;
    setMessageBoxHandler([&](const MessageBoxRequest&) { ++boxes; });

    PenvoryDlg dialog(nullptr);
    dialog.create();
    dialog.widget()->show();
    QCoreApplication::processEvents();

    // ">>" on the right pane, forward through the years and back.
    const Figures navigation = time(runs, [&](int i) {
        dialog.routeCommand((i / 500) % 2 ? C::RightPrevMonth : C::RightNextMonth);
        repaintGrid(dialog, 1);
    });

    const Figures handlerOnly = time(runs, [&](int i) { dialog.routeCommand((i / 500) % 2 ? C::RightPrevMonth : C::RightNextMonth); });
    const Figures repaintOnly = time(runs, [&](int) { repaintGrid(dialog, 1); });

    const TRect grid = dialog.gridRectOf(0);
    const Figures click = time(runs, [&](int i) {
        const QPoint at(grid.left + 7 + 15 * (i % 7), grid.top + 22 + 15 * (i % 3));
        QMouseEvent press(QEvent::MouseButtonPress, at, dialog.widget()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dialog.widget(), &press);
        repaintGrid(dialog, 0);
    });

    qobject_cast<QRadioButton*>(dialog.controlWidget(C::StartWithLeft))->setChecked(true);
    qobject_cast<QRadioButton*>(dialog.controlWidget(C::Plus))->setChecked(true);
    qobject_cast<QLineEdit*>(dialog.controlWidget(C::DayCount))->setText(QStringLiteral("1000"));
    const Figures calculation = time(runs, [&](int) {
        dialog.routeCommand(C::Calculate);
        repaintGrid(dialog, 1);
    });

    const long before = residentKb();
    for (int i = 0; i < memorySteps; ++i) {
        dialog.routeCommand((i / 1000) % 2 ? C::RightPrevMonth : C::RightNextMonth);
        if (i % 100 == 0) {
            repaintGrid(dialog, 1);
            QCoreApplication::processEvents();
        }
    }
    const long after = residentKb();

    std::printf("step            median_us  worst_us  (of %d)\n", runs);
    std::printf("navigation      %9.1f %9.1f\n", navigation.median, navigation.worst);
    std::printf("  handler only  %9.1f %9.1f\n", handlerOnly.median, handlerOnly.worst);
    std::printf("  repaint only  %9.1f %9.1f\n", repaintOnly.median, repaintOnly.worst);
    std::printf("click           %9.1f %9.1f\n", click.median, click.worst);
    std::printf("calculation     %9.1f %9.1f\n", calculation.median, calculation.worst);
    std::printf("resident memory before/after %d navigation steps: %ld KB / %ld KB\n", memorySteps, before, after);
    setMessageBoxHandler({});
    return 0;
}
