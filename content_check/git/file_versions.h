#pragma once
// One version of a file of the suite as the programs read it and as they
// write it back: the records of a table or a spawn list (the values a save
// writes), the lines of a name list, the cells of a map layer. A version
// is "in the programs' form" when its bytes are exactly what a program
// writes for what it reads of them; the merge works on such versions
// only, so that it never drops or rewrites a byte no program would.

#include "content/fields.h"
#include "content/map_grid.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace content_check::git {

// The values of a record that a save writes: fields 1 to fields_written.
using TRecord = std::vector<std::int32_t>;

struct TVersion {
    // An empty file: nothing on that side (git's base for a file that both
    // sides added).
    bool absent = false;
    std::vector<TRecord> records;    // a record table, a spawn list
    std::vector<std::string> lines;  // a name list: each line's 8-bit text
    content::TMapGrid grid;          // a map layer
};

// The first line at which a file's bytes differ from what the programs
// write for what they read of it.
struct TNotInForm {
    int line = 1;
};

// The version a file's bytes hold, or where they leave the programs' form.
// A tile sheet is never in that form: it is a picture, not text.
std::variant<TVersion, TNotInForm> read_version(const content::fields::TFileKind& kind, std::string_view bytes);

// The bytes the programs write for a version (empty for an absent one).
std::string version_text(const content::fields::TFileKind& kind, const TVersion& version);

// The line (from 1) at which two texts first differ; 0 when they do not.
int first_different_line(std::string_view a, std::string_view b);

}  // namespace content_check::git
