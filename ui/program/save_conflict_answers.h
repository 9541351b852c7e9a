#pragma once
// What the windows do when a save finds that another program changed one
// of its files since this program saw it (save/save_conflicts.h).
//
// The save asks, over the window whose event it runs for: "Файл «X»
// изменён другой программой после загрузки." with "Заменить" (the save
// goes on, the other program's version kept as a backup), "Загрузить
// заново" and "Отмена". Either of the last two writes nothing and ends the
// handler where the save stood, without a message; "Загрузить заново" then
// loads the window's files again (TEditorWindow::load_files_again), after
// asking once more whether to drop its unsaved edits when it holds any:
// "Отмена" there keeps them, and nothing is loaded.

#include <QString>

#include <functional>

namespace ui {

// The second question, above its answers "Загрузить заново" and "Отмена".
QString drop_edits_question_text();

// Sets the question and the taking of its answers for the whole process,
// once, at start (the programs' shell and the window tests do).
void answer_save_conflicts_in_windows();

// Runs a handler's step that saves; when the save ends on the user's
// answer "Отмена" or "Загрузить заново", `take_back` first undoes what the
// handler had changed before it (a record "+" added, the entry a list
// selection chose), then the answer goes on.
void taking_back_on_answer(const std::function<void()>& step, const std::function<void()>& take_back);

}  // namespace ui
