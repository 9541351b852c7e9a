#pragma once
// Closing a main window that holds unsaved edits asks first whether to
// save them: "Сохранить" saves them (TEditorWindow::save_unsaved_edits)
// and closes only when that succeeded (a refused or failed save shows its
// message and keeps the window open, and so does one the user stopped);
// "Не сохранять" closes; "Отмена" keeps the window open. When nothing
// would be lost, the window closes at once, without a word.

#include "editor_window.h"

#include <QString>
#include <QWidget>

namespace ui {

enum class CloseAnswer { Save, DontSave, Cancel };

// The caption of the answer in the question: "Сохранить", "Не сохранять",
// "Отмена".
QString caption_of(CloseAnswer answer);

// The question goes through ask() (question.h).
void ask_before_closing(QWidget& window, TEditorWindow& editor);

}  // namespace ui
