#include "table_editor_edits.h"

namespace ui {

bool table_editor_has_unsaved_edits(const QWidget& window, const table_files::TEditedTable& table,
                                    const TTypedTexts& shown, const std::function<bool()>& stored_differs) noexcept {
    const bool boxes_changed = TTypedTexts(window) != shown;
    if (!table.files_known()) return boxes_changed;
    return boxes_changed ? stored_differs() : !table.matches_files();
}

}  // namespace ui
