#include "guard.h"

#include "runtime/exceptions.h"
#include "runtime/file_messages.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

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

}  // namespace

MessageSink set_message_sink(MessageSink new_sink) {
    MessageSink previous = std::move(sink());
    sink() = new_sink ? std::move(new_sink) : MessageSink(show_in_message_box);
    return previous;
}

void show_error(const QString& text) { sink()(MessageKind::Error, text); }

void show_message(const QString& text) { sink()(MessageKind::Information, text); }

bool guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const ECancelled&) {
    } catch (const std::exception& e) {
        show_error(QString::fromUtf8(runtime::shown_message(e)));
    } catch (...) {
        show_error(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace ui
