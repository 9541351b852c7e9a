/*
 * Keeps undo and redo as two stacks of whole list states. A recorded change pushes the state
 * before it and empties the redo stack; undo and redo pop a state from one stack and push the
 * current one onto the other. A nesting counter keeps changes made inside another from becoming
 * steps.
 */
#include "spawn_history.h"

using content::TSpawnControls;
using content::TSpawnList;

namespace spawn_editor {

void TSpawnHistory::record(TSpawnList& list, const std::function<void()>& change) {
    run_recorded(list, change, false);
}

void TSpawnHistory::record_typing(TSpawnList& list, const std::function<void()>& change) {
    run_recorded(list, change, true);
}

void TSpawnHistory::run_recorded(TSpawnList& list, const std::function<void()>& change, bool typing) {
    if (running_ > 0) {
        change();
        return;
    }
    const TSpawnList::TState before = list.state();
    // With a count of 1 replaced by typing 4, then 5, the first key pushes the state holding 1;
    // the second finds the same spawn with has_step set and pushes nothing.
    const bool continues_run = typing && typing_ && typing_->spawn == before.selected && typing_->has_step;
    if (!typing || !continues_run) typing_.reset();
    const auto keep_if_changed = [&] {
        if (continues_run) {
            // The run's step keeps the spawns as they were before its first
            // keystroke.
            if (done_.back().same_spawns(list.state())) {
                done_.pop_back();
                // The next key that changes the spawns then pushes a fresh step.
                typing_->has_step = false;
            }
            return;
        }
        const bool changed = !before.same_spawns(list.state());
        if (typing) typing_ = TypingRun{before.selected, changed};
        if (!changed) return;
        done_.push_back(before);
        undone_.clear();
    };
    ++running_;
    try {
        change();
    } catch (...) {
        // Without this, later changes would count as nested and go unrecorded.
        --running_;
        keep_if_changed();
        throw;
    }
    --running_;
    keep_if_changed();
}

void TSpawnHistory::step_back(std::vector<TSpawnList::TState>& from, std::vector<TSpawnList::TState>& to,
                              TSpawnList& list, TSpawnControls& controls) {
    typing_.reset();
    // A copy, because pop_back destroys the element.
    const TSpawnList::TState target = from.back();
    from.pop_back();
    to.push_back(list.state());
    // Showing the spawn sets the count text, whose change stores the same
    // count again: part of this step, not one of its own.
    ++running_;
    try {
        list.restore(target, controls);
    } catch (...) {
        --running_;
        throw;
    }
    --running_;
}

bool TSpawnHistory::undo(TSpawnList& list, TSpawnControls& controls) {
    if (done_.empty()) return false;
    step_back(done_, undone_, list, controls);
    return true;
}

bool TSpawnHistory::redo(TSpawnList& list, TSpawnControls& controls) {
    if (undone_.empty()) return false;
    step_back(undone_, done_, list, controls);
    return true;
}

void TSpawnHistory::clear() noexcept {
    done_.clear();
    undone_.clear();
    typing_.reset();
}

}  // namespace spawn_editor
