#pragma once
// The entries of the decoration editor's two lists. A decoration's code is
// the position of its entry; a ground code is the position of its entry,
// except for the fourth entry, whose code is 9.

#include <QString>

#include <cstdint>
#include <vector>

namespace decor_editor {

const std::vector<QString>& decoration_entries();
const std::vector<QString>& ground_entries();

// The ground code stored for a ground list position (-1 for none stays -1).
std::int32_t ground_code_of_entry(int position);

}  // namespace decor_editor
