/*
 * Both layers are kept as full copies of their last loaded or saved state, and unsaved() compares
 * the live grids with them, so a cell painted back to its old code counts as unchanged again.
 * load() also copies both layers before reading, to learn which of them a failed read has touched.
 */
#include "map_edits.h"

namespace map_files {

TMapEdits::TMapEdits(content::TMapGrid& ground, content::TMapGrid& decorations)
    : ground_(ground), decorations_(decorations), saved_ground_(ground), saved_decorations_(decorations) {}

void TMapEdits::load(const std::string& number, const std::function<void()>& read) {
    const content::TMapGrid ground_before = ground_;
    const content::TMapGrid decorations_before = decorations_;
    try {
        read();
    } catch (...) {
        // A layer the failed Load replaced, whole or in part, is the new
        // map's; one it left alone keeps its edits.
        const bool ground_replaced = !(ground_ == ground_before);
        const bool decorations_replaced = !(decorations_ == decorations_before);
        if (ground_replaced || decorations_replaced) {
            history_.clear();
            map_number_.reset();
        }
        if (ground_replaced) saved_ground_ = ground_;
        if (decorations_replaced) saved_decorations_ = decorations_;
        throw;
    }
    // The steps hold codes of the map before, so undoing one now would put an old code into the
    // new map.
    history_.clear();
    saved(number);
}

void TMapEdits::saved(const std::string& number) {
    saved_ground_ = ground_;
    saved_decorations_ = decorations_;
    map_number_ = number;
}

bool TMapEdits::unsaved() const { return !(ground_ == saved_ground_ && decorations_ == saved_decorations_); }

}  // namespace map_files
