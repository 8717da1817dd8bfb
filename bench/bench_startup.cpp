// Start-up: from the start of a process to its first mapped window, the
// processor time its threads took by then, and its resident memory at that
// moment; Tarvin beside the floor program
// (floor_window.cpp), started in turn, measured in the same run.
//
//   bench_startup [runs]     (default 15; needs an X server: run it under xvfb-run -a)
//
// The window is seen from outside, as the X server maps it: this program
// watches the root window's children, so neither program is changed for it.
// Tarvin is started as a user starts it, by the command `tarvin`, which hands
// its process to the window's program beside it; both run from copies in a
// temporary folder, where the settings file goes.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long statusKb(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::size_t length = std::strlen(field);
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length));
    return -1;
}

// The processor time of all the process's threads so far, in milliseconds.
double cpuMs(pid_t pid)
{
    namespace fs = std::filesystem;
    double ns = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Run {
    double ms = -1;
    double cpuMs = -1;
    long residentKb = -1;
    int width = 0, height = 0;
};

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "bench_startup: no X server (run it under xvfb-run -a)\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Starts the program and waits for the first window it maps.
    Run measure(const std::string& program)
    {
        drain();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        Run run;
        pid_t pid = 0;
        const double start = nowMs();
        if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ) != 0) {
            std::fprintf(stderr, "bench_startup: cannot start %s\n", program.c_str());
            std::exit(2);
        }
        posix_spawn_file_actions_destroy(&files);
        if (const xcb_window_t window = waitForMap(start + 10000); window != XCB_NONE) {
            run.ms = nowMs() - start;
            run.residentKb = statusKb(pid, "VmRSS:");
            run.cpuMs = cpuMs(pid);
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
            if (geometry) {
                run.width = geometry->width;
                run.height = geometry->height;
                std::free(geometry);
            }
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        return run;
    }

private:
    xcb_window_t waitForMap(double deadline)
    {
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (mapped)
                    return window;
            }
            const double left = deadline - nowMs();
            if (left <= 0 || xcb_connection_has_error(connection_))
                return XCB_NONE;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, int(left) + 1);
        }
    }

    void drain()
    {
        xcb_aux_sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    void xcb_aux_sync()
    {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // Both programs on X11, as a desktop without Wayland starts them.
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    namespace fs = std::filesystem;
    char folderName[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folderName))
        return 2;
    const fs::path folder = folderName;
    const std::string tarvin = (folder / "tarvin").string();
    fs::copy_file(TARVIN_PROGRAM, tarvin);
    fs::copy_file(TARVIN_WINDOW_PROGRAM, folder / fs::path(TARVIN_WINDOW_PROGRAM).filename());
    const std::string floor = FLOOR_PROGRAM;

    Display display;
    // One run of each not counted: it fills the file cache and writes Tarvin's settings file.
    display.measure(tarvin);
    display.measure(floor);
    std::vector<double> tarvinMs, floorMs, tarvinCpu, floorCpu, tarvinKb, floorKb, timeRatios, memoryRatios;
    Run lastTarvin, lastFloor;
    for (int i = 0; i < runs; ++i) {
        // In turn, each going first every other round.
        Run a, b;
        if (i % 2 == 0) {
            a = display.measure(tarvin);
            b = display.measure(floor);
        } else {
            b = display.measure(floor);
            a = display.measure(tarvin);
        }
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "bench_startup: run %d showed no window\n", i);
            continue;
        }
        tarvinMs.push_back(a.ms);
        floorMs.push_back(b.ms);
        tarvinCpu.push_back(a.cpuMs);
        floorCpu.push_back(b.cpuMs);
        tarvinKb.push_back(double(a.residentKb));
        floorKb.push_back(double(b.residentKb));
        timeRatios.push_back(a.ms / b.ms);
        memoryRatios.push_back(double(a.residentKb) / double(b.residentKb));
        lastTarvin = a;
        lastFloor = b;
    }
    fs::remove_all(folder);
    if (tarvinMs.empty())
        return 1;
    std::printf("%zu runs of each, in turn (medians)\n", tarvinMs.size());
    std::printf("                 to first mapped window   processor time by then   resident at that moment   window\n");
    std::printf("floor program    %8.1f ms              %8.1f ms              %8.0f KB               %dx%d\n",
                median(floorMs), median(floorCpu), median(floorKb), lastFloor.width, lastFloor.height);
    std::printf("Tarvin           %8.1f ms              %8.1f ms              %8.0f KB               %dx%d\n",
                median(tarvinMs), median(tarvinCpu), median(tarvinKb), lastTarvin.width, lastTarvin.height);
    std::printf("ratio            %8.2f                 %8.2f                 %8.2f\n", median(tarvinMs) / median(floorMs),
                median(tarvinCpu) / median(floorCpu), median(tarvinKb) / median(floorKb));
    std::printf("ratio of each pair of runs (median): time %.2f, memory %.2f\n", median(timeRatios),
                median(memoryRatios));
    return 0;
}
