#pragma once
// The changes made to a map's spawns since its last load, so that they can
// be taken back and made again: placed, moved and deleted spawns, and the
// kind, count and guard flag stored into a spawn. Each change the user
// makes that leaves the spawns different is one step; a change that only
// selects another spawn is none.

#include "content/spawn_list.h"

#include <functional>
#include <vector>

namespace spawn_editor {

class TSpawnHistory {
public:
    // Runs a change of the list; when its spawns differ afterwards, whether
    // the change ran to its end or failed part-way, the list as it was
    // before becomes the latest step, and what was undone before can no
    // longer be redone. A change recorded while another runs is part of
    // that one. A failure goes on to the caller.
    void record(content::TSpawnList& list, const std::function<void()>& change);

    // Takes the list back to where it was before the latest step (its
    // selection too, shown in the controls); false when there is none.
    bool undo(content::TSpawnList& list, content::TSpawnControls& controls);
    // Makes the step undone last again; false when there is none.
    bool redo(content::TSpawnList& list, content::TSpawnControls& controls);

    // Forgets every step (a load replaces the spawns).
    void clear() noexcept;

private:
    void step_back(std::vector<content::TSpawnList::TState>& from, std::vector<content::TSpawnList::TState>& to,
                   content::TSpawnList& list, content::TSpawnControls& controls);

    std::vector<content::TSpawnList::TState> done_;
    std::vector<content::TSpawnList::TState> undone_;
    int running_ = 0;
};

}  // namespace spawn_editor
