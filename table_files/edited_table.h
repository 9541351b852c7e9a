#pragma once
// A record table as a table editor edits it: the records, the name lists
// that go with them, the current record, and the road every editor walks:
// Load, store the window's values into the current record, Save, add a
// record, with the guard that keeps a save from replacing data this run
// never loaded.
//
// A Load is a sequence of steps that the editor runs in its own order
// inside load(): read_records and read_names as its files require, then
// the window's refresh. Only a Load that ran to its end counts: until then
// no file of the table counts as loaded, and a save over a file that holds
// data is refused.
//
// The table remembers what its files held at the last Load or Save that
// succeeded, as a save would write it, so that an editor can tell whether
// it holds edits that the files do not: a save that failed leaves its
// values in memory, and the files as they were.

#include "field_values.h"
#include "name_list.h"
#include "record_table.h"
#include "save_guard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace table_files {

// A name list file that goes with the records.
struct TNamesFile {
    std::string file_name;
    int capacity = 0;
    // How many lines a load reads and a save writes: as many as the records
    // (count_lines 0), or a fixed number whatever the count.
    int fixed_lines = 0;
    // A file that the editor only reads is never written and never guarded.
    bool written = true;
    // What a refused save tells the user to do when the last Load stopped
    // at this file (UTF-8, a sentence or two); empty: fix or create it.
    std::string how_to_provide{};
};

struct TTableLayout {
    std::string records_file;
    int capacity = 0;
    int width = 0;
    int fields_written = 0;
    // In the order a save writes them (and stores their texts).
    std::vector<TNamesFile> names_files;
    // The records in the genitive plural, for messages: "предметов".
    std::string record_noun;
};

// Which comes first when the window's values are stored: the texts of the
// name lists, or the fields. A failed field stops the store: what comes
// after it stays as it was.
enum class StoreOrder { TextsFirst, FieldsFirst };

// The window's values for the current record: its fields, and for each
// names file of the layout (in its order) the text to store, or none.
struct TRecordValues {
    std::vector<TFieldValue> fields;
    std::vector<std::optional<std::string>> texts;
};

class TEditedTable {
public:
    explicit TEditedTable(TTableLayout layout);

    const TTableLayout& layout() const noexcept { return layout_; }

    TRecordTable records;
    std::vector<TNameList> names;  // one per names file of the layout
    std::int32_t current = 1;

    std::int32_t count() const noexcept { return records.count(); }

    // --- Load ---
    // Runs a whole Load: finishes a save that was interrupted, runs the
    // steps (the reads and the window's refresh, in the editor's order),
    // and only when they all ran counts the files as loaded. A failing
    // step ends the Load there.
    void load(const std::function<void()>& steps);
    // Steps of a Load. The records file: its count at once, then its rows.
    void read_records();
    // Names file `list` (its index in the layout): the count's lines or
    // its fixed number.
    void read_names(std::size_t list);
    // Whether a Load or a Save has succeeded in this run, so that the
    // table knows what its files hold.
    bool files_known() const noexcept { return files_as_known_.has_value(); }
    // Whether a save now would write what the files held at the last
    // successful Load or Save: bytes for bytes, so that a row past the
    // count, a field that is not written or a name no file keeps is no
    // difference. False while the files are not known.
    bool matches_files() const;

    // --- Store and save ---
    // Stores the values into record current, each at once, in the order
    // given; a text that is not an integer stops there (EConvertError).
    void store(const TRecordValues& values, StoreOrder order);
    // Raises ERefused when a save now would replace a file that holds data
    // this run has not loaded completely.
    void check_save_allowed() const;
    // The guard, then the records file and every written names file as
    // one save. The files then hold what memory holds, and the table
    // remembers it; a save that fails leaves what it remembered.
    void write_files();

    // --- Add ---
    // Raises the count by one and returns the new record's number, its
    // fields as they were; a full table is refused (ERefused) and nothing
    // changes.
    std::int32_t add_record();

private:
    int lines_of(const TNamesFile& file) const;
    // The bytes a save would write now: the records file, then each
    // written names file, in the layout's order.
    std::vector<std::string> written_texts() const;
    // The advice for a file at which a Load stopped.
    std::string how_to_provide(const std::string& file_name) const;
    // Names what a guarded save would lose, and why.
    [[noreturn]] void refuse_save(const std::string& file_name) const;

    TTableLayout layout_;
    TSaveGuard guard_;
    // The file at which the last Load stopped, with its message; empty
    // when it did not stop at a file.
    std::string load_stopped_at_;
    std::string load_stop_message_;
    // What written_texts() gave at the last successful Load or Save.
    std::optional<std::vector<std::string>> files_as_known_;
};

// Whether a save with the window's values would write something other
// than what the files held at the last successful Load or Save: `store`
// stores them into record current of a copy, which it is given, and the
// copy is compared with the files (matches_files). A value that cannot be
// stored (a text that is no integer, a character the files cannot hold)
// counts as a difference. The table is never touched, and nothing raises.
template <class Table, class Store>
bool store_would_differ_from_files(const Table& table, const Store& store) noexcept {
    try {
        Table copy = table;
        store(copy);
        return !copy.matches_files();
    } catch (...) {
        return true;
    }
}

}  // namespace table_files
