#pragma once
// A map's spawn file as the spawn editor reads it (spawn_editor/spawn_list.h):
// a count of at most 50, then x, y, kind, count and guard a line, gathered
// into a scratch record of 20 fields that no line clears.

#include "report.h"

#include <string>

namespace content_check {

// Reports what the spawn editor refuses or reads differently from what
// the file holds, a kind outside its monster list, a guard flag other
// than 0 or 1, and a spawn off the 30 x 30 map.
void check_spawn_file(TReport& report, const std::string& file);

}  // namespace content_check
