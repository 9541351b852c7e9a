/*
 * Judges whether a table editor holds unsaved edits, and wraps its load and save steps so that
 * table, record list and shown record stay in step. Both save wrappers hand taking_back_on_answer
 * an undo that runs only when the save ends on the user's answer.
 */
#include "table_editor_edits.h"

#include "save_conflict_answers.h"

namespace ui {

bool table_editor_has_unsaved_edits(const QWidget& window, const table_files::TEditedTable& table,
                                    const TTypedTexts& shown, const std::function<bool()>& stored_differs) noexcept {
    const bool boxes_changed = TTypedTexts(window) != shown;
    if (!table.files_known()) return boxes_changed;
    // stored_differs must not throw, as this function is noexcept.
    return boxes_changed ? stored_differs() : !table.matches_files();
}

void load_table_again(table_files::TEditedTable& table, const std::function<void()>& load,
                      const std::function<void()>& show, TListBox* record_list) {
    load();
    if (record_list) record_list->remove_items_from(table.count());
    // With 3 records left and current at 5, current becomes 3; an empty table has no last record
    // to show.
    if (table.current > table.count() && table.count() >= 1) {
        table.current = table.count();
        show();
    }
}

void add_record_and_save(table_files::TEditedTable& table, TListBox& record_list,
                         const std::function<void()>& add_and_save) {
    // Taken before the step changes them, and kept apart because a record may have been added
    // without its entry yet.
    const std::int32_t count_before = table.count();
    const int entries_before = record_list.item_count();
    taking_back_on_answer(add_and_save, [&] {
        table.records.set_count(count_before);
        record_list.remove_items_from(entries_before);
    });
}

void save_before_selecting(TListBox& record_list, std::int32_t shown_record, const std::function<void()>& save) {
    // Records count from 1 and list entries from 0: record 3 is entry 2.
    taking_back_on_answer(save, [&] { record_list.set_item_index(shown_record - 1); });
}

std::vector<std::string> own_table_files(const table_files::TEditedTable& table) {
    if (!table.files_known()) return {};
    std::vector<std::string> files{table.layout().records_file};
    for (const table_files::TNamesFile& names : table.layout().names_files)
        if (names.written) files.push_back(names.file_name);
    return files;
}

}  // namespace ui
