#pragma once
// Keeps a save from replacing records that this run never loaded.
//
// A table editor holds empty tables until its first Load, and a load that
// stopped half-way holds a partial table. Writing either over a file that
// holds data would lose that data, so every save asks the guard first.

#include <set>
#include <string>

namespace table_files {

class TSaveGuard {
public:
    // A load of the file starts: until it finishes, the table is partial.
    void loading(const std::string& file_name) { loaded_.erase(file_name); }
    // The whole file is now in memory.
    void loaded(const std::string& file_name) { loaded_.insert(file_name); }
    bool is_loaded(const std::string& file_name) const { return loaded_.count(file_name) != 0; }

    // Raises ERefused when the record-table file exists with a count above 0
    // (or one that does not read) and has not been loaded completely.
    void check_table_file(const std::string& file_name) const;
    // Raises ERefused when the name list file holds any text and has not
    // been loaded completely.
    void check_names_file(const std::string& file_name) const;

private:
    std::set<std::string> loaded_;
};

}  // namespace table_files
