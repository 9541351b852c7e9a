#pragma once
// How the map views paint a map: the colours of the ground codes, the tile
// sheet of the decorations, and the painting of one cell.
//
// A cell is 15 x 15 pixels; cell [x][y] covers the pixels from 15(x - 1) to
// 15x - 1 across and from 15(y - 1) to 15y - 1 down, so the whole map is
// 450 x 450 pixels.

#include "content/map_grid.h"
#include "ui/painting/bitmap.h"
#include "ui/painting/canvas.h"

#include <QColor>

#include <cstdint>
#include <optional>
#include <string>

namespace map_files {

inline constexpr int kCellPixels = 15;

// The cell colour of a ground code; codes other than 0, 1, 2 and 9 have
// none.
std::optional<QColor> ground_colour(std::int32_t code);

// The bitmap "decor_block.bmp" of the working folder: tile d (from 1) is
// the 15 x 15 block at pixel columns 15(d - 1) to 15d - 1 of the top row.
// Its transparent colour is that of its pixel at column 1, row 1. Failures
// are those of ui::TBitmap::load_from_file.
ui::TBitmap load_tile_sheet();

// Paints cell [x][y] in the colour of its ground code, outlined with the
// canvas's black pen. A code without colour keeps the brush colour that
// was set last on the canvas.
void draw_ground_cell(ui::TCanvas& canvas, const content::TMapGrid& ground, int x, int y);

// Copies tile `code` of the sheet over cell [x][y], every pixel. The part
// of a tile that lies beyond the sheet leaves the cell as it was.
void draw_decor_tile(ui::TCanvas& canvas, const ui::TBitmap& sheet, std::int32_t code, int x, int y);

// The whole map, row by row from the top, each row from the left: the
// ground of each cell, then, when decorations are shown, its decoration.
void draw_decor_map(ui::TCanvas& canvas, const content::TMapGrid& ground, const content::TMapGrid& decorations,
                    const ui::TBitmap& sheet, bool show_decorations);
// All that draw_decor_map reads, as bytes (see ui::TCanvas::redraw).
std::string decor_map_inputs(const content::TMapGrid& ground, const content::TMapGrid& decorations, const ui::TBitmap& sheet,
                             bool show_decorations);

}  // namespace map_files
