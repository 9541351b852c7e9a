#pragma once
// A new map for the map editors: its ground file, every cell one ground
// code, and its decoration file without decorations.

#include <cstdint>
#include <string>

namespace content_check {

// Writes "map0" + number + ".prf" and "dec_map0" + number + ".prf" in the
// working folder as one save. Refuses (runtime::ERefused), writing
// nothing, a number the programs refuse, a code that is not in the
// ground list (0, 1, 2, 9), and a number either of whose files exists.
void new_map(const std::string& map_number, std::int32_t ground_code);

}  // namespace content_check
