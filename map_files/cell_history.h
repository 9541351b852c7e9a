#pragma once
// The cells painted into a map's layers since its last load, so that they
// can be taken back and painted again: one step per cell whose code a
// click changed, undone from the latest.

#include "content/map_grid.h"

#include <cstdint>
#include <vector>

namespace map_files {

class TCellHistory {
public:
    // Stores the code into cell [x][y] of the grid; a code that differs
    // from the cell's becomes the latest step, and what was undone before
    // can no longer be redone. A cell outside the grid raises
    // std::out_of_range and changes nothing. The grid must outlive the
    // history, or the history be cleared first.
    void paint(content::TMapGrid& grid, int x, int y, std::int32_t code);

    // Puts the latest step's cell back to its code before the step;
    // returns false when there is none.
    bool undo();
    // Paints again the step undone last; false when there is none.
    bool redo();

    // Forgets every step (a load replaces the map).
    void clear() noexcept;

    bool can_undo() const noexcept { return !done_.empty(); }
    bool can_redo() const noexcept { return !undone_.empty(); }

private:
    struct TCellChange {
        content::TMapGrid* grid;
        int x;
        int y;
        std::int32_t before;
        std::int32_t after;
    };

    std::vector<TCellChange> done_;
    std::vector<TCellChange> undone_;
};

}  // namespace map_files
