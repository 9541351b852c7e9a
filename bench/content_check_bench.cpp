// How long the content checker takes over a folder with every table full
// and 99 maps (each with its decorations and 50 spawns), beside the floor:
// reading the same files with the programs' own readers alone (the tile
// sheet's header aside, which no reader reads without a window).
//
//     content_check_bench [RUNS]        (default 20; the median is printed)

#include "content_check/check_content.h"
#include "content_check/tests/content_folders.h"
#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/monster_table.h"
#include "content/quest_table.h"
#include "content/spawn_list.h"
#include "test_support/working_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kMaps = 99;

class TNoControls final : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

void read_with_the_readers() {
    content::TItemTable items;
    items.load_items();
    content::TItemChoices item_choices;
    item_choices.read_item_names();
    content::TLootTable loots;
    loots.load_loots();
    content::TMonsterTable monsters;
    monsters.load_monsters();
    content::TQuestTable quests;
    const auto nothing = [](const std::string&) {};
    quests.load_quests({[] {}, nothing, nothing, nothing, [] {}});
    for (int map = 1; map <= kMaps; ++map) {
        const std::string number = std::to_string(map);
        content::TMapGrid ground, decorations;
        content::read_ground_map(number, ground);
        content::read_decor_map(number, decorations);
        content::TSpawnList spawns;
        TNoControls controls;
        spawns.load_spawns(number, ground, controls);
    }
}

int errors_found = 0;
void check_the_folder() { errors_found += content_check::check_content().errors(); }

double median_milliseconds(const std::function<void()>& work, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    test_support::WorkingFolder folder;
    content_check::testing::write_folder_at_limits(kMaps);
    read_with_the_readers();  // the files in the page cache for both
    const double readers = median_milliseconds(read_with_the_readers, runs);
    const double checker = median_milliseconds(check_the_folder, runs);
    std::printf("content check of 9 full tables and %d maps (%d files), median of %d runs:\n", kMaps, 10 + 3 * kMaps,
                runs);
    std::printf("  readers alone   %8.2f ms\n", readers);
    std::printf("  content_check   %8.2f ms   (%.2f x the readers)\n", checker, checker / readers);
    if (errors_found != 0) std::printf("  the folder was not clean: %d errors\n", errors_found / runs);
    return 0;
}
