// The sample folder is what users start from: every file of it is in the
// form its program writes, so that a first save changes nothing the user
// did not edit.

#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/map_grid.h"
#include "content/monster_table.h"
#include "content/quest_table.h"
#include "content/spawn_list.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using test_support::read_file;

// Lets the spawn list load without a window: it offers default field values and ignores what it is
// told to show.
class NoSpawnControls final : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

// Pairs one program's load and save with the files to compare afterwards; the function works on
// the files in the current folder.
struct ProgramRoad {
    const char* program;
    std::vector<std::string> files;
    std::function<void()> load_and_save;
};

TEST(SampleFolder, EachProgramSavesItsFilesBackByteForByte) {
    // The number is given without a leading zero, while the files it leads to are map01.prf,
    // dec_map01.prf and mobs_map_file01.prf.
    const std::string sample_map = "1";
    const ProgramRoad roads[] = {
        {"item editor", {"items_file.prf", "items_name_file.prf"},
         [] {
             content::TItemTable items;
             items.load_items();
             items.write_files();
         }},
        {"loot editor", {"loot_file.prf"},
         [] {
             content::TLootTable loots;
             loots.load_loots();
             loots.write_files();
         }},
        {"monster editor", {"mobs_file.prf", "mobs_name_file.prf"},
         [] {
             content::TMonsterTable monsters;
             monsters.load_monsters();
             monsters.write_files();
         }},
        {"quest editor", {"quest_attr.prf", "quest_name.prf", "quest_tip.prf"},
         [] {
             content::TQuestTable quests;
             const auto nothing = [](const std::string&) {};
             quests.load_quests({[] {}, nothing, nothing, nothing, [] {}});
             quests.write_files();
         }},
        {"decoration editor", {"map01.prf", "dec_map01.prf"},
         [&] {
             content::TMapGrid ground, decorations;
             content::read_ground_map(sample_map, ground);
             content::read_decor_map(sample_map, decorations);
             // Both grids are read before either file is written, so the save works from the
             // sample's own bytes.
             content::write_decor_map(sample_map, decorations);
             content::write_ground_map(sample_map, ground);
         }},
        {"spawn editor", {"mobs_map_file01.prf"},
         [&] {
             content::TSpawnList spawns;
             content::TMapGrid ground;
             NoSpawnControls controls;
             spawns.load_spawns(sample_map, ground, controls);
             spawns.save_spawns(sample_map, {});
         }},
    };
    for (const ProgramRoad& road : roads) {
        // A new folder for each program, so that no check reads a file another program has
        // written.
        test_support::WorkingFolder folder;
        // Copies the whole sample, not just the files compared, under bare names into the current
        // folder. copy_file takes regular files only, so a subfolder in the sample would make this
        // throw.
        for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_DIR))
            std::filesystem::copy_file(entry.path(), entry.path().filename());
        // A program that throws ends the whole test, since its files would not be worth comparing;
        // a difference in bytes below is reported and the loop goes on.
        ASSERT_NO_THROW(road.load_and_save()) << road.program;
        for (const std::string& file : road.files)
            EXPECT_EQ(read_file(file), read_file(std::string(SAMPLE_DIR) + "/" + file)) << road.program << ": " << file;
    }
}

}  // namespace
