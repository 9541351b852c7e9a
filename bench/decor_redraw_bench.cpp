// What the decoration editor's map view costs: one full redraw of its 900
// cells and their tiles, one showing of the view, and the share of one
// processor that the idle window takes with both of its timers running,
// beside an empty Qt window with the same two timers, in the same run.
//
// Usage: decor_redraw_bench [IDLE_SECONDS]   (default 3; offscreen platform
// unless QT_QPA_PLATFORM says otherwise)

#include "decor_editor/main_form.h"
#include "ui/application.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

double cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
    double cpu;
    double wall;
};

template <class Work>
Cost per_run(int runs, Work work) {
    const double cpu0 = cpu_seconds(), wall0 = wall_seconds();
    for (int i = 0; i < runs; ++i) work();
    return {(cpu_seconds() - cpu0) / runs, (wall_seconds() - wall0) / runs};
}

// The share of one processor the program takes while its event loop runs
// for the given time.
double idle_cpu_share(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    const double cpu0 = cpu_seconds(), wall0 = wall_seconds();
    loop.exec();
    return (cpu_seconds() - cpu0) / (wall_seconds() - wall0);
}

// A working folder with the sample tile sheet and map 1.
fs::path sample_folder() {
    std::string pattern = (fs::temp_directory_path() / "decor-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::exit(1);
    for (const char* name : {"decor_block.bmp", "map01.prf", "dec_map01.prf"})
        fs::copy_file(fs::path(SAMPLE_DIR) / name, fs::path(pattern) / name);
    fs::current_path(pattern);
    return pattern;
}

void print_cost(const char* what, Cost cost) {
    std::printf("  %-44s %8.1f us CPU %8.1f us wall\n", what, cost.cpu * 1e6, cost.wall * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const double idle_seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const fs::path folder = sample_folder();
    ui::TApplication app(argc, argv, QStringLiteral("DecorEditor"));
    ui::set_message_sink([](ui::MessageKind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
    });

    double empty_share = 0;
    {
        QWidget empty;
        empty.resize(688, 486);
        QTimer cursor_timer, redraw_timer;
        QObject::connect(&cursor_timer, &QTimer::timeout, [] {});
        QObject::connect(&redraw_timer, &QTimer::timeout, [] {});
        cursor_timer.start(40);
        redraw_timer.start(100);
        empty.show();
        empty_share = idle_cpu_share(idle_seconds);
    }

    decor_editor::TForm1 form;
    ui::guarded([&] { form.Button1Click(); });
    form.show();
    form.Timer1.set_enabled(false);
    form.Timer2.set_enabled(false);
    int tiles = 0;
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) tiles += form.decorations.at(x, y) != 0;

    constexpr int kRuns = 2000;
    std::printf("decoration editor map view, sample map 1 (%d decorated cells), %s platform\n", tiles,
                std::getenv("QT_QPA_PLATFORM"));
    per_run(200, [&] { form.Timer2Timer(); });
    print_cost("full redraw, decoration mode", per_run(kRuns, [&] { form.Timer2Timer(); }));
    form.RadioButton2.widget()->setChecked(true);
    print_cost("full redraw, ground mode", per_run(kRuns, [&] { form.Timer2Timer(); }));
    form.RadioButton1.widget()->setChecked(true);
    QImage shown(450, 450, QImage::Format_RGB32);
    print_cost("showing the view (one paint of 450 x 450)",
               per_run(kRuns, [&] { form.PaintBox1.widget()->render(&shown); }));

    form.Timer1.set_enabled(true);
    form.Timer2.set_enabled(true);
    const double editor_share = idle_cpu_share(idle_seconds);
    std::printf("idle for %.1f s with a 40 ms and a 100 ms timer (share of one processor):\n", idle_seconds);
    std::printf("  %-44s %8.2f %%\n", "empty Qt window", empty_share * 100);
    std::printf("  %-44s %8.2f %%\n", "decoration editor", editor_share * 100);

    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
    return 0;
}
