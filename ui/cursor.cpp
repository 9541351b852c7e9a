#include "cursor.h"

#include <QCursor>

namespace ui {

namespace {
std::function<QPoint()>& source() {
    static std::function<QPoint()> current;
    return current;
}
}  // namespace

QPoint cursor_position() { return source() ? source()() : QCursor::pos(); }

void set_cursor_source_for_tests(std::function<QPoint()> new_source) { source() = std::move(new_source); }

}  // namespace ui
