#pragma once
// The two layer files of a map as map_files/map_grid.h reads them: 30
// lines of 30 cells, one character a ground cell, two a decoration cell.

#include "content/map_grid.h"
#include "report.h"

#include <cstddef>
#include <optional>
#include <string>

namespace content_check {

// Reports what the reader refuses (a cell that is not a number, a line or
// a file too short) and what it does not read (characters beyond the 30
// cells, lines beyond the 30th). Gives the grid when the reader reads the
// file whole.
std::optional<content::TMapGrid> check_map_layer(TReport& report, const std::string& file,
                                                   std::size_t code_width);

}  // namespace content_check
