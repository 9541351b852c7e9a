#pragma once
// A map of the working folder as a picture, painted as the map views paint
// it (map_files/map_painting.h): the decoration editor's view in
// decoration mode, and over it, when asked, the map's spawns as the spawn
// editor draws them.

#include <QImage>

#include <string>

namespace content_check {

// Reads the map's ground and decoration files and the tile sheet, and
// paints the 450 x 450 view; with spawns, reads the map's spawn file too.
// A file that fails raises the reader's exception.
QImage map_picture(const std::string& map_number, bool with_spawns);

}  // namespace content_check
