/*
 * Runs an editor's load and save callbacks in the scratch folder and aborts through check at the
 * first difference. load_save_and_reload fills both of the caller's tables, then compares them
 * with each other, and the files on disk with text rebuilt from the second table. File names are
 * used as given, so the scratch folder must already be the working folder.
 */
#include "edited_table_round_trip.h"

#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "table_files/table_file.h"

namespace fuzz {

namespace {

// A positive fixed_lines sets the number of lines whatever the record count; otherwise there is
// one line per record.
int lines_of(const table_files::TNamesFile& file, const table_files::TEditedTable& table) {
    return file.fixed_lines > 0 ? file.fixed_lines : table.count();
}

void check_same_records(const table_files::TEditedTable& first, const table_files::TEditedTable& second) {
    const auto& layout = first.layout();
    // Has to come first: the loops below take their bounds from the first table and index the
    // second with them.
    check(first.count() == second.count(), "the count read back differs from the count saved");
    for (int row = 1; row <= first.count(); ++row)
        for (int field = 1; field <= layout.fields_written; ++field)
            check(first.records.cell(row, field) == second.records.cell(row, field),
                  "a field read back differs from the field saved");
    for (std::size_t list = 0; list < layout.names_files.size(); ++list) {
        const auto& file = layout.names_files[list];
        if (!file.written) continue;
        for (int i = 1; i <= lines_of(file, first); ++i)
            check(first.names[list].name(i) == second.names[list].name(i),
                  "a text read back differs from the text saved");
    }
}

void check_files_are_written_forms(const table_files::TEditedTable& table, std::string_view input,
                                   const std::vector<std::string>& files) {
    const auto& layout = table.layout();
    check(read_file(layout.records_file) == table_files::table_file_text(table.records, layout.fields_written),
          "the records file is not what its writer makes of the table read from it");
    for (std::size_t list = 0; list < layout.names_files.size(); ++list) {
        const auto& file = layout.names_files[list];
        const std::string bytes = read_file(file.file_name);
        if (file.written) {
            check(bytes == table_files::names_file_text(table.names[list], lines_of(file, table)),
                  "a names file is not what its writer makes of the names read from it");
            continue;
        }
        // Fewer parts than files come back when the input runs out of separators, so the loop runs
        // over the parts.
        const auto parts = split_files(input, files.size());
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (files[i] == file.file_name) check(bytes == parts[i], "a save changed a file it only reads");
    }
}

}  // namespace

void load_save_and_reload(std::string_view input, const TEditorRoad& road, table_files::TEditedTable& first,
                          table_files::TEditedTable& second) {
    enter_empty_scratch_folder();
    write_files(input, road.files);
    try {
        road.load(first);
    } catch (const runtime::Exception&) {
        return;  // refused or not readable: nothing to save
    }
    // From here on a runtime::Exception is not caught: after a completed load, a failing save or
    // second load is itself a finding.
    road.save(first);
    road.load(second);
    check_same_records(first, second);
    check_files_are_written_forms(second, input, road.files);
}

// Both ends are included: 2 to 4 gives three values, and a first above last gives none.
std::vector<table_files::TFieldValue> current_fields(const table_files::TEditedTable& table, int first, int last) {
    std::vector<table_files::TFieldValue> fields;
    for (int field = first; field <= last; ++field)
        fields.push_back(table_files::TFieldValue::of_number(field, table.records.cell(table.current, field)));
    return fields;
}

}  // namespace fuzz
