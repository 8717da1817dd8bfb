// Start-up: from the start of a process to its first mapped window and to
// the last time the whole window was painted, the processor time its threads
// took by then, and its resident memory at those moments; Tarvin beside the
// floor program (floor_window.cpp), started in turn, measured in the same run.
//
//   bench_startup [runs [OTHER-BUILD-BIN]]   (runs: 15 unless given; needs an X server:
//                                             run it under xvfb-run -a)
//
// With OTHER-BUILD-BIN (another build's folder of programs, its build/bin),
// that build's Tarvin is measured too, in the same rounds.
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

namespace {
// A copy of a build's `tarvin` and `tarvin-window` in a folder of its own,
// where its settings file goes.
std::string copyOfTarvin(const std::filesystem::path& program, const std::filesystem::path& windowProgram,
                         std::vector<std::filesystem::path>& folders)
{
    namespace fs = std::filesystem;
    char folderName[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folderName)) {
        std::fprintf(stderr, "bench_startup: cannot make a temporary folder\n");
        std::exit(2);
    }
    const fs::path folder = folderName;
    folders.push_back(folder);
    fs::copy_file(program, folder / "tarvin");
    fs::copy_file(windowProgram, folder / "tarvin-window");
    return (folder / "tarvin").string();
}

struct Figures {
    std::vector<double> mapped, painted, cpu, paintedCpu, kb, paintedKb;
    // Each run's against the floor's of the same round.
    std::vector<double> mappedRatios, paintedRatios, memoryRatios;
    Run last;
    void add(const Run& r, const Run& floor)
    {
        mapped.push_back(r.ms);
        painted.push_back(r.paintedMs);
        cpu.push_back(r.cpuMs);
        paintedCpu.push_back(r.paintedCpuMs);
        kb.push_back(double(r.residentKb));
        paintedKb.push_back(double(r.paintedResidentKb));
        mappedRatios.push_back(r.ms / floor.ms);
        paintedRatios.push_back(r.paintedMs / floor.paintedMs);
        memoryRatios.push_back(double(r.paintedResidentKb) / double(floor.paintedResidentKb));
        last = r;
    }
};

void printRow(const char* name, const Figures& f)
{
    std::printf("%-16s %6.1f ms   %6.1f ms   %6.1f ms        %6.0f / %6.0f KB   %dx%d\n", name, median(f.mapped),
                median(f.painted), median(f.paintedCpu), median(f.kb), median(f.paintedKb), f.last.width,
                f.last.height);
}

void printRatios(const char* name, const Figures& t, const Figures& f)
{
    std::printf("%-16s %6.2f      %6.2f      %6.2f           %6.2f / %6.2f\n", name,
                median(t.mapped) / median(f.mapped), median(t.painted) / median(f.painted),
                median(t.paintedCpu) / median(f.paintedCpu), median(t.kb) / median(f.kb),
                median(t.paintedKb) / median(f.paintedKb));
}
}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // Both programs on X11, as a desktop without Wayland starts them.
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    // This build's Tarvin, the floor, and another build's when its folder of
    // programs (its build/bin) is named, all in the same rounds.
    std::vector<std::string> programs = {copyOfTarvin(TARVIN_PROGRAM, TARVIN_WINDOW_PROGRAM, folders), FLOOR_PROGRAM};
    if (argc > 2)
        programs.push_back(copyOfTarvin(fs::path(argv[2]) / "tarvin", fs::path(argv[2]) / "tarvin-window", folders));

    Display display;
    // One run of each not counted: it fills the file cache and writes Tarvin's settings file.
    for (const std::string& program : programs)
        display.measure(program);
    std::vector<Figures> figures(programs.size());
    for (int i = 0; i < runs; ++i) {
        // In turn, each going first in its share of the rounds.
        std::vector<Run> round(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (i + k) % programs.size();
            round[which] = display.measure(programs[which]);
        }
        if (std::any_of(round.begin(), round.end(), [](const Run& r) { return r.paintedMs < 0; })) {
            std::fprintf(stderr, "bench_startup: run %d showed no painted window\n", i);
            continue;
        }
        for (std::size_t k = 0; k < programs.size(); ++k)
            figures[k].add(round[k], round[1]);
    }
    for (const fs::path& folder : folders)
        fs::remove_all(folder);
    if (figures[0].mapped.empty())
        return 1;
    const Figures& t = figures[0];
    const Figures& f = figures[1];
    std::printf("%zu runs of each, in turn (medians)\n", t.mapped.size());
    std::printf("                 mapped      painted     processor time   resident memory     window\n");
    std::printf("                                         (by the paint)   (map / paint)\n");
    printRow("floor program", f);
    printRow("Tarvin", t);
    if (figures.size() > 2)
        printRow("other build", figures[2]);
    printRatios("ratio", t, f);
    if (figures.size() > 2)
        printRatios("other's ratio", figures[2], f);
    std::printf("ratio of each pair of runs (median): mapped %.2f, painted %.2f, memory at the paint %.2f\n",
                median(t.mappedRatios), median(t.paintedRatios), median(t.memoryRatios));
    if (figures.size() > 2)
        std::printf("the other build's, the same way: mapped %.2f, painted %.2f, memory at the paint %.2f\n",
                    median(figures[2].mappedRatios), median(figures[2].paintedRatios),
                    median(figures[2].memoryRatios));
    return 0;
}
