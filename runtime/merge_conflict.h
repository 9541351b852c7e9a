#pragma once
// The marks git leaves in a file whose merge it could not finish: a line
// that opens the conflict ("<<<<<<< ours"), one that parts the two sides
// ("======="), and one that closes it (">>>>>>> theirs"), with the base's
// side ("||||||| base") between the first two where git shows it. A file
// holding them holds two versions at once: no program reads it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The line (from 1) of every opening mark of a whole conflict of the text:
// opened, parted and closed, in that order.
std::vector<int> merge_conflict_lines(std::string_view content);

// The first of them; nothing for a text without a whole conflict.
std::optional<int> first_merge_conflict_line(std::string_view content);

// Refuses a file that holds a conflict (ERefused), naming it, its folder
// and the line of the opening mark.
[[noreturn]] void refuse_merge_conflict(const std::string& file_name, int line);

}  // namespace runtime
