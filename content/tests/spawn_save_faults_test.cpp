// A spawn save under a failure of any file operation: the spawn file is
// always the old one or the new one, byte for byte, with nothing of the
// save left beside it.

#include "content/spawn_list.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

using namespace content;

using test_support::crlf;
using test_support::write_file;

namespace {

struct NoWindow final : TSpawnControls {
    TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const TSpawnFields&) override {}
};

void put_ground() {
    std::string ground;
    for (int y = 1; y <= 30; ++y) ground += std::string(30, '1') + "\r\n";
    write_file("map01.prf", ground);
}

TEST(SpawnSave, EveryFailureLeavesTheOldSpawnFileOrTheNewOne) {
    TSpawnList list;
    TMapGrid ground;
    NoWindow controls;
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"over the spawns loaded",
         [&] {
             put_ground();
             write_file("mobs_map_file01.prf", crlf({"2", "10,20,1,2,0,", "30,40,5,0,1,"}));
             list = TSpawnList();
             list.load_spawns("1", ground, controls);
             list.click_map(200, 100, controls);  // a third spawn
         }},
        {"a new spawn file",
         [&] {
             put_ground();
             list = TSpawnList();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto figures = test_support::check_save_under_every_fault(c.prepare, [&] { list.save_spawns("1", {}); });
        EXPECT_GT(figures.failed, 0);
        std::cout << "[ figures  ] spawn save, " << c.what << ": " << figures.operations << " file operations, "
                  << figures.runs << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
                  << " kept the old file, " << figures.completed_new << " ended with the new one\n";
    }
}

}  // namespace
