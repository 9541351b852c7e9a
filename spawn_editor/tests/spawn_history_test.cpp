#include "runtime/exceptions.h"
#include "spawn_editor/spawn_history.h"

#include <gtest/gtest.h>

using content::TSpawn;
using content::TSpawnControls;
using content::TSpawnFields;
using content::TSpawnList;

namespace {

using spawn_editor::TSpawnHistory;

// The window's three spawn controls, holding what they were last shown.
struct Controls final : TSpawnControls {
    TSpawnFields shown;
    TSpawnFields spawn_fields() const override { return shown; }
    void show_spawn_fields(const TSpawnFields& fields) override { shown = fields; }
};

class SpawnHistory : public ::testing::Test {
protected:
    void click(int px, int py) { history.record(list, [&] { list.click_map(px, py, controls); }); }

    TSpawnList list;
    Controls controls;
    TSpawnHistory history;
};

// Placing, storing the controls, moving and deleting are steps; undo takes
// each back with the selection it had, shown in the controls, and redo
// makes it again. Selecting another spawn is no step.
TEST_F(SpawnHistory, EachKindOfChangeIsUndoneAndRedone) {
    click(60, 60);  // start spawn selected: no step
    click(200, 100);  // spawn 2 placed
    controls.shown = {5, "3", true};
    click(60, 60);  // kind, count and guard stored into spawn 2
    history.record(list, [&] { list.nudge_spawn(5, 0); });  // spawn 1 moved
    history.record(list, [&] { list.delete_spawn(controls); });  // spawn 1 deleted: spawn 2 takes its slot
    ASSERT_EQ(list.count(), 1);
    ASSERT_EQ(list.spawn(1), (TSpawn{400, 200, 5, 3, 1}));

    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.spawn(1), (TSpawn{125, 120, 1, 2, 0}));
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(controls.shown, (TSpawnFields{1, "2", false}));
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(1), (TSpawn{120, 120, 1, 2, 0}));
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2), (TSpawn{400, 200, 0, 0, 0}));
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(controls.shown, (TSpawnFields{0, "0", false}));
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_FALSE(history.undo(list, controls)) << "the click that only selected is no step";

    for (int step = 0; step < 4; ++step) ASSERT_TRUE(history.redo(list, controls));
    EXPECT_FALSE(history.redo(list, controls));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.spawn(1), (TSpawn{400, 200, 5, 3, 1}));
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(controls.shown, (TSpawnFields{5, "3", true}));
}

// The keystrokes of one number typed into a spawn are one step; anything
// else recorded, an undo or another spawn ends the run of typing, and a run
// typed back to where it began is no step.
TEST_F(SpawnHistory, ANumberTypedKeyByKeyIsOneStep) {
    const auto type = [&](const char* count) { history.record_typing(list, [&] { list.count_text_changed(count); }); };
    click(200, 100);  // spawn 2 placed and selected, count 0
    type("4");
    type("45");
    ASSERT_EQ(list.spawn(2).mob_count, 45);
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2).mob_count, 0) << "one undo takes the whole number back";
    ASSERT_TRUE(history.redo(list, controls));
    EXPECT_EQ(list.spawn(2).mob_count, 45);

    type("4");  // after a redo, a run of its own
    history.record(list, [&] { list.nudge_spawn(5, 0); });
    type("43");  // after another change, a run of its own
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2).mob_count, 4);
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2).x, 400);
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2).mob_count, 45);

    type("4");
    type("45");  // back to where the run began
    ASSERT_TRUE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(2).mob_count, 0) << "the run left no step of its own";
}

// Undoing a placed spawn that was selected leaves no selection beyond the
// list: what the controls then show is what the next store puts into the
// spawn selected, never values shown for another.
TEST_F(SpawnHistory, UndoNeverLeavesTheControlsShowingAnotherSpawn) {
    click(200, 100);
    controls.shown = {7, "4", true};
    history.record(list, [&] { list.count_text_changed("4"); });
    history.undo(list, controls);
    EXPECT_EQ(list.spawn(2).mob_count, 0);
    EXPECT_EQ(controls.shown, (TSpawnFields{0, "0", false}));
    history.undo(list, controls);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.selected(), 0);
    EXPECT_EQ(controls.shown, TSpawnFields{});
    list.store_fields(controls.spawn_fields());
    EXPECT_EQ(list.spawn(1), (TSpawn{120, 120, 1, 2, 0}));
}

// A change that fails part-way is a step as far as it went; a new step
// drops what could have been redone; clear forgets all.
TEST_F(SpawnHistory, FailedChangeIsAStepAsFarAsItWent) {
    click(60, 60);
    controls.shown = {9, "x", false};
    EXPECT_THROW(click(200, 100), runtime::EConvertError);
    ASSERT_EQ(list.spawn(1).mob_type, 9) << "the kind was stored before the count failed";
    history.undo(list, controls);
    EXPECT_EQ(list.spawn(1).mob_type, 1);
    history.record(list, [&] { list.nudge_spawn(0, 5); });
    EXPECT_FALSE(history.redo(list, controls));
    history.clear();
    EXPECT_FALSE(history.undo(list, controls));
    EXPECT_EQ(list.spawn(1).y, 125);
}

}  // namespace
