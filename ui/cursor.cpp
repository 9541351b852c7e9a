#include "cursor.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace ui {

namespace {

std::function<QPoint()>& source() {
    static std::function<QPoint()> current;
    return current;
}

// The display's pixel under an event's position: the display keeps the
// cursor's place in whole pixels and reports parts of one in events.
QPoint pixel_of(QPointF global) {
    return {static_cast<int>(std::floor(global.x())), static_cast<int>(std::floor(global.y()))};
}

// Follows the cursor through the events that reach the program's windows
// (before any widget sees them): the window it entered, until it leaves or
// hides, and where the last event put it.
class PointerEvents : public QObject {
public:
    explicit PointerEvents(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
    }

    bool known() const {
        return window_ && QGuiApplication::mouseButtons() == Qt::NoButton && !QApplication::activePopupWidget();
    }
    QPoint position() const { return position_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) return false;
        switch (event->type()) {
        case QEvent::Enter:
            window_ = watched;
            position_ = pixel_of(static_cast<QEnterEvent*>(event)->globalPosition());
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            position_ = pixel_of(static_cast<QMouseEvent*>(event)->globalPosition());
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            if (window_ == watched) window_ = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QObject> window_;
    QPoint position_;
};

QPointer<PointerEvents>& pointer_events() {
    static QPointer<PointerEvents> events;
    return events;
}

}  // namespace

QPoint cursor_position() { return source() ? source()() : QCursor::pos(); }

QPoint recent_cursor_position() {
    if (source()) return source()();
    const PointerEvents* events = pointer_events();
    return events && events->known() ? events->position() : QCursor::pos();
}

void follow_cursor_events() {
    if (!pointer_events()) pointer_events() = new PointerEvents(QCoreApplication::instance());
}

void set_cursor_source_for_tests(std::function<QPoint()> new_source) { source() = std::move(new_source); }

}  // namespace ui
