#pragma once
// Closing a main window that would drop edits asks first whether to save
// them: "Сохранить" runs the window's own Save, and closes only when it
// succeeded (a refused or failed save shows its message and keeps the
// window open); "Не сохранять" closes; "Отмена" keeps the window open.
// When nothing would be lost, the window closes at once, without a word.

#include <QWidget>

#include <functional>

namespace ui {

enum class CloseAnswer { Save, DontSave, Cancel };

// Asks the user; a message box in the programs, a scripted answer in
// tests. Returns the previous one; an empty one restores the box.
using CloseQuestion = std::function<CloseAnswer(QWidget& window)>;
CloseQuestion set_close_question(CloseQuestion question);

// would_lose tells whether closing now would drop edits; it must not
// raise. save is the window's Save handler.
void ask_before_closing(QWidget& window, std::function<bool()> would_lose, std::function<void()> save);

}  // namespace ui
