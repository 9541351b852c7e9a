#pragma once
// The content files of the suite, by name, and where each comes from: which
// program writes it, or how the user makes or copies it when no program
// does. One table for every message about a missing file and for anything
// that checks a content folder.

#include <span>
#include <string>
#include <string_view>

namespace runtime {

struct TFileOrigin {
    // A fixed name ("items_file.prf"), or for the files of one map the
    // text before and after the map number ("map0" and ".prf").
    std::string_view name_before_map_number;
    std::string_view name_after_map_number;
    bool numbered = false;
    // Where the file comes from, a UTF-8 sentence about "it" (the file);
    // "{map}" stands for the map number.
    std::string_view origin;
};

// Every content file of the suite, fixed names first.
std::span<const TFileOrigin> content_files();

// Where the named file (8-bit name, as the programs open it) comes from,
// the map number put in; empty for a name that is no content file.
std::string file_origin(std::string_view file_name);

}  // namespace runtime
