// What the spawn editor's map view costs: one full redraw (900 ground
// cells, the selection ring and every spawn's circle), the same with a
// full list of 50 spawns, each beside a redraw that repeats the one before
// (none does while a spawn without monsters flickers), one showing of the view, and the share of one
// processor that the idle window takes with both of its timers running,
// beside an empty Qt window with the same two timers, in the same run.
//
// Usage: spawn_redraw_bench [IDLE_SECONDS]   (default 3; offscreen platform
// unless QT_QPA_PLATFORM says otherwise)

#include "map_view_bench.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "spawn_editor/main_form.h"
#include "ui/program/application.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const double idle_seconds = bench::idle_seconds_from(argc, argv);
    const bench::SampleFolder folder("spawn-bench", {"map01.prf", "mobs_map_file01.prf"});
    ui::TApplication app(argc, argv, QStringLiteral("Form1"));
    bench::print_messages_to_stderr();

    const double empty_share = bench::empty_window_idle_share(idle_seconds, QSize(688, 486));

    spawn_editor::TForm1 form;
    bench::open_on_loaded_map(form);
    ui::guarded([&] { form.spawns.click_map(127, 172, form); });  // one spawn selected, as in use

    constexpr int kRuns = 2000;
    std::printf("spawn editor map view, sample map 1 (%d spawns), %s platform\n", form.spawns.count(),
                std::getenv("QT_QPA_PLATFORM"));
    const auto redraw = [&] { form.Timer2Timer(); };
    bench::per_run(200, redraw);
    bench::print_redraw_costs("sample spawns", form.PaintBox1, redraw, kRuns);

    std::string full = "50\r\n";
    for (int k = 0; k < 50; ++k)
        full += std::to_string(60 + 160 * (k % 5)) + "," + std::to_string(40 + 80 * (k / 5)) + ",1," +
                std::to_string(k % 6) + ",0,\r\n";
    runtime::replace_file("mobs_map_file01.prf", full);
    ui::guarded([&] { form.Button1Click(); });
    ui::guarded([&] { form.spawns.click_map(30, 20, form); });
    bench::print_redraw_costs("50 spawns", form.PaintBox1, redraw, kRuns);

    bench::print_showing_cost(form.PaintBox1, kRuns);
    bench::print_idle_editor_share(form, "spawn editor", idle_seconds, empty_share);
    return 0;
}
