// Another program on the same content folder, for the tests of windows
// that share their folder: it loads, changes and saves files through the
// model of content/ as a program does, in the working folder, and prints
// what it saved. A save over a change it did not see is refused (no
// question is set), and the command fails with the message.
//
//   other_program add-item NAME              an item named NAME at the end
//   other_program add-monster NAME           a monster named NAME at the end
//   other_program rename-quest N NAME        quest N renamed
//   other_program set-loot-name N K          loot N named by loot name K
//   other_program paint MAP LAYER CODE       cell 1,1 of map MAP's ground or decor layer
//   other_program add-spawn MAP X Y          a spawn at pixel X, Y of map MAP
//   other_program loop-rename SECONDS N WHO  item N renamed "WHO 1", "WHO 2"... for SECONDS,
//                                            a refused save loaded again and tried again;
//                                            prints "saved WHO n" for each that went through,
//                                            and fails when a load no longer finds its last name

#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/map_grid.h"
#include "content/monster_table.h"
#include "content/quest_table.h"
#include "content/spawn_list.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/file_messages.h"
#include "save/save_transaction.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

void add_item(const std::string& name) {
    content::TItemTable items;
    items.load_items();
    const std::int32_t added = items.add_item();
    items.names[0].set_name(added, name);
    items.write_files();
}

void add_monster(const std::string& name) {
    content::TMonsterTable monsters;
    monsters.load_monsters();
    const std::int32_t added = monsters.add_monster();
    monsters.names[0].set_name(added, name);
    monsters.write_files();
}

void rename_quest(int quest, const std::string& name) {
    content::TQuestTable quests;
    quests.load_quests({[] {}, [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {},
                        [] {}});
    quests.names[0].set_name(quest, name);  // the names list comes first
    quests.write_files();
}

void set_loot_name(int loot, int name_number) {
    content::TLootTable loots;
    loots.load_loots();
    loots.records.set_cell(loot, content::kLootNameField, name_number);
    loots.write_files();
}

void paint(const std::string& map, const std::string& layer, int code) {
    content::TMapGrid ground, decorations;
    content::read_ground_map(map, ground);
    content::read_decor_map(map, decorations);
    (layer == "ground" ? ground : decorations).at(1, 1) = code;
    runtime::TSaveTransaction save;
    save.add_file(content::decor_map_file_name(map), content::decor_map_text(decorations));
    save.add_file(content::ground_map_file_name(map), content::ground_map_text(ground));
    save.commit();
}

class NoControls : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {0, "1", false}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

void add_spawn(const std::string& map, int x, int y) {
    content::TSpawnList spawns;
    content::TMapGrid ground;
    NoControls controls;
    spawns.load_spawns(map, ground, controls);
    spawns.add_spawn(x, y);
    spawns.save_spawns(map, controls.spawn_fields());
}

void loop_rename(double seconds, int item, const std::string& who) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string last_saved;
    for (int n = 1; std::chrono::steady_clock::now() < until;) {
        content::TItemTable items;
        items.load_items();
        if (!last_saved.empty() && items.item_names().name(item) != last_saved)
            throw std::runtime_error("lost: " + last_saved + ", the file holds " + items.item_names().name(item));
        const std::string name = who + " " + std::to_string(n);
        items.names[0].set_name(item, name);
        try {
            items.write_files();
            std::printf("saved %s\n", name.c_str());
            std::fflush(stdout);
            last_saved = name;
            ++n;
        } catch (const runtime::ERefused&) {
            // Another program's change: loaded at the next turn.
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 3000));  // the user edits
    }
}

int number(const std::string& text) { return std::atoi(text.c_str()); }

// Names come in UTF-8 and go into the files in their code page.
std::string ansi(const std::string& utf8) { return runtime::utf8_to_ansi(utf8); }

const std::map<std::string, std::pair<std::size_t, std::function<void(const Arguments&)>>> kCommands{
    {"add-item", {1, [](const Arguments& a) { add_item(ansi(a[0])); }}},
    {"add-monster", {1, [](const Arguments& a) { add_monster(ansi(a[0])); }}},
    {"rename-quest", {2, [](const Arguments& a) { rename_quest(number(a[0]), ansi(a[1])); }}},
    {"set-loot-name", {2, [](const Arguments& a) { set_loot_name(number(a[0]), number(a[1])); }}},
    {"paint", {3, [](const Arguments& a) { paint(a[0], a[1], number(a[2])); }}},
    {"add-spawn", {3, [](const Arguments& a) { add_spawn(a[0], number(a[1]), number(a[2])); }}},
    {"loop-rename", {3, [](const Arguments& a) { loop_rename(std::atof(a[0].c_str()), number(a[1]), a[2]); }}},
};

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments(argv + 1, argv + argc);
    const auto command = arguments.empty() ? kCommands.end() : kCommands.find(arguments[0]);
    if (command == kCommands.end() || arguments.size() != command->second.first + 1) {
        std::fprintf(stderr, "usage: other_program COMMAND ARGUMENTS (see its source)\n");
        return 2;
    }
    try {
        command->second.second(Arguments(arguments.begin() + 1, arguments.end()));
    } catch (const std::exception& e) {
        std::printf("%s\n", runtime::shown_message(e).c_str());  // UTF-8
        return 1;
    }
    return 0;
}
