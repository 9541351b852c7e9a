#pragma once
// The edits of a map's two layers, as the decoration editor makes them:
// the cells painted since the last load, to undo and redo, whether the
// layers differ from the map as it was last loaded or saved, and which map
// that was.

#include "cell_history.h"
#include "content/map_grid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace map_files {

class TMapEdits {
public:
    // The layers as they are count as unchanged. Both must outlive this.
    TMapEdits(content::TMapGrid& ground, content::TMapGrid& decorations);

    // A click's code into a cell of one of the two layers (see
    // TCellHistory::paint).
    void paint(content::TMapGrid& layer, int x, int y, std::int32_t code) { history_.paint(layer, x, y, code); }
    bool undo() { return history_.undo(); }
    bool redo() { return history_.redo(); }

    // Runs a Load of the layers of map `number`. Once it has run to its
    // end the map is a new one: the steps before it are forgotten and the
    // layers as they are count as unchanged. A Load that failed after
    // replacing cells forgets the steps too, and the layer it replaced
    // (whole or in part) counts as unchanged; a layer it left alone keeps
    // its edits. A Load that failed before any cell changed leaves the
    // edits as they were.
    void load(const std::string& number, const std::function<void()>& read);
    // The layers were written as map `number`: as they are, they count as
    // unchanged.
    void saved(const std::string& number);

    // The number of the map the layers hold: the one last loaded whole or
    // saved. None before either, and none after a Load that failed having
    // replaced cells, as the layers then hold parts of two maps.
    const std::optional<std::string>& map_number() const noexcept { return map_number_; }

    // Whether a cell differs from the map as last loaded or saved.
    bool unsaved() const;

private:
    content::TMapGrid& ground_;
    content::TMapGrid& decorations_;
    TCellHistory history_;
    content::TMapGrid saved_ground_;
    content::TMapGrid saved_decorations_;
    std::optional<std::string> map_number_;
};

}  // namespace map_files
