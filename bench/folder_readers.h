#pragma once
// What the benchmarks of the content commands compare with: the files of a
// content folder read by the programs' own readers alone, and the median
// time of a piece of work.

#include <functional>

namespace bench {

// Reads every table of the working folder, and maps 1 to `maps` with their
// spawns, as the programs read them (the tile sheet's header aside, which
// no reader reads without a window).
void read_with_the_readers(int maps);

// The median of `runs` runs of the work, in milliseconds.
double median_milliseconds(const std::function<void()>& work, int runs);

}  // namespace bench
