#pragma once
// Where a side renumbered the records of a file: a record deleted or
// inserted before others moves every later one to another number (the
// checker's delete and insert commands do so, and renumber what refers
// to them in the other files). A merge by number would then take the
// other side's change of record N to whatever record now has number N.
//
// The records of the base and of the side are aligned by their longest
// common run (each record its own value): the first pair of the same
// record at two numbers is where the renumbering begins. Records added at
// the end, removed from the end or changed in place renumber nothing.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace content_check::git {

// The first place (from 0) whose record the side holds at another place;
// nothing when it renumbered nothing.
template <class T>
std::optional<std::size_t> first_renumbered_place(const std::vector<T>& base, const std::vector<T>& side) {
    const std::size_t n = base.size(), m = side.size();
    // common[i][j]: the longest common run of base[i..] and side[j..].
    std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = base[i] == side[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    // From the start, a record kept at its own place first.
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (base[i] == side[j] && common[i][j] == common[i + 1][j + 1] + 1) {
            if (i != j) return std::min(i, j);
            ++i;
            ++j;
        } else if (i == j && common[i + 1][j + 1] == common[i][j]) {
            ++i;  // changed in place
            ++j;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return std::nullopt;
}

}  // namespace content_check::git
