#pragma once
// The road every table editor's fuzz target walks: its files from the
// input, the editor's real Load and, when that completes, its real Save of
// the current record as it stands; then a fresh table loads what the save
// wrote. Checked: the fresh table holds the same count, the same written
// fields of every record and the same texts of every written names file;
// each written file holds exactly the bytes its writer makes of the fresh
// table (read and write are inverse); a file the editor only reads still
// holds its input bytes.

#include "table_files/edited_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct TEditorRoad {
    // The files in the order the input holds them.
    std::vector<std::string> files;
    std::function<void(table_files::TEditedTable&)> load;
    // Saves the table with the window showing its current record unchanged.
    std::function<void(table_files::TEditedTable&)> save;
};

void load_save_and_reload(std::string_view input, const TEditorRoad& road, table_files::TEditedTable& first,
                          table_files::TEditedTable& second);

// The fields first..last of the current record as the window hands them over.
std::vector<table_files::TFieldValue> current_fields(const table_files::TEditedTable& table, int first, int last);

}  // namespace fuzz
