#pragma once
// The size of the tile sheet "decor_block.bmp", from its bitmap header
// alone: tile d of the sheet is the 15 x 15 block at pixel columns
// 15(d - 1) to 15d - 1 of its top row.

#include <optional>
#include <string>

namespace content_check {

struct TSheetSize {
    int width = 0;
    int height = 0;

    // How many whole tiles the sheet holds.
    int tiles() const noexcept;
};

// The width and height that a Windows bitmap file's header gives; nothing
// when the file is missing or is no such bitmap.
std::optional<TSheetSize> read_sheet_size(const std::string& file);

}  // namespace content_check
