#pragma once
// A map's spawn file as the spawn editor reads it (spawn_editor/spawn_list.h):
// a count of at most 50, then x, y, kind, count and guard a line, gathered
// into a scratch record of 20 fields that no line clears.

#include "field_checks.h"
#include "report.h"

#include <string>

namespace content_check {

// Reports what the spawn editor refuses or reads differently from what
// the file holds, each spawn's values against the field catalogue (a kind
// outside its monster list, a guard flag other than 0 or 1, a spawn off
// the 30 x 30 map), and a spawn placed exactly on another, which a click
// can never pick.
void check_spawn_file(TReport& report, const std::string& file, TFieldChecker& checker);

}  // namespace content_check
