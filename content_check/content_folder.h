#pragma once
// The files of the suite that a content folder holds: the tables by their
// fixed names, and the maps by the numbers in their file names.

#include <string>
#include <vector>

namespace content_check {

// The tables' files, in the order the checker reports them.
const std::vector<std::string>& table_file_names();

struct TContentFolder {
    // Every file of the working folder but hidden ones, by name.
    std::vector<std::string> files;
    // The map numbers that a ground, decoration or spawn file is named by,
    // sorted, each once.
    std::vector<std::string> map_numbers;

    bool holds(const std::string& file) const;
};

// The working folder's files; a folder that cannot be listed raises
// runtime::EInOutError.
TContentFolder list_content_folder();

// The order in which the report lists the folder's files.
std::vector<std::string> report_order(const TContentFolder& folder);

}  // namespace content_check
