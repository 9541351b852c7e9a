/*
 * Puts a question before a window's closing while its editor has unsaved edits. An event filter on
 * the window catches the close event, asks, and either lets the event through or stops it.
 */
#include "close_prompt.h"

#include "question.h"
#include "ui/guard.h"

#include <QCloseEvent>

namespace ui {

namespace {

constexpr CloseAnswer kAnswers[] = {CloseAnswer::Save, CloseAnswer::DontSave, CloseAnswer::Cancel};

CloseAnswer ask_about_closing(QWidget& window, const TEditorWindow& editor) {
    TQuestion question{editor.unsaved_edits_question(), {}, 0, 2};
    // Captions are added in the order of kAnswers, so the index that comes back also picks the
    // answer.
    for (CloseAnswer answer : kAnswers) question.answers << caption_of(answer);
    const int chosen = ask(window, question);
    // An index outside 0 to 2 counts as Cancel, which keeps the window and its edits.
    return chosen >= 0 && chosen < 3 ? kAnswers[chosen] : CloseAnswer::Cancel;
}

class ClosePrompt : public QObject {
public:
    ClosePrompt(QWidget& window, TEditorWindow& editor) : QObject(&window), window_(window), editor_(editor) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != &window_ || event->type() != QEvent::Close || !editor_.has_unsaved_edits()) return false;
        if (may_close()) return false;
        // Returning true keeps the event from the window; ignoring it tells Qt not to close.
        event->ignore();
        return true;
    }

private:
    bool may_close() {
        switch (ask_about_closing(window_, editor_)) {
        // The result of guarded decides: on false the window stays open.
        case CloseAnswer::Save: return guarded([this] { editor_.save_unsaved_edits(); }, &window_);
        case CloseAnswer::DontSave: return true;
        case CloseAnswer::Cancel: return false;
        }
        return false;
    }

    QWidget& window_;
    TEditorWindow& editor_;
};

}  // namespace

QString caption_of(CloseAnswer answer) {
    switch (answer) {
    case CloseAnswer::Save: return QStringLiteral("Сохранить");
    case CloseAnswer::DontSave: return QStringLiteral("Не сохранять");
    case CloseAnswer::Cancel: return QStringLiteral("Отмена");
    }
    return {};
}

void ask_before_closing(QWidget& window, TEditorWindow& editor) {
    // The window is the filter's parent and deletes it. The editor is held by reference, so it
    // must last as long as the window can receive a close event.
    window.installEventFilter(new ClosePrompt(window, editor));
}

}  // namespace ui
