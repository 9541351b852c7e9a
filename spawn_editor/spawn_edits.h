#pragma once
// The edits of a map's spawns, as the spawn editor makes them: the steps
// since the last load, to undo and redo (see spawn_history.h), and whether
// the spawns differ from those last loaded or saved.

#include "spawn_history.h"
#include "content/spawn_list.h"

#include <functional>
#include <optional>
#include <string>

namespace spawn_editor {

class TSpawnEdits {
public:
    // The spawns as they are count as unchanged. The list must outlive
    // this.
    explicit TSpawnEdits(content::TSpawnList& list);

    // A change the user makes to the list (see TSpawnHistory::record).
    void change(const std::function<void()>& change) { history_.record(list_, change); }
    // A change typed into a box (see TSpawnHistory::record_typing).
    void typing(const std::function<void()>& change) { history_.record_typing(list_, change); }
    bool undo(content::TSpawnControls& controls) { return history_.undo(list_, controls); }
    bool redo(content::TSpawnControls& controls) { return history_.redo(list_, controls); }

    // Runs a Load of map `number`. Once it has run to its end, or failed
    // after replacing spawns, the steps before it are forgotten and the
    // spawns as they are count as unchanged; a Load that failed before any
    // spawn changed leaves the edits as they were.
    void load(const std::string& number, const std::function<void()>& read);
    // The spawns were written as those of map `number`: as they are, they
    // count as unchanged.
    void saved(const std::string& number);

    // The number of the map whose spawns the list holds: the one last
    // loaded whole or saved. None before either, and none after a Load
    // that failed having replaced spawns, which leaves a part of that
    // map's spawns.
    const std::optional<std::string>& map_number() const noexcept { return map_number_; }

    // Whether the spawns as a Save would write them (the controls' values
    // stored into the selected spawn first) differ from those last loaded
    // or saved. Values that cannot be stored (a count that is no integer)
    // count as a change. Nothing raises.
    bool unsaved(const content::TSpawnFields& shown) const noexcept;

private:
    void spawns_replaced();

    content::TSpawnList& list_;
    TSpawnHistory history_;
    content::TSpawnList::TState saved_;
    std::optional<std::string> map_number_;
};

}  // namespace spawn_editor
