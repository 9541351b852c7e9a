/*
 * Connects save conflicts to the windows through two hooks. One asks the user what to do about
 * files that another program changed; the other takes the ESaveCancelled and ELoadAgain failures,
 * loading the window's files again for the latter. taking_back_on_answer lets a caller undo a step
 * that ended in either of them.
 */
#include "save_conflict_answers.h"

#include "editor_window.h"
#include "question.h"
#include "runtime/code_page.h"
#include "save/save_conflicts.h"
#include "ui/guard.h"

#include <QApplication>

namespace ui {

namespace {

// The order must match the captions in ask_about_changed_files, since the chosen position indexes
// this array.
constexpr runtime::TConflictAnswer kAnswers[] = {runtime::TConflictAnswer::Replace,
                                                 runtime::TConflictAnswer::LoadAgain,
                                                 runtime::TConflictAnswer::Cancel};

// The window the question is asked over: that of the event being handled,
// else the active one, else any window shown.
QWidget* window_to_ask_over() {
    if (QWidget* window = window_in_use()) return window;
    if (QWidget* window = QApplication::activeWindow()) return window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) return window;
    return nullptr;
}

runtime::TConflictAnswer ask_about_changed_files(const std::vector<std::string>& changed_files) {
    QWidget* window = window_to_ask_over();
    // With no window to ask over, nothing is replaced or loaded.
    if (!window) return runtime::TConflictAnswer::Cancel;
    // Both 2s point at the cancel caption, so Enter and Escape alike cancel.
    const TQuestion question{QString::fromUtf8(runtime::save_conflict_question_text(changed_files)),
                             {QString::fromUtf8(runtime::kReplaceCaption), QString::fromUtf8(runtime::kLoadAgainCaption),
                              QString::fromUtf8(runtime::kCancelCaption)},
                             2, 2};
    const int chosen = ask(*window, question);
    // Position 1 gives LoadAgain; a position outside the array counts as Cancel.
    return chosen >= 0 && chosen < 3 ? kAnswers[chosen] : runtime::TConflictAnswer::Cancel;
}

// "Загрузить заново" drops what the window holds unsaved: asked first.
bool may_drop_unsaved_edits(QWidget& window, const TEditorWindow& editor) {
    if (!editor.has_unsaved_edits()) return true;
    const TQuestion question{drop_edits_question_text(),
                             {QString::fromUtf8(runtime::kLoadAgainCaption), QString::fromUtf8(runtime::kCancelCaption)},
                             1, 1};
    // Position 0 alone agrees to drop the edits; Enter and Escape give 1, which keeps them.
    return ask(window, question) == 0;
}

// Returns true for the two failures that stand for a conflict answer, even when nothing is loaded,
// and false for any other.
bool take_conflict_answer(const std::exception& failure, QWidget* window) {
    if (dynamic_cast<const runtime::ESaveCancelled*>(&failure)) return true;
    if (!dynamic_cast<const runtime::ELoadAgain*>(&failure)) return false;
    TEditorWindow* editor = window ? editor_window_of(*window) : nullptr;
    // Without an editor window there is nothing to load again, yet the failure still counts as
    // taken.
    if (!editor) return true;
    QWidget& asked_over = *window;
    if (may_drop_unsaved_edits(asked_over, *editor)) guarded([editor] { editor->load_files_again(); }, window);
    return true;
}

}  // namespace

QString drop_edits_question_text() {
    return QStringLiteral("Несохранённые изменения в этом окне пропадут: файлы будут загружены заново в том "
                          "виде, в каком их сохранила другая программа.");
}

// Other exceptions pass through without take_back. The bare throw passes the same exception on, so
// the caller still learns how the step ended; if take_back itself throws, its exception goes out
// instead.
void taking_back_on_answer(const std::function<void()>& step, const std::function<void()>& take_back) {
    try {
        step();
    } catch (const runtime::ESaveCancelled&) {
        take_back();
        throw;
    } catch (const runtime::ELoadAgain&) {
        take_back();
        throw;
    }
}

void answer_save_conflicts_in_windows() {
    runtime::set_save_conflict_question(ask_about_changed_files);
    set_failure_taker(take_conflict_answer);
}

}  // namespace ui
