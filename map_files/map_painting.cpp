/*
 * Turns grid codes into pixels: a cell is a filled rectangle, and its decoration, if shown, is
 * copied over it from the tile sheet, so the ground must come first. Cells count from 1 and pixels
 * from 0, hence the x - 1 and y - 1. The brush colour stays on the canvas between cells, so a code
 * without a colour depends on which cell was painted before it.
 */
#include "map_painting.h"

#include <QRect>

using content::TMapGrid;

namespace map_files {

std::optional<QColor> ground_colour(std::int32_t code) {
    switch (code) {
    case 0: return QColor(0, 0, 0);
    case 1: return QColor(0, 64, 0);
    case 2: return QColor(64, 128, 84);
    case 9: return QColor(128, 128, 0);
    default: return std::nullopt;
    }
}

ui::TBitmap load_tile_sheet() {
    ui::TBitmap sheet;
    sheet.load_from_file("decor_block.bmp");
    sheet.set_transparent(true);
    sheet.set_transparent_colour(sheet.pixel(1, 1));
    return sheet;
}

void draw_ground_cell(ui::TCanvas& canvas, const TMapGrid& ground, int x, int y) {
    if (const auto colour = ground_colour(ground.at(x, y))) canvas.set_brush_colour(*colour);
    canvas.rectangle(kCellPixels * (x - 1), kCellPixels * (y - 1), kCellPixels * x, kCellPixels * y);
}

void draw_decor_tile(ui::TCanvas& canvas, const ui::TBitmap& sheet, std::int32_t code, int x, int y) {
    // Tiles wholly beyond the sheet are left out before their place is
    // computed, so no code can overflow it.
    if (code < 1 || static_cast<std::int64_t>(code - 1) * kCellPixels >= sheet.width()) return;
    // Code 9 is taken from column 15 * 8 = 120; for cell [2][3] it lands at pixel (15, 30).
    const QRect tile(kCellPixels * (code - 1), 0, kCellPixels, kCellPixels);
    canvas.copy_rect(QPoint(kCellPixels * (x - 1), kCellPixels * (y - 1)), sheet, tile);
}

void draw_decor_map(ui::TCanvas& canvas, const TMapGrid& ground, const TMapGrid& decorations,
                    const ui::TBitmap& sheet, bool show_decorations) {
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            draw_ground_cell(canvas, ground, x, y);
            const std::int32_t decoration = decorations.at(x, y);
            if (decoration != 0 && show_decorations) draw_decor_tile(canvas, sheet, decoration, x, y);
        }
    }
}

// The sheet's pixels by the key of their picture, which changes with them.
std::string decor_map_inputs(const TMapGrid& ground, const TMapGrid& decorations, const ui::TBitmap& sheet,
                             bool show_decorations) {
    std::string inputs(1, show_decorations ? 'd' : 'g');
    // Room for both layers, the mode letter and the eight bytes of the sheet's key, so the appends
    // need not reallocate.
    inputs.reserve(2 * ground.bytes().size() + 16);
    inputs.append(ground.bytes());
    if (show_decorations) {
        // Hidden decorations are left out, so a change to them alone gives the same bytes as
        // before.
        inputs.append(decorations.bytes());
        const qint64 sheet_key = sheet.picture().cacheKey();
        inputs.append(reinterpret_cast<const char*>(&sheet_key), sizeof sheet_key);
    }
    return inputs;
}

}  // namespace map_files
