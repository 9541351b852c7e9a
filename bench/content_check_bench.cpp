// How long the content checker takes over a folder with every table full
// and 99 maps (each with its decorations and 50 spawns), beside the floor:
// reading the same files with the programs' own readers alone (the tile
// sheet's header aside, which no reader reads without a window).
//
//     content_check_bench [RUNS]        (default 20; the median is printed)

#include "folder_readers.h"

#include "content_check/check_content.h"
#include "content_check/tests/content_folders.h"
#include "test_support/working_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaps = 99;

int errors_found = 0;
void check_the_folder() { errors_found += content_check::check_content().errors(); }

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    test_support::WorkingFolder folder;
    content_check::testing::write_folder_at_limits(kMaps);
    const auto read = [] { bench::read_with_the_readers(kMaps); };
    read();  // the files in the page cache for both
    const double readers = bench::median_milliseconds(read, runs);
    const double checker = bench::median_milliseconds(check_the_folder, runs);
    std::printf("content check of 9 full tables and %d maps (%d files), median of %d runs:\n", kMaps, 10 + 3 * kMaps,
                runs);
    std::printf("  readers alone   %8.2f ms\n", readers);
    std::printf("  content_check   %8.2f ms   (%.2f x the readers)\n", checker, checker / readers);
    if (errors_found != 0) std::printf("  the folder was not clean: %d errors\n", errors_found / runs);
    return 0;
}
