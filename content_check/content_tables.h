#pragma once
// The tables of the suite, each file on its own and against the tables it
// refers to by record number, as the field catalogue says: every value
// against its field's list and range, and every number that names a
// record (the items of a loot and its loot name, an item's loot, a
// monster's loot table, what a quest's condition or action names by its
// kind) against the file of that record.

#include "report.h"

namespace content_check {

void check_tables(TReport& report);

}  // namespace content_check
