/*
 * Paints a map's ground and spawns, and packs what that painting reads into bytes. The ring is
 * drawn before the circles, so they lie over it, and a later spawn covers an earlier one where
 * they meet. The brush colour carries over from shape to shape, so the order of drawing also
 * decides the colour of a spawn that has none of its own.
 */
#include "spawn_painting.h"

#include "map_files/map_painting.h"

#include <cmath>

using content::TMapGrid;
using content::TSpawn;
using content::TSpawnList;

namespace map_files {

namespace {

// trunc(position / 2 + offset): always within 32 bits, as the position is.
int box_edge(std::int32_t position, double offset) { return static_cast<int>(std::trunc(position / 2.0 + offset)); }

// For x = 120 the circle runs from 60 - 4 = 56 to 60 + 8 = 68. Halving in real numbers matters for
// odd positions: -3 gives -1.5 + 8 = 6.5, cut to 6, where halving integers would give -1 + 8 = 7.
TBox box_around(const TSpawn& spawn, double before, double after) {
    return {box_edge(spawn.x, -before), box_edge(spawn.y, -before), box_edge(spawn.x, after),
            box_edge(spawn.y, after)};
}

}  // namespace

TBox spawn_circle_box(const TSpawn& spawn) { return box_around(spawn, 4, 8); }

TBox selection_ring_box(const TSpawn& spawn) { return box_around(spawn, 8, 12); }

std::optional<QColor> spawn_colour(std::int32_t mob_count, runtime::TRandomGenerator& random) {
    if (mob_count < 0) return std::nullopt;
    switch (mob_count) {
    case 0: {
        // Each draw is a statement of its own, because C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const int blue = random.draw(256);
        const int green = random.draw(256);
        const int red = random.draw(256);
        return QColor(red, green, blue);
    }
    case 1: return QColor(0, 255, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(255, 125, 0);
    case 4: return QColor(255, 0, 0);
    default: return QColor(255, 255, 255);
    }
}

void draw_spawn_map(ui::TCanvas& canvas, const TMapGrid& ground, const TSpawnList& spawns,
                    runtime::TRandomGenerator& random) {
    for (int y = 1; y <= TMapGrid::kSide; ++y)
        for (int x = 1; x <= TMapGrid::kSide; ++x) map_files::draw_ground_cell(canvas, ground, x, y);
    draw_spawns(canvas, spawns, random);
}

void draw_spawns(ui::TCanvas& canvas, const TSpawnList& spawns, runtime::TRandomGenerator& random) {
    // Spawns count from 1, so 0 can stand for no selection.
    if (spawns.selected() != 0) {
        canvas.set_brush_colour(kSelectionRingColour);
        const TBox ring = selection_ring_box(spawns.spawn(spawns.selected()));
        canvas.ellipse(ring.x1, ring.y1, ring.x2, ring.y2);
    }

    for (int i = 1; i <= spawns.count(); ++i) {
        const TSpawn& spawn = spawns.spawn(i);
        if (const auto colour = spawn_colour(spawn.mob_count, random)) canvas.set_brush_colour(*colour);
        const TBox circle = spawn_circle_box(spawn);
        canvas.ellipse(circle.x1, circle.y1, circle.x2, circle.y2);
    }
}

std::string spawn_map_inputs(const TMapGrid& ground, const TSpawnList& spawns,
                             const runtime::TRandomGenerator& random) {
    std::string inputs(ground.bytes());
    // Values go in as raw bytes in the machine's own order, which is enough for comparing two
    // results within one run.
    const auto append = [&inputs](std::uint32_t value) {
        inputs.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(random.seed());
    append(static_cast<std::uint32_t>(spawns.selected()));
    append(static_cast<std::uint32_t>(spawns.count()));
    for (int i = 1; i <= spawns.count(); ++i) {
        const TSpawn& spawn = spawns.spawn(i);
        append(static_cast<std::uint32_t>(spawn.x));
        append(static_cast<std::uint32_t>(spawn.y));
        append(static_cast<std::uint32_t>(spawn.mob_count));
    }
    return inputs;
}

}  // namespace map_files
