#pragma once
// Keeps a save from replacing data that this run never loaded.
//
// An editor holds empty tables until its first Load, and a load that
// stopped half-way holds a partial table. Writing either over a file that
// holds data would lose that data, so every save asks the guard first.

#include <set>
#include <string>

namespace table_files {

class TSaveGuard {
public:
    // What holding data means for a file: a record-table file holds data
    // when its count line is not an integer or is above 0 (or rows
    // follow); a file of lines (names, map rows) when any line holds text.
    enum class FileKind { RecordTable, Lines };

    // A load of the file starts: until it finishes, the table is partial.
    void loading(const std::string& file_name) { loaded_.erase(file_name); }
    // The whole file is now in memory, or on disk as memory holds it.
    void loaded(const std::string& file_name) { loaded_.insert(file_name); }
    bool is_loaded(const std::string& file_name) const { return loaded_.count(file_name) != 0; }

    // Whether replacing the file now would lose data: it holds some and
    // was not loaded completely.
    bool would_lose_data(const std::string& file_name, FileKind kind) const;

    // Raise ERefused, with a message naming the file, when replacing the
    // record-table file or the name list file would lose data.
    void check_table_file(const std::string& file_name) const;
    void check_names_file(const std::string& file_name) const;

private:
    std::set<std::string> loaded_;
};

}  // namespace table_files
