#pragma once
// How the spawn editor paints its map view, straight onto the view's canvas
// in three passes: the ground cells, the cyan ring of the selected spawn,
// then every spawn as a circle in the colour of its monster count.
//
// Boxes are computed from a spawn's point (x / 2, y / 2) in real numbers
// and truncated toward zero: the circle's from 4 pixels before the point to
// 8 after it, the ring's from 8 before to 12 after.

#include "content/map_grid.h"
#include "runtime/random.h"
#include "content/spawn_list.h"
#include "ui/painting/canvas.h"

#include <QColor>

#include <cstdint>
#include <optional>
#include <string>

namespace map_files {

inline const QColor kSelectionRingColour{0, 255, 255};

// Corners of a box, as the canvas takes them.
struct TBox {
    int x1, y1, x2, y2;
    friend bool operator==(const TBox&, const TBox&) = default;
};

TBox spawn_circle_box(const content::TSpawn& spawn);
TBox selection_ring_box(const content::TSpawn& spawn);

// The colour of a spawn with this many monsters: for 0 a colour of three
// draws from 0 to 255 (blue, then green, then red), new at every call;
// none of its own for a count below 0.
std::optional<QColor> spawn_colour(std::int32_t mob_count, runtime::TRandomGenerator& random);

// The three passes. No ring is drawn while no spawn is selected. A spawn
// without a colour of its own takes the brush colour set last.
void draw_spawn_map(ui::TCanvas& canvas, const content::TMapGrid& ground, const content::TSpawnList& spawns,
                    runtime::TRandomGenerator& random);
// The last two passes alone, over whatever the canvas shows.
void draw_spawns(ui::TCanvas& canvas, const content::TSpawnList& spawns, runtime::TRandomGenerator& random);
// All that draw_spawn_map reads, as bytes (see ui::TCanvas::redraw): the
// generator's state among them, which the redraw moves on while a spawn
// without monsters is on the map.
std::string spawn_map_inputs(const content::TMapGrid& ground, const content::TSpawnList& spawns,
                             const runtime::TRandomGenerator& random);

}  // namespace map_files
