// How long the reference commands take on a folder at the limits (99 items,
// item 100 deleted so that one more fits, 100 loots, 100 monsters, 100 quests, 50 loot
// names, 99 maps with 50 spawns each), beside the checker's check of the
// same folder:
//   refs item 50, refs tile 5 (every cell of 99 maps), insert item 50
//   planned only (--dry-run) and written as one save.
//
//     references_bench [RUNS]        (default 20; the median is printed)

#include "content_check/check_content.h"
#include "content_check/references/folder_edits.h"
#include "content_check/references/listed_references.h"
#include "content_check/tests/content_folders.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using content::fields::FileKind;
using content::fields::Target;
using namespace content_check::references;

constexpr int kMaps = 99;

// Item 100 deleted, and what named it cleared, so that one more fits.
void make_room_for_one_item() {
    const TFolderEdit edit = plan_delete(Target::Item, 100, true);
    if (edit.verdict != Verdict::Done) std::printf("  item 100 not deleted: %s\n", edit.message.en.c_str());
    commit(edit);
}

double median_milliseconds(const std::function<void()>& prepare, const std::function<void()>& work, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int trouble = 0;  // outcomes that were not what the figures stand for

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    test_support::WorkingFolder folder;
    content_check::testing::write_folder_at_limits(kMaps);
    make_room_for_one_item();
    const test_support::FolderContents at_limits = test_support::folder_contents();
    const auto nothing = [] {};
    const auto restore = [&] {
        for (const auto& [name, bytes] : at_limits)
            if (!name.starts_with('.')) test_support::write_file(name, bytes);
    };

    content_check::check_content();  // the files in the page cache for all
    const double check = median_milliseconds(nothing, [] { trouble += content_check::check_content().errors() != 0; }, runs);
    const double refs_item = median_milliseconds(nothing, [] {
        trouble += list_references(Target::Item, 50, FileKind::Decorations).references.empty();
    }, runs);
    const double refs_tile = median_milliseconds(nothing, [] {
        trouble += list_references(Target::Tile, 5, FileKind::Decorations).references.empty();
    }, runs);
    const double planned = median_milliseconds(nothing, [] {
        trouble += plan_insert(Target::Item, 50, 1).verdict != Verdict::Done;
    }, runs);
    const double written = median_milliseconds(restore, [] {
        const TFolderEdit edit = plan_insert(Target::Item, 50, 1);
        trouble += edit.verdict != Verdict::Done;
        commit(edit);
    }, runs);

    std::printf("reference commands on full tables and %d maps (%d files), median of %d runs:\n", kMaps,
                10 + 3 * kMaps, runs);
    const auto line = [&](const char* what, double ms) {
        std::printf("  %-32s %8.2f ms   (%.2f x the check)\n", what, ms, ms / check);
    };
    std::printf("  %-32s %8.2f ms\n", "content_check (the folder check)", check);
    line("refs item 50", refs_item);
    line("refs tile 5 (99 maps)", refs_tile);
    line("insert item 50 --dry-run", planned);
    line("insert item 50 (one save)", written);
    if (trouble != 0) std::printf("  %d runs did not do what they stand for\n", trouble);

    return 0;
}
