/*
 * Runs the content readers over a folder with no window behind them, dropping what they load, and
 * times a piece of work by its median. The two functions are independent: callers wrap the first
 * in a lambda and pass it to the second.
 */
#include "folder_readers.h"

#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/monster_table.h"
#include "content/quest_table.h"
#include "content/spawn_list.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

namespace {

// Stands in for the form load_spawns expects: it returns empty fields and ignores what it is told
// to show.
class TNoControls final : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

}  // namespace

void read_with_the_readers(int maps) {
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
    for (int map = 1; map <= maps; ++map) {
        const std::string number = std::to_string(map);
        // Fresh for each map, so nothing carries over; ground must be read before load_spawns
        // takes it.
        content::TMapGrid ground, decorations;
        content::read_ground_map(number, ground);
        content::read_decor_map(number, decorations);
        content::TSpawnList spawns;
        TNoControls controls;
        spawns.load_spawns(number, ground, controls);
    }
}

double median_milliseconds(const std::function<void()>& work, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // For an even count this picks the upper middle value: 20 runs give index 10, the eleventh
    // smallest. runs must be at least 1.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench
