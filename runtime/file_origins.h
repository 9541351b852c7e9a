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
    // Where the file comes from, a UTF-8 sentence about "it" (the file):
    // "{writer}" stands for the program that writes it, "{map}" for the map
    // number; the parts in square brackets speak of the sample content and
    // are said only where the sample is found (set_sample_folder), which
    // "{sample}" names.
    std::string_view origin;
    // The program that writes the file, as its menu entry names it; empty
    // when no program does.
    std::string_view writer = {};
};

// Every content file of the suite, fixed names first.
std::span<const TFileOrigin> content_files();

// The folder of the sample content that the messages point to (UTF-8, an
// absolute path); empty, the default, when there is none.
void set_sample_folder(std::string folder);

// Where the named file (8-bit name, as the programs open it) comes from,
// the map number and the sample folder put in; empty for a name that is no
// content file.
std::string file_origin(std::string_view file_name);

}  // namespace runtime
