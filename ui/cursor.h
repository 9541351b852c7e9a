#pragma once
// The screen position of the mouse cursor, read when a tick or a click is
// handled. Tests put their own position in its place.

#include <QPoint>

#include <functional>

namespace ui {

QPoint cursor_position();

// Replaces the source of the cursor position; an empty function restores
// the real cursor.
void set_cursor_source_for_tests(std::function<QPoint()> source);

}  // namespace ui
