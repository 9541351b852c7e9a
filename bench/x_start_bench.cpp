// What a whole program costs to start and to keep open on a real X server,
// beside an empty Qt window of the same size in the same run.
//
// Each program is started in the content folder, RUNS times, alternating
// with the empty window and the one-caption window of its size. A run
// lasts from the fork to the moment the X server maps the program's window
// (the window whose _NET_WM_PID is the child's), with a reparenting window
// manager or without one; it gives that wall time, the processor time the
// process had used by then, and its peak resident memory
// (VmHWM) once the window has painted itself and settled, with what is
// resident then: private memory (heap, stacks, images), pages of files
// (code of the libraries, fonts) and memory shared with the X server (the
// window's backing store). Medians are printed with their ratios: a window
// with one caption, the floor of any window that shows text, beside the
// empty window of its size, and each program beside the one-caption window
// of its own size. A window of one of each of Qt's controls that the
// editors are made of (and the caption) shows, beside the one-caption
// window, what those controls cost a window by themselves.
//
// For each --idle-program, the share of one processor that the window
// takes while nobody uses it is measured over SECONDS, beside the empty
// window of its size with a 40 ms and a 100 ms timer that do nothing; when
// the program is given as PATH@X,Y and xdotool is at hand, it is measured
// again after a click at X,Y (window coordinates). The X server's share is
// given too when its process id is known.
//
// Usage: x_start_bench --empty PATH [--runs N] [--folder DIR]
//            [--idle-program PATH[@X,Y]]... [--idle SECONDS]
//            [--xserver-pid PID] PROGRAM...
// The X server is the one of DISPLAY.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void sleep_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Processor time of a process, every thread included, those ended too.
double cpu_seconds(pid_t pid) {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0) return 0;
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// Peak and present resident memory of a process, in KiB, from its status.
struct Resident {
    long peak = 0;     // VmHWM
    long anon = 0;     // RssAnon: heap, stacks, images
    long files = 0;    // RssFile: code and fonts mapped from files
    long shared = 0;   // RssShmem: the backing store shared with the X server
};

Resident resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Resident resident;
    const std::pair<const char*, long Resident::*> fields[] = {
        {"VmHWM:", &Resident::peak}, {"RssAnon:", &Resident::anon},
        {"RssFile:", &Resident::files}, {"RssShmem:", &Resident::shared}};
    std::string line;
    while (std::getline(status, line)) {
        for (const auto& [name, field] : fields) {
            const std::size_t length = std::char_traits<char>::length(name);
            if (line.compare(0, length, name) == 0) resident.*field = std::atol(line.c_str() + length);
        }
    }
    return resident;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string base_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The X server's side: maps of the programs' windows, and their owners.
//
// Without a window manager a program's window is a child of the root, and
// the root's substructure events report its map. A reparenting window
// manager takes the map request and puts the window into a frame of its
// own before mapping it: the root then sees the frame mapped, and the
// window's map is reported to the frame. So every window created on the
// root is also watched for its own map, wherever it is put later.
class XServer {
public:
    XServer() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            std::fprintf(stderr, "cannot open the X display \"%s\"\n", std::getenv("DISPLAY"));
            std::exit(1);
        }
        // A window can be gone before it is asked about: that is no error here.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
    ~XServer() { XCloseDisplay(display_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Forgets the events that came before.
    void drain() {
        XSync(display_, False);
        XEvent event;
        while (XPending(display_)) XNextEvent(display_, &event);
    }

    // Waits for the first map of a top-level window owned by the process,
    // framed by a window manager or not.
    std::optional<Window> wait_for_map(pid_t pid, double timeout_seconds) {
        const auto start = Clock::now();
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                    const Window created = event.xcreatewindow.window;
                    XSelectInput(display_, created, StructureNotifyMask);
                    // Mapped before it was watched: its map event went by.
                    if (is_mapped(created) && owner(created) == pid) return created;
                }
                if (event.type == MapNotify && owner(event.xmap.window) == pid) return event.xmap.window;
            }
            const double left = timeout_seconds - seconds_since(start);
            if (left <= 0) return std::nullopt;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left * 1000) + 1);
        }
    }

    std::pair<int, int> size_of(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        return {attributes.width, attributes.height};
    }

private:
    bool is_mapped(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state != IsUnmapped;
    }

    pid_t owner(Window window) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(display_, window, pid_atom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data && format == 32 && items == 1) {
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        }
        if (data) XFree(data);
        return pid;
    }

    ::Display* display_;
    Atom pid_atom_;
};

