#include "map_edits.h"

namespace map_files {

TMapEdits::TMapEdits(TMapGrid& ground, TMapGrid& decorations)
    : ground_(ground), decorations_(decorations), saved_ground_(ground), saved_decorations_(decorations) {}

void TMapEdits::load(const std::function<void()>& read) {
    const TMapGrid ground_before = ground_;
    const TMapGrid decorations_before = decorations_;
    try {
        read();
    } catch (...) {
        if (!(ground_ == ground_before && decorations_ == decorations_before)) map_replaced();
        throw;
    }
    map_replaced();
}

void TMapEdits::map_replaced() {
    history_.clear();
    saved();
}

void TMapEdits::saved() {
    saved_ground_ = ground_;
    saved_decorations_ = decorations_;
}

bool TMapEdits::unsaved() const { return !(ground_ == saved_ground_ && decorations_ == saved_decorations_); }

}  // namespace map_files
