#pragma once
// The file that a save of a name really writes, checked before anything
// of the save is written.

#include <string>
#include <sys/stat.h>

namespace runtime {

struct SaveTarget {
    std::string name;    // as the program gave it, for messages
    std::string path;    // the file written: the name, or where its symbolic links lead
    std::string folder;  // the folder of path, where a new content is put beside it
    bool exists = false;
    struct stat info {};  // of the existing file
};

// Follows the symbolic links of a name to the file they lead to, checking
// nothing else; raises EInOutError for a loop (40) or an empty link (3).
SaveTarget follow_links(const std::string& name);

// Follows symbolic links to the file they name; a link that names no file
// leads to the file the save creates there, so the link stays a link.
// Raises EInOutError when the name cannot be written: an empty name or one
// holding a NUL byte or "/" (a save writes files of the working
// folder), or a missing folder (3); a folder or anything but a
// regular file in the way, or a file the user may not write (5).
SaveTarget resolve_save_target(const std::string& name);

}  // namespace runtime
