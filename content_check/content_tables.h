#pragma once
// The tables of the suite, each file on its own and against the tables it
// refers to by record number: the items of a loot, the loot name of a
// loot, the loot table of a monster, and the monster, item or quest that
// a quest's condition or action names by its kind.

#include "report.h"

namespace content_check {

void check_tables(TReport& report);

}  // namespace content_check
