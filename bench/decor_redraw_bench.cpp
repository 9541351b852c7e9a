// What the decoration editor's map view costs: one full redraw of its 900
// cells and their tiles, one redraw that repeats the one before, one
// showing of the view, and the share of one
// processor that the idle window takes with both of its timers running,
// beside an empty Qt window with the same two timers, in the same run.
//
// Usage: decor_redraw_bench [IDLE_SECONDS]   (default 3; offscreen platform
// unless QT_QPA_PLATFORM says otherwise)

#include "decor_editor/main_form.h"
#include "map_view_bench.h"
#include "ui/program/application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double idle_seconds = bench::idle_seconds_from(argc, argv);
    const bench::SampleFolder folder("decor-bench", {"decor_block.bmp", "map01.prf", "dec_map01.prf"});
    ui::TApplication app(argc, argv, QStringLiteral("DecorEditor"));
    bench::print_messages_to_stderr();

    const double empty_share = bench::empty_window_idle_share(idle_seconds, QSize(688, 486));

    decor_editor::TForm1 form;
    bench::open_on_loaded_map(form);
    int tiles = 0;
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) tiles += form.decorations.at(x, y) != 0;

    constexpr int kRuns = 2000;
    std::printf("decoration editor map view, sample map 1 (%d decorated cells), %s platform\n", tiles,
                std::getenv("QT_QPA_PLATFORM"));
    const auto redraw = [&] { form.Timer2Timer(); };
    bench::per_run(200, redraw);
    bench::print_redraw_costs("decoration mode", form.PaintBox1, redraw, kRuns);
    form.RadioButton2.widget()->setChecked(true);
    bench::print_redraw_costs("ground mode", form.PaintBox1, redraw, kRuns);
    form.RadioButton1.widget()->setChecked(true);
    bench::print_showing_cost(form.PaintBox1, kRuns);
    bench::print_idle_editor_share(form, "decoration editor", idle_seconds, empty_share);
    return 0;
}
