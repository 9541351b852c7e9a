// Map 1's ground and spawn files as the spawn editor loads them, then its
// Save with the controls as the load left them, then a fresh load.
// Checked: after a load that reads, no spawn is selected and the controls
// show their design state (so the save stores nothing into a spawn); the
// fresh load reads the same count and spawns (fields a short line does not
// reach carried over from the line before, "!" lines skipped), and the
// spawn file is the writer's form of the list read back.
#include "fuzz_support.h"
#include "content/map_grid.h"
#include "runtime/exceptions.h"
#include "content/spawn_list.h"

using content::TMapGrid;
using content::TSpawnControls;
using content::TSpawnFields;
using content::TSpawnList;
using content::ground_map_file_name;
using content::spawn_file_name;

namespace {

class TRecordedControls : public TSpawnControls {
public:
    TSpawnFields spawn_fields() const override { return shown; }
    void show_spawn_fields(const TSpawnFields& fields) override { shown = fields; }

    TSpawnFields shown;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string spawn_file = spawn_file_name("1");
    fuzz::enter_empty_scratch_folder();
    fuzz::write_files(fuzz::as_text(data, size), {ground_map_file_name("1"), spawn_file});

    TSpawnList first;
    TMapGrid ground;
    TRecordedControls controls;
    controls.shown.count_text = "7";  // what a spawn shown before the load left
    try {
        first.load_spawns("1", ground, controls);
    } catch (const runtime::Exception&) {
        return 0;
    }
    fuzz::check(first.selected() == 0, "a spawn is selected after a load");
    fuzz::check(controls.shown == TSpawnFields{}, "the controls show a spawn after a load");
    first.save_spawns("1", controls.spawn_fields());

    TSpawnList second;
    TRecordedControls reloaded;
    second.load_spawns("1", ground, reloaded);
    fuzz::check(first.count() == second.count(), "the spawn count read back differs");
    for (int k = 1; k <= first.count(); ++k)
        fuzz::check(first.spawn(k) == second.spawn(k), "a spawn read back differs from the spawn saved");
    fuzz::check(fuzz::read_file(spawn_file) == second.spawn_file_text(), "a written spawn file is no fixed point");
    return 0;
}
