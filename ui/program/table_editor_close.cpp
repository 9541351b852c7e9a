/*
 * Gives the close prompt its test for edits worth asking about, comparing texts before it tries
 * the store.
 */
#include "table_editor_close.h"

#include "close_prompt.h"

namespace ui {

void ask_before_closing_table_editor(QWidget& window, const table_files::TEditedTable& table,
                                     const TTypedTexts& shown, std::function<bool()> store_would_change,
                                     std::function<void()> save) {
    // The test keeps window, table and shown by reference, so they must outlive it.
    ask_before_closing(
        window,
        [&window, &table, &shown, store_would_change = std::move(store_would_change)] {
            if (TTypedTexts(window) == shown) return false;
            return !table.loaded_once() || store_would_change();
        },
        std::move(save));
}

}  // namespace ui
