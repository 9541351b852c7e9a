/*
 * Detects unsaved work by comparing the list's state with a kept copy; undo and redo leave that
 * copy alone, so undoing back to it counts as unchanged.
 */
#include "spawn_edits.h"

namespace spawn_editor {

TSpawnEdits::TSpawnEdits(content::TSpawnList& list) : list_(list), saved_(list.state()) {}

void TSpawnEdits::load(const std::string& number, const std::function<void()>& read) {
    const content::TSpawnList::TState before = list_.state();
    try {
        read();
    } catch (...) {
        if (!before.same_spawns(list_.state())) {
            spawns_replaced();
            map_number_.reset();
        }
        throw;
    }
    spawns_replaced();
    map_number_ = number;
}

void TSpawnEdits::spawns_replaced() {
    history_.clear();
    saved_ = list_.state();
}

void TSpawnEdits::saved(const std::string& number) {
    saved_ = list_.state();
    map_number_ = number;
}

bool TSpawnEdits::unsaved(const content::TSpawnFields& shown) const noexcept {
    try {
        // Storing the shown fields changes a list, so a copy takes them; a throw from the copy or
        // the store must not leave this noexcept method.
        content::TSpawnList as_saved = list_;
        as_saved.store_fields(shown);
        return !as_saved.state().same_spawns(saved_);
    } catch (...) {
        return true;
    }
}

}  // namespace spawn_editor
