#include "editor_window.h"

#include "close_prompt.h"
#include "edit_keys.h"

namespace ui {

QString plain_unsaved_edits_question() {
    return QStringLiteral("Изменения не сохранены. Сохранить их перед закрытием?");
}

QString TEditorWindow::unsaved_edits_question() const { return plain_unsaved_edits_question(); }

TEditorWindow* editor_window_of(QWidget& window) { return dynamic_cast<TEditorWindow*>(&window); }

void install_editor_shell(QWidget& window, TEditorWindow& editor, TButton& save_button) {
    ask_before_closing(window, editor);
    install_save_key(window, save_button);
}

}  // namespace ui
