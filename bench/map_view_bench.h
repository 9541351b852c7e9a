#pragma once
// What the map editors' benchmarks share: CPU and wall time per run of a
// piece of work, the share of one processor an idle event loop takes, the
// same share for an empty Qt window with the map editors' two timers, a
// working folder filled from the sample content, and the editor's window
// opened on the map it loads.

#include "ui/guard.h"
#include "ui/paint_box.h"

#include <QSize>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

namespace bench {

double cpu_seconds();
double wall_seconds();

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
double idle_cpu_share(double seconds);

// The same for an empty Qt window of that size, shown, with a 40 ms and a
// 100 ms timer that do nothing: the floor for a map editor's idle window.
double empty_window_idle_share(double seconds, QSize size);

// A fresh temporary folder holding copies of the named sample files; it is
// the working folder for as long as it lives.
class SampleFolder {
public:
    SampleFolder(const char* prefix, std::initializer_list<const char*> sample_files);
    ~SampleFolder();
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

private:
    std::filesystem::path path_;
};

// Sets the offscreen platform unless QT_QPA_PLATFORM names one, and the
// seconds to stay idle from the first argument (default 3).
double idle_seconds_from(int argc, char** argv);

// The program's messages go to standard error, where no one has to click
// them away.
void print_messages_to_stderr();

// Runs the map editor's Load on the map its number field names, shows the
// window and stops its two timers, so that the benchmark runs the redraws
// itself.
template <class MapEditorForm>
void open_on_loaded_map(MapEditorForm& form) {
    ui::guarded([&] { form.Button1Click(); });
    form.show();
    form.Timer1.set_enabled(false);
    form.Timer2.set_enabled(false);
}

void print_cost(const char* what, Cost cost);
// The cost of one showing of a 450 x 450 map view.
void print_showing_cost(ui::TPaintBox& view, int runs);
// The cost of a redraw of the view that paints all of it, and of the next
// one, which paints only what differs from the one before (nothing when it
// repeats it); each ends as a timer's tick does, back in the event loop,
// where what changed is shown.
void print_redraw_costs(const char* what, ui::TPaintBox& view, const std::function<void()>& redraw, int runs);
void print_idle_shares(double seconds, const char* program, double empty_share, double program_share);

// Starts the map editor's two timers again and prints the share of one
// processor its idle window takes beside the empty window's.
template <class MapEditorForm>
void print_idle_editor_share(MapEditorForm& form, const char* program, double seconds, double empty_share) {
    form.Timer1.set_enabled(true);
    form.Timer2.set_enabled(true);
    print_idle_shares(seconds, program, empty_share, idle_cpu_share(seconds));
}

}  // namespace bench
