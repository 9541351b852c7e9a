#pragma once
// The icon of a program's menu entry (packaging/icons), as the icon of its
// windows, at the sizes a title bar and a task bar show. add_menu_icon(
// WINDOW_LIBRARY PROGRAM) in CMake builds its pixels into the program, as
// the header "menu_icons/PROGRAM.h" (made by menu_icon_pixels.cpp):
//
//     setWindowIcon(ui::menu_icon(menu_icons::loot_editor::pictures));

#include <QIcon>

#include <cstdint>
#include <span>

namespace ui {

// A picture of the icon at one size: ARGB pixels (alpha not multiplied
// in), a line after the other.
struct MenuIconPicture {
    int width;
    int height;
    const std::uint32_t* argb;
};

QIcon menu_icon(std::span<const MenuIconPicture> pictures);

}  // namespace ui