// A program started on the display, ended when this goes.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::string& folder) {
        pid_ = ::fork();
        if (pid_ == 0) {
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::unsetenv("QT_QPA_PLATFORM");
            std::vector<char*> argv;
            for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Child() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

struct Start {
    double mapped_seconds = 0;
    double cpu_seconds = 0;
    Resident resident;
    std::pair<int, int> size;
};

// Long enough for the first paint and what follows it.
constexpr double kSettleSeconds = 0.5;
constexpr double kMapTimeoutSeconds = 30;

std::optional<Start> start_once(XServer& display, const std::vector<std::string>& command,
                                const std::string& folder) {
    display.drain();
    const auto start = Clock::now();
    Child child(command, folder);
    const auto window = display.wait_for_map(child.pid(), kMapTimeoutSeconds);
    if (!window) return std::nullopt;
    Start result;
    result.mapped_seconds = seconds_since(start);
    result.cpu_seconds = cpu_seconds(child.pid());
    sleep_for(kSettleSeconds);
    result.resident = resident_kib(child.pid());
    result.size = display.size_of(*window);
    return result;
}

struct Starts {
    std::vector<double> mapped, cpu, peak, anon, files, shared;
    void add(const Start& s) {
        const auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
        mapped.push_back(s.mapped_seconds * 1e3);
        cpu.push_back(s.cpu_seconds * 1e3);
        peak.push_back(mib(s.resident.peak));
        anon.push_back(mib(s.resident.anon));
        files.push_back(mib(s.resident.files));
        shared.push_back(mib(s.resident.shared));
    }
};

std::string size_text(std::pair<int, int> size) {
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

void print_row(const std::string& name, const std::string& size, const Starts& s, const Starts* floor) {
    const auto cell = [&](const std::vector<double>& values, const std::vector<double>* floor_values,
                          const char* unit) {
        char text[64];
        const double value = median(values);
        if (floor_values) {
            std::snprintf(text, sizeof text, "%7.1f %s %5.2fx", value, unit, value / median(*floor_values));
        } else {
            std::snprintf(text, sizeof text, "%7.1f %s       ", value, unit);
        }
        return std::string(text);
    };
    std::printf("  %-24s %-8s %s   %s   %s   %5.1f %5.1f %5.1f\n", name.c_str(), size.c_str(),
                cell(s.mapped, floor ? &floor->mapped : nullptr, "ms ").c_str(),
                cell(s.cpu, floor ? &floor->cpu : nullptr, "ms ").c_str(),
                cell(s.peak, floor ? &floor->peak : nullptr, "MiB").c_str(), median(s.anon), median(s.files),
                median(s.shared));
}

std::vector<std::string> empty_command(const std::string& empty, std::pair<int, int> size,
                                       const char* option = nullptr) {
    std::vector<std::string> command{empty, std::to_string(size.first), std::to_string(size.second)};
    if (option) command.push_back(option);
    return command;
}

void compare_starts(XServer& display, const std::vector<std::string>& programs, const std::string& empty,
                    int runs, const std::string& folder) {
    // One run of each first, which also finds its window's size and fills
    // the file cache.
    std::vector<std::string> started;
    std::map<std::string, std::pair<int, int>> sizes;
    for (const auto& program : programs) {
        const auto first = start_once(display, {program}, folder);
        if (!first) {
            std::printf("  %s: no window mapped within %.0f s, left out\n", base_name(program).c_str(),
                        kMapTimeoutSeconds);
            continue;
        }
        started.push_back(program);
        sizes[program] = first->size;
        start_once(display, empty_command(empty, first->size), folder);
    }

    std::map<std::string, Starts> of_program;
    std::map<std::pair<int, int>, Starts> of_empty, of_caption, of_controls;
    for (int run = 0; run < runs; ++run) {
        for (const auto& program : started) {
            const auto size = sizes[program];
            if (const auto floor = start_once(display, empty_command(empty, size), folder)) of_empty[size].add(*floor);
            if (const auto s = start_once(display, empty_command(empty, size, "--caption"), folder))
                of_caption[size].add(*s);
            if (const auto s = start_once(display, empty_command(empty, size, "--controls"), folder))
                of_controls[size].add(*s);
            if (const auto s = start_once(display, {program}, folder)) of_program[program].add(*s);
        }
    }

    std::printf("start-up, from the fork to the window mapped; median of %d runs; the one-caption windows beside\n"
                "the empty ones; a window of one of each of Qt's controls and each program beside the one-caption\n"
                "window of its size:\n",
                runs);
    std::printf("  %-24s %-8s %-19s   %-19s   %-19s   %s\n", "program", "window", "to mapped", "CPU to mapped",
                "peak memory", "private files shared (MiB)");
    for (const auto& [size, floor] : of_empty) print_row("empty Qt window", size_text(size), floor, nullptr);
    // Any window that shows text pays for the fonts: the floor of the
    // programs' windows.
    for (const auto& [size, floor] : of_caption)
        print_row("Qt window, one caption", size_text(size), floor, &of_empty[size]);
    // What Qt's controls cost by themselves, beside the one-caption window.
    for (const auto& [size, floor] : of_controls)
        print_row("Qt's controls, one each", size_text(size), floor, &of_caption[size]);
    for (const auto& program : started) {
        print_row(base_name(program), size_text(sizes[program]), of_program[program], &of_caption[sizes[program]]);
    }
}

// The share of one processor taken by the process (and by the X server,
// when its pid is known) over the given time.
struct Share {
    double program = 0;
    double server = 0;
};

Share idle_share(pid_t pid, pid_t server, double seconds) {
    const double program0 = cpu_seconds(pid), server0 = server ? cpu_seconds(server) : 0;
    const auto start = Clock::now();
    sleep_for(seconds);
    const double wall = seconds_since(start);
    return {(cpu_seconds(pid) - program0) / wall, server ? (cpu_seconds(server) - server0) / wall : 0};
}

std::optional<Share> idle_once(XServer& display, const std::vector<std::string>& command, const std::string& folder,
                               pid_t server, double seconds, const std::string& click = {}) {
    display.drain();
    Child child(command, folder);
    const auto window = display.wait_for_map(child.pid(), kMapTimeoutSeconds);
    if (!window) return std::nullopt;
    sleep_for(1.0);
    if (!click.empty()) {
        const std::string x = click.substr(0, click.find(',')), y = click.substr(click.find(',') + 1);
        const std::string xdotool = "xdotool mousemove --sync --window " + std::to_string(*window) + " " + x + " " +
                                    y + " click 1 >/dev/null 2>&1";
        if (std::system(xdotool.c_str()) != 0) return std::nullopt;
        sleep_for(1.0);
    }
    return idle_share(child.pid(), server, seconds);
}

void print_share(const char* what, const Share& share, const Share* floor, pid_t server) {
    std::printf("  %-50s %6.2f %%", what, share.program * 100);
    if (floor) std::printf(" %6.2fx", share.program / floor->program);
    else std::printf("        ");
    if (server) std::printf("    X server %6.2f %%", share.server * 100);
    std::printf("\n");
}

// A program to watch idle, with the window point to click (X,Y) first,
// if any: "PATH" or "PATH@X,Y".
struct IdleProgram {
    std::string path;
    std::string click;
};

IdleProgram idle_program_of(const std::string& text) {
    const auto at = text.find('@');
    if (at == std::string::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

void compare_idling(XServer& display, const std::vector<IdleProgram>& programs, const std::string& empty,
                    const std::string& folder, pid_t server, double seconds) {
    std::printf("idle, share of one processor over %.1f s:\n", seconds);
    const bool clicks = std::system("command -v xdotool >/dev/null 2>&1") == 0;
    std::map<std::pair<int, int>, Share> floors;
    for (const auto& [program, click] : programs) {
        const auto first = start_once(display, {program}, folder);
        if (!first) {
            std::printf("  %s: no window mapped, left out\n", base_name(program).c_str());
            continue;
        }
        if (!floors.count(first->size)) {
            const auto floor = idle_once(display, empty_command(empty, first->size, "--timers"), folder, server, seconds);
            if (!floor) continue;
            floors[first->size] = *floor;
            print_share(("empty Qt window " + size_text(first->size) + ", 40 ms and 100 ms timers").c_str(), *floor,
                        nullptr, server);
        }
        const Share& floor = floors[first->size];
        if (const auto opened = idle_once(display, {program}, folder, server, seconds))
            print_share((base_name(program) + " as it opens").c_str(), *opened, &floor, server);
        if (click.empty()) continue;
        if (!clicks) {
            std::printf("  (no xdotool: %s after a click at %s is left out)\n", base_name(program).c_str(),
                        click.c_str());
            continue;
        }
        if (const auto clicked = idle_once(display, {program}, folder, server, seconds, click))
            print_share((base_name(program) + " after a click at " + click).c_str(), *clicked, &floor, server);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    double idle_seconds = 5;
    std::string folder = ".", empty;
    pid_t server = 0;
    std::vector<std::string> programs;
    std::vector<IdleProgram> idle_programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--idle") idle_seconds = std::atof(value().c_str());
        else if (arg == "--folder") folder = value();
        else if (arg == "--empty") empty = value();
        else if (arg == "--idle-program") idle_programs.push_back(idle_program_of(value()));
        else if (arg == "--xserver-pid") server = static_cast<pid_t>(std::atoi(value().c_str()));
        else programs.push_back(arg);
    }
    if (empty.empty()) {
        std::fprintf(stderr, "usage: x_start_bench --empty PATH [options] PROGRAM...\n");
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);

    XServer display;
    std::printf("X display %s, content folder %s\n", std::getenv("DISPLAY"), folder.c_str());
    if (!programs.empty()) compare_starts(display, programs, empty, runs, folder);
    if (!idle_programs.empty()) compare_idling(display, idle_programs, empty, folder, server, idle_seconds);
    return 0;
}
