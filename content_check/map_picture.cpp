#include "map_picture.h"

#include "map_files/map_painting.h"
#include "spawn_editor/spawn_list.h"
#include "spawn_editor/spawn_painting.h"

namespace content_check {

namespace {

constexpr int kViewPixels = map_files::kCellPixels * map_files::TMapGrid::kSide;

// The spawn list's controls, of which a picture has none.
class TNoControls final : public spawn_editor::TSpawnControls {
public:
    spawn_editor::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const spawn_editor::TSpawnFields&) override {}
};

}  // namespace

QImage map_picture(const std::string& map_number, bool with_spawns) {
    map_files::TMapGrid ground;
    map_files::TMapGrid decorations;
    map_files::read_ground_map(map_number, ground);
    map_files::read_decor_map(map_number, decorations);
    const ui::TBitmap sheet = map_files::load_tile_sheet();
    spawn_editor::TSpawnList spawns;
    if (with_spawns) {
        TNoControls controls;
        map_files::TMapGrid spawn_ground;
        spawns.load_spawns(map_number, spawn_ground, controls);
    }

    QImage picture(kViewPixels, kViewPixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ui::TCanvas canvas(picture);
    map_files::draw_decor_map(canvas, ground, decorations, sheet, true);
    if (with_spawns) {
        // The spawn editor's first redraw: the generator of a spawn without
        // monsters starts where the program's does.
        runtime::TRandomGenerator random;
        spawn_editor::draw_spawns(canvas, spawns, random);
    }
    return picture;
}

}  // namespace content_check
