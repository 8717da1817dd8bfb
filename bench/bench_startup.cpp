// Start-up: from the start of a process to its first mapped window and to
// the last time the whole window was painted, the processor time its threads
// took by then, and its resident memory at those moments; Tarvin beside the
// floor program (floor_window.cpp), started in turn, measured in the same run.
//
//   bench_startup [runs]     (default 15; needs an X server: run it under xvfb-run -a)
//
// The window is seen from outside, as the X server maps and paints it: this
// program watches the root window's children and, through the DAMAGE
// extension, every pixel drawn into them, so neither program is changed for
// it. A window is wholly painted once drawing since its map (or since it was
// last wholly painted) has covered every pixel of it; the last such moment,
// with a second of no other whole painting after it, is the time to the last
// full paint.
// Tarvin is started as a user starts it, by the command `tarvin`, which hands
// its process to the window's program beside it; both run from copies in a
// temporary folder, where the settings file goes.
#include <xcb/damage.h>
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

// The processor time of the process so far, in milliseconds: all its
// threads, those that have ended among them (the process's CPU clock; a
// sum over /proc/PID/task would miss a thread that has ended).
double cpuMs(pid_t pid)
{
    clockid_t clock{};
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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
    double ms = -1;                // to the first map
    double paintedMs = -1;         // to the last full paint
    double cpuMs = -1, paintedCpuMs = -1;
    long residentKb = -1, paintedResidentKb = -1;
    int width = 0, height = 0;
};

// Which pixels of a window have been drawn.
class Coverage {
public:
    void reset(int width, int height)
    {
        width_ = width;
        height_ = height;
        drawn_.assign(std::size_t(width) * height, false);
        left_ = std::size_t(width) * height;
    }
    // True once every pixel is drawn.
    bool add(int x, int y, int w, int h)
    {
        for (int row = std::max(0, y); row < std::min(height_, y + h); ++row)
            for (int column = std::max(0, x); column < std::min(width_, x + w); ++column) {
                const std::size_t i = std::size_t(row) * width_ + column;
                if (!drawn_[i]) {
                    drawn_[i] = true;
                    --left_;
                }
            }
        return width_ > 0 && left_ == 0;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<bool> drawn_;
    std::size_t left_ = 0;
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
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "bench_startup: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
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
            Coverage coverage;
            coverage.reset(run.width, run.height);
            // Until a second passes with no full paint after the last one.
            double last = -1;
            for (double until = nowMs() + 5000; nowMs() < until;) {
                xcb_generic_event_t* event = waitForEvent(last < 0 ? until : std::min(until, last + 1000));
                if (!event) {
                    if (last >= 0)
                        break;
                    continue;
                }
                if ((event->response_type & 0x7f) == damageEvent_) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (damage->drawable == window
                        && coverage.add(damage->area.x, damage->area.y, damage->area.width, damage->area.height)) {
                        last = nowMs();
                        run.paintedMs = last - start;
                        run.paintedResidentKb = statusKb(pid, "VmRSS:");
                        run.paintedCpuMs = cpuMs(pid);
                        coverage.reset(run.width, run.height);
                    }
                }
                std::free(event);
            }
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        return run;
    }

private:
    // The next event, or null at the deadline.
    xcb_generic_event_t* waitForEvent(double deadline)
    {
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return event;
            const double left = deadline - nowMs();
            if (left <= 0 || xcb_connection_has_error(connection_))
                return nullptr;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, int(left) + 1);
        }
    }

    // Every window made on the root is watched for drawing from the start,
    // so that no paint between its map and this program's notice is missed.
    xcb_window_t waitForMap(double deadline)
    {
        while (xcb_generic_event_t* event = waitForEvent(deadline)) {
            const int type = event->response_type & 0x7f;
            xcb_window_t mapped = XCB_NONE;
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            }
            std::free(event);
            if (mapped != XCB_NONE)
                return mapped;
        }
        return XCB_NONE;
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
    int damageEvent_ = -1;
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
    struct Figures {
        std::vector<double> mapped, painted, cpu, paintedCpu, kb, paintedKb;
        void add(const Run& r)
        {
            mapped.push_back(r.ms);
            painted.push_back(r.paintedMs);
            cpu.push_back(r.cpuMs);
            paintedCpu.push_back(r.paintedCpuMs);
            kb.push_back(double(r.residentKb));
            paintedKb.push_back(double(r.paintedResidentKb));
        }
    } tarvinRuns, floorRuns;
    std::vector<double> mappedRatios, paintedRatios, memoryRatios;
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
        if (a.paintedMs < 0 || b.paintedMs < 0) {
            std::fprintf(stderr, "bench_startup: run %d showed no painted window\n", i);
            continue;
        }
        tarvinRuns.add(a);
        floorRuns.add(b);
        mappedRatios.push_back(a.ms / b.ms);
        paintedRatios.push_back(a.paintedMs / b.paintedMs);
        memoryRatios.push_back(double(a.paintedResidentKb) / double(b.paintedResidentKb));
        lastTarvin = a;
        lastFloor = b;
    }
    fs::remove_all(folder);
    if (tarvinRuns.mapped.empty())
        return 1;
    const Figures& t = tarvinRuns;
    const Figures& f = floorRuns;
    std::printf("%zu runs of each, in turn (medians)\n", t.mapped.size());
    std::printf("                 mapped      painted     processor time   resident memory     window\n");
    std::printf("                                         (by the paint)   (map / paint)\n");
    std::printf("floor program    %6.1f ms   %6.1f ms   %6.1f ms        %6.0f / %6.0f KB   %dx%d\n", median(f.mapped),
                median(f.painted), median(f.paintedCpu), median(f.kb), median(f.paintedKb), lastFloor.width,
                lastFloor.height);
    std::printf("Tarvin           %6.1f ms   %6.1f ms   %6.1f ms        %6.0f / %6.0f KB   %dx%d\n", median(t.mapped),
                median(t.painted), median(t.paintedCpu), median(t.kb), median(t.paintedKb), lastTarvin.width,
                lastTarvin.height);
    std::printf("ratio            %6.2f      %6.2f      %6.2f           %6.2f / %6.2f\n",
                median(t.mapped) / median(f.mapped), median(t.painted) / median(f.painted),
                median(t.paintedCpu) / median(f.paintedCpu), median(t.kb) / median(f.kb),
                median(t.paintedKb) / median(f.paintedKb));
    std::printf("ratio of each pair of runs (median): mapped %.2f, painted %.2f, memory at the paint %.2f\n",
                median(mappedRatios), median(paintedRatios), median(memoryRatios));
    return 0;
}
