/*
 * Records single-cell edits on map grids so they can be reversed and repeated, moving each record
 * between a done and an undone stack.
 */
#include "cell_history.h"

namespace map_files {

void TCellHistory::paint(content::TMapGrid& grid, int x, int y, std::int32_t code) {
    std::int32_t& cell = grid.at(x, y);
    if (cell == code) return;
    // The record keeps the grid's address, so the grid must outlive it or clear() must run first.
    done_.push_back({&grid, x, y, cell, code});
    undone_.clear();
    cell = code;
}

bool TCellHistory::undo() {
    if (done_.empty()) return false;
    const TCellChange change = done_.back();
    done_.pop_back();
    change.grid->at(change.x, change.y) = change.before;
    undone_.push_back(change);
    return true;
}

bool TCellHistory::redo() {
    if (undone_.empty()) return false;
    const TCellChange change = undone_.back();
    undone_.pop_back();
    change.grid->at(change.x, change.y) = change.after;
    done_.push_back(change);
    return true;
}

void TCellHistory::clear() noexcept {
    done_.clear();
    undone_.clear();
}

}  // namespace map_files
