/*
 * Takes a snapshot of the boxes when called and compares against it on closing until the table has
 * loaded once; from then on store_would_change decides.
 */
#include "table_editor_close.h"

#include "close_prompt.h"
#include "typed_texts.h"

namespace ui {

void ask_before_closing_table_editor(QWidget& window, const table_files::TEditedTable& table,
                                     std::function<bool()> store_would_change, std::function<void()> save) {
    const TTypedTexts designed(window);
    // window and table are held by reference, the snapshot by copy.
    ask_before_closing(
        window,
        [&window, &table, designed, store_would_change = std::move(store_would_change)] {
            if (!table.loaded_once()) return TTypedTexts(window) != designed;
            return store_would_change();
        },
        std::move(save));
}

}  // namespace ui
