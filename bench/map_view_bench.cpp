/*
 * Measures work by reading a process CPU clock and a steady wall clock before and after it, then
 * dividing the differences by the runs or by the elapsed time. Costs stay in seconds and shares
 * stay fractions until the print functions scale them. The sample folder changes the working
 * directory of the whole process, so relative paths resolve inside it until it is destroyed. The
 * functions that open widgets or run an event loop need the application object to exist first.
 */
#include "map_view_bench.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

namespace fs = std::filesystem;

double cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double idle_cpu_share(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    // The divisor is the measured wall time, not the requested one, so a late timer does not skew
    // the share: 0.03 s of CPU over 3.0 s gives 0.01, printed as 1.00 %.
    const double cpu0 = cpu_seconds(), wall0 = wall_seconds();
    loop.exec();
    return (cpu_seconds() - cpu0) / (wall_seconds() - wall0);
}

double empty_window_idle_share(double seconds, QSize size) {
    QWidget empty;
    empty.resize(size);
    QTimer cursor_timer, redraw_timer;
    QObject::connect(&cursor_timer, &QTimer::timeout, [] {});
    QObject::connect(&redraw_timer, &QTimer::timeout, [] {});
    cursor_timer.start(40);
    redraw_timer.start(100);
    empty.show();
    return idle_cpu_share(seconds);
}

SampleFolder::SampleFolder(const char* prefix, std::initializer_list<const char*> sample_files) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in the buffer itself, so the path is taken from pattern only
    // afterwards.
    if (!::mkdtemp(pattern.data())) std::exit(1);
    path_ = pattern;
    for (const char* name : sample_files) fs::copy_file(fs::path(SAMPLE_DIR) / name, path_ / name);
    fs::current_path(path_);
}

SampleFolder::~SampleFolder() {
    // The error_code overloads keep a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(path_, ignored);
}

// Call this before creating the application, because Qt picks its platform then. An argument that
// is not a number gives 0 seconds.
double idle_seconds_from(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc > 1 ? std::atof(argv[1]) : 3.0;
}

void print_messages_to_stderr() {
    ui::set_message_sink([](ui::MessageKind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
    });
}

void print_showing_cost(ui::TPaintBox& view, int runs) {
    QImage shown(450, 450, QImage::Format_RGB32);
    print_cost("showing the view (one paint of 450 x 450)",
               per_run(runs, [&] { view.widget()->render(&shown); }));
}

void print_cost(const char* what, Cost cost) {
    std::printf("  %-44s %8.1f us CPU %8.1f us wall\n", what, cost.cpu * 1e6, cost.wall * 1e6);
}

void print_redraw_costs(const char* what, ui::TPaintBox& view, const std::function<void()>& redraw, int runs) {
    const auto end_of_tick = [] { QCoreApplication::processEvents(); };
    const std::string in_full = std::string("full redraw, ") + what;
    const std::string skipped = std::string("next redraw, ") + what;
    print_cost(in_full.c_str(), per_run(runs, [&] {
                   view.canvas().picture_changed_elsewhere();
                   redraw();
                   end_of_tick();
               }));
    // This untimed redraw leaves a finished picture behind, so even the first timed run below
    // repeats the one before.
    redraw();
    end_of_tick();
    print_cost(skipped.c_str(), per_run(runs, [&] {
                   redraw();
                   end_of_tick();
               }));
}

void print_idle_shares(double seconds, const char* program, double empty_share, double program_share) {
    std::printf("idle for %.1f s with a 40 ms and a 100 ms timer (share of one processor):\n", seconds);
    std::printf("  %-44s %8.2f %%\n", "empty Qt window", empty_share * 100);
    std::printf("  %-44s %8.2f %%\n", program, program_share * 100);
}

}  // namespace bench
