#pragma once
// The screen position of the mouse cursor, read when a tick or a click is
// handled. Tests put their own position in its place.

#include <QPoint>

#include <functional>

namespace ui {

// Where the cursor is now, as the display says.
QPoint cursor_position();

// Where the cursor is, as the pointer events of the program's windows last
// told it while the cursor is over one of them, no button is held and no
// pop-up is open; elsewhere as the display says. The events may lag the
// cursor by the events still waiting to be handled: for the cursor fields
// that timers refresh, which would otherwise ask the display (a round trip
// to the X server) 25 times a second.
QPoint recent_cursor_position();

// Starts following the cursor through the windows' events, for
// recent_cursor_position(): the application does so before it opens any
// window.
void follow_cursor_events();

// Replaces the source of the cursor position; an empty function restores
// the real cursor.
void set_cursor_source_for_tests(std::function<QPoint()> source);

}  // namespace ui
