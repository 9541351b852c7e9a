#pragma once
// New files in the working folder, made all or none, as a save stages its
// files: each content is written and flushed to disk before any file gets
// its name, and a name is given only where nothing bears it.

#include <string>
#include <vector>

namespace content_check {

struct TNewFile {
    std::string name;  // 8-bit, in the working folder
    std::string content;
};

// Creates the files. A name that something bears already (a file, a
// folder, a symbolic link, one that leads nowhere too) is never written
// through nor replaced: the names given so far are taken back and
// EExists names it. Other failures raise EInOutError, leaving no new file.
void create_new_files(const std::vector<TNewFile>& files);

struct EExists {
    std::string name;
};

}  // namespace content_check
