#include "map_picture.h"

#include "map_files/map_painting.h"
#include "content/spawn_list.h"
#include "map_files/spawn_painting.h"

using content::TMapGrid;
using content::TSpawnControls;
using content::TSpawnFields;
using content::TSpawnList;
using content::read_decor_map;
using content::read_ground_map;

namespace content_check {

namespace {

constexpr int kViewPixels = map_files::kCellPixels * TMapGrid::kSide;

// The spawn list's controls, of which a picture has none.
class TNoControls final : public TSpawnControls {
public:
    TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const TSpawnFields&) override {}
};

}  // namespace

QImage map_picture(const std::string& map_number, bool with_spawns) {
    TMapGrid ground;
    TMapGrid decorations;
    read_ground_map(map_number, ground);
    read_decor_map(map_number, decorations);
    const ui::TBitmap sheet = map_files::load_tile_sheet();
    TSpawnList spawns;
    if (with_spawns) {
        TNoControls controls;
        TMapGrid spawn_ground;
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
        map_files::draw_spawns(canvas, spawns, random);
    }
    return picture;
}

}  // namespace content_check
