#pragma once
// The icon of a program's menu entry (packaging/icons), as the icon of its
// windows: built into the program with add_menu_icon(WINDOW_LIBRARY PROGRAM)
// in CMake, and found here by the program's target name ("loot_editor").

#include <QIcon>
#include <QStringView>

namespace ui {

// Every size built in; a null icon when none was.
QIcon menu_icon(QStringView program);

}  // namespace ui
