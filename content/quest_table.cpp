/*
 * Keeps quests as records with two parallel text lists, names and hints, on top of TEditedTable.
 * Loading and showing drive the window through the callbacks of TQuestView, while saving takes the
 * window's values as one TQuestValues.
 */
#include "quest_table.h"

namespace content {

namespace {

table_files::TTableLayout quest_layout() {
    return {kQuestsFile,
            TQuestTable::kCapacity,
            TQuestTable::kWidth,
            TQuestTable::kFieldsWritten,
            {{kQuestNamesFile, TQuestTable::kCapacity, TQuestTable::kStoredTexts},
             {kQuestHintsFile, TQuestTable::kCapacity, TQuestTable::kStoredTexts}},
            "квестов"};
}

}  // namespace

std::string hint_from_lines(const std::vector<std::string>& shown_lines) {
    std::string hint;
    // Stops at whichever ends first, the shown lines or the limit: "a", "b", "c" give "abc".
    for (std::size_t line = 0; line < shown_lines.size() && line < kStoredHintLines; ++line)
        hint += shown_lines[line];
    return hint;
}

TQuestTable::TQuestTable() : TEditedTable(quest_layout()) {}

void TQuestTable::load_quests(const TQuestView& view) {
    load([&] {
        read_records();
        read_names(kHints);
        view.empty_list();
        read_names(kNames);
        // Runs after read_names(kNames), so the list receives the names just read.
        for (int quest = 1; quest <= kStoredTexts; ++quest) view.append_name(name(quest));
        show_quest(view);
    });
}

void TQuestTable::show_quest(const TQuestView& view) const {
    view.show_hint(hint(current));
    view.show_name(name(current));
    view.loader();
}

void TQuestTable::store_quest(const TQuestValues& values) {
    // The slots must follow the order of the lists in quest_layout: names at 0, hints at 1.
    std::vector<std::optional<std::string>> texts(2);
    texts[kNames] = values.name;
    texts[kHints] = values.hint;
    // With the fields first, a text that is no integer stops the store before the name and hint
    // change.
    store({values.fields, std::move(texts)}, table_files::StoreOrder::FieldsFirst);
}

void TQuestTable::save_quests(const TQuestValues& values) {
    store_quest(values);
    write_files();
}

std::int32_t TQuestTable::add_quest() { return add_record(); }

}  // namespace content
