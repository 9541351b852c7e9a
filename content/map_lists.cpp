/*
 * Turns ground list positions into codes: 3 gives 9, positions outside the list pass through.
 */
#include "map_lists.h"

namespace content {

std::int32_t ground_code_of_entry(int position) {
    if (position < 0 || position >= static_cast<int>(kGroundCodes.size())) return position;
    return kGroundCodes[static_cast<std::size_t>(position)];
}

}  // namespace content
