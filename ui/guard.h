#pragma once
// The guard through which every event caused by the user enters the
// programs, and the sink that shows the messages of what failed.
//
// Events that code causes are plain nested calls of the handlers; events
// the user causes (typing, choosing, clicking, timer ticks) arrive as Qt
// signals and enter through guarded(), which runs the handler and hands the
// message of any failure to the sink. No exception ever crosses a Qt frame.

#include <QString>

#include <QWidget>

#include <exception>
#include <functional>

namespace ui {

// Raised where the user, asked whether to go on, chose not to: it ends the
// handler, and any handler it runs in, without a message, as a failure
// does; the question has said all there is to say.
class ECancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled by the user"; }
};

enum class MessageKind { Error, Information };

using MessageSink = std::function<void(MessageKind, const QString& text)>;

// Where messages go: a message box in the programs (the default), a
// recorder in tests. Returns the previous sink.
MessageSink set_message_sink(MessageSink sink);

// Shows a failure's message as the application's default handler does.
void show_error(const QString& text);
// The plain message box of a handler.
void show_message(const QString& text);

// Runs a handler for an event the user caused in a window (the one the
// control lies in; none for a timer); a failure ends the handler and its
// message is shown (ECancelled shows none, nor does a failure the taker
// below takes). Returns whether the handler ran to its end.
bool guarded(const std::function<void()>& handler, QWidget* window = nullptr);

// The window of the innermost handler running now that was given one, or
// none.
QWidget* window_in_use();
// Whether a handler runs now: what changes a window by itself (a reload
// of files another program changed) waits until it has ended.
bool handler_running();

// Failures that carry an answer the user gave rather than a fault (a save
// they cancelled, one after which the files are to be loaded again): the
// program shell sets a taker, which acts on them for the window of the
// handler (or none) and returns whether it took the failure; a taken
// failure shows no message. Returns the previous taker.
using FailureTaker = std::function<bool(const std::exception& failure, QWidget* window)>;
FailureTaker set_failure_taker(FailureTaker taker);

}  // namespace ui
