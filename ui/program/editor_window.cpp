/*
 * Links windows to their editors and installs the shell around an editor window. The lookup tries
 * the window itself, then the main window recorded by count_as_part_of.
 */
#include "editor_window.h"

#include "close_prompt.h"
#include "edit_keys.h"
#include "folder_watch.h"

#include <QVariant>

namespace ui {

QString plain_unsaved_edits_question() {
    return QStringLiteral("Изменения не сохранены. Сохранить их перед закрытием?");
}

QString TEditorWindow::unsaved_edits_question() const { return plain_unsaved_edits_question(); }

std::vector<TFollowedList> TEditorWindow::followed_lists() { return {}; }

namespace {

constexpr const char* kMainWindowProperty = "editor main window";

}  // namespace

TEditorWindow* editor_window_of(QWidget& window) {
    if (auto* editor = dynamic_cast<TEditorWindow*>(&window)) return editor;
    // An unset property reads as null. The lookup goes one step only, so a secondary window must
    // name the main window, not another secondary.
    auto* main_window = qobject_cast<QWidget*>(window.property(kMainWindowProperty).value<QObject*>());
    return main_window ? dynamic_cast<TEditorWindow*>(main_window) : nullptr;
}

void install_editor_shell(QWidget& window, TEditorWindow& editor, TButton& save_button) {
    ask_before_closing(window, editor);
    install_save_key(window, save_button);
    watch_folder_for(window, editor);
}

void count_as_part_of(QWidget& secondary, QWidget& main_window) {
    // The property holds a bare pointer: the main window must still exist whenever the secondary
    // is looked up.
    secondary.setProperty(kMainWindowProperty, QVariant::fromValue(static_cast<QObject*>(&main_window)));
}

}  // namespace ui
