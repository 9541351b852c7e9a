#include "map_files/cell_history.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using map_files::TCellHistory;
using content::TMapGrid;

// Steps of two layers are undone from the latest, whichever layer they
// painted, and redone in the order they were made; a click that stores the
// code a cell already holds is no step.
TEST(CellHistory, UndoesAndRedoesStepsOfBothLayersInOrder) {
    content::TMapGrid ground, decorations;
    TCellHistory history;
    history.paint(ground, 1, 1, 2);
    history.paint(decorations, 1, 1, 5);
    history.paint(ground, 1, 1, 9);
    history.paint(ground, 1, 1, 9);

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ground.at(1, 1), 2);
    EXPECT_EQ(decorations.at(1, 1), 5);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(decorations.at(1, 1), 0);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ground, content::TMapGrid());
    EXPECT_FALSE(history.undo());

    ASSERT_TRUE(history.redo());
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(ground.at(1, 1), 2);
    EXPECT_EQ(decorations.at(1, 1), 5);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(ground.at(1, 1), 9);
    EXPECT_FALSE(history.redo());
}

// A new step after an undo drops what could have been redone; a clear
// forgets both ways; a cell off the grid is no step and changes nothing.
TEST(CellHistory, NewStepDropsTheRedoneAndClearForgetsAll) {
    content::TMapGrid ground;
    TCellHistory history;
    history.paint(ground, 3, 4, 1);
    history.paint(ground, 5, 6, 2);
    history.undo();
    history.paint(ground, 7, 8, 9);
    EXPECT_FALSE(history.can_redo());
    EXPECT_THROW(history.paint(ground, 31, 1, 1), std::out_of_range);
    history.undo();
    EXPECT_EQ(ground.at(7, 8), 0);
    EXPECT_EQ(ground.at(3, 4), 1);

    history.clear();
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(ground.at(3, 4), 1);
}

}  // namespace
