/*
 * Runs a handler in a try block and turns what it throws into a false return, after a message
 * unless the user cancelled or the taker took the failure. The sink, the taker and the stack of
 * running handlers live in function-local statics, made on first use. None is locked, so all calls
 * belong on one thread.
 */
#include "guard.h"

#include "runtime/exceptions.h"
#include "runtime/file_messages.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <vector>

namespace ui {

namespace {

void show_in_message_box(MessageKind kind, const QString& text) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // a message shows its text as it stands, "<b>" and all
    box.exec();
}

MessageSink& sink() {
    static MessageSink current = show_in_message_box;
    return current;
}

FailureTaker& taker() {
    static FailureTaker current;
    return current;
}

// The handlers running now, outermost first, each with its window.
std::vector<QWidget*>& running() {
    static std::vector<QWidget*> handlers;
    return handlers;
}

class Running {
public:
    explicit Running(QWidget* window) { running().push_back(window); }
    ~Running() { running().pop_back(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

bool taken(const std::exception& failure, QWidget* window) {
    // A failure inside the taker is shown as any other.
    try {
        return taker() && taker()(failure, window);
    } catch (const std::exception& e) {
        show_error(QString::fromUtf8(runtime::shown_message(e)));
        return true;
    }
}

}  // namespace

MessageSink set_message_sink(MessageSink new_sink) {
    MessageSink previous = std::move(sink());
    // An empty sink brings the message box back, so show_error() and show_message() have something
    // to call.
    sink() = new_sink ? std::move(new_sink) : MessageSink(show_in_message_box);
    return previous;
}

void show_error(const QString& text) { sink()(MessageKind::Error, text); }

void show_message(const QString& text) { sink()(MessageKind::Information, text); }

QWidget* window_in_use() {
    for (auto window = running().rbegin(); window != running().rend(); ++window)
        if (*window) return *window;
    return nullptr;
}

bool handler_running() { return !running().empty(); }

FailureTaker set_failure_taker(FailureTaker new_taker) {
    FailureTaker previous = std::move(taker());
    taker() = std::move(new_taker);
    return previous;
}

bool guarded(const std::function<void()>& handler, QWidget* window) {
    // ECancelled derives from std::exception, so its clause has to stand first; otherwise a
    // cancellation would show a message.
    try {
        // A handler given no window takes the one around it: inside a handler of window A, a
        // timer's call pushes A again.
        const Running scope(window ? window : window_in_use());
        handler();
        return true;
    } catch (const ECancelled&) {
    } catch (const std::exception& e) {
        // Unwinding has already popped this handler, so window_in_use() looks at the enclosing
        // ones, as it did before the push.
        if (!taken(e, window ? window : window_in_use())) show_error(QString::fromUtf8(runtime::shown_message(e)));
    } catch (...) {
        show_error(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace ui
