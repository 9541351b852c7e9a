#pragma once
// The changes made to a map's spawns since its last load, so that they can
// be taken back and made again: placed, moved and deleted spawns, and the
// kind, count and guard flag stored into a spawn. Each change the user
// makes that leaves the spawns different is one step; a change that only
// selects another spawn is none.

#include "content/spawn_list.h"

#include <cstdint>
#include <functional>
#include <optional>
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
    // Records a change made by typing into a box, one keystroke at a time:
    // the changes of one run of typing into the same spawn, with nothing
    // else recorded, undone or redone between, are one step ("45" typed is
    // one step, not "4" and then "45"). A run that comes back to where it
    // began is no step.
    void record_typing(content::TSpawnList& list, const std::function<void()>& change);

    // Takes the list back to where it was before the latest step (its
    // selection too, shown in the controls); false when there is none.
    bool undo(content::TSpawnList& list, content::TSpawnControls& controls);
    // Makes the step undone last again; false when there is none.
    bool redo(content::TSpawnList& list, content::TSpawnControls& controls);

    // Forgets every step (a load replaces the spawns).
    void clear() noexcept;

private:
    void run_recorded(content::TSpawnList& list, const std::function<void()>& change, bool typing);
    void step_back(std::vector<content::TSpawnList::TState>& from, std::vector<content::TSpawnList::TState>& to,
                   content::TSpawnList& list, content::TSpawnControls& controls);

    std::vector<content::TSpawnList::TState> done_;
    std::vector<content::TSpawnList::TState> undone_;
    int running_ = 0;

    // The run of typing the latest change belongs to.
    struct TypingRun {
        std::int32_t spawn = 0;  // the spawn typed into
        bool has_step = false;   // the latest step is the run's
    };
    std::optional<TypingRun> typing_;
};

}  // namespace spawn_editor
