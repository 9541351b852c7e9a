// The decoration editor's save of a map under a failure of any file
// operation: the decoration and ground files are always both old or both
// new. The save is the one the window makes: the decoration file, then the
// ground file, in one transaction.

#include "content/map_grid.h"
#include "save/save_transaction.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace content;

using test_support::write_file;

namespace {

void save_map(const std::string& number, const TMapGrid& ground, const TMapGrid& decorations) {
    runtime::TSaveTransaction save;
    save.add_file(decor_map_file_name(number), decor_map_text(decorations));
    save.add_file(ground_map_file_name(number), ground_map_text(ground));
    save.commit();
}

TEST(MapSave, EveryFailureLeavesBothMapFilesOldOrBothNew) {
    TMapGrid ground, decorations;
    ground.at(3, 4) = 7;
    decorations.at(30, 30) = 42;
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"over an earlier map",
         [] {
             write_file("map07.prf", "earlier ground\r\n");
             write_file("dec_map07.prf", "earlier decorations\r\n");
         }},
        {"a new map", [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto figures =
            test_support::check_save_under_every_fault(c.prepare, [&] { save_map("7", ground, decorations); });
        EXPECT_GT(figures.failed, 0);
        std::cout << "[ figures  ] map save, " << c.what << ": " << figures.operations << " file operations, "
                  << figures.runs << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
                  << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
    }
}

}  // namespace
