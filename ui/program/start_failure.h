#pragma once
// A program that cannot start (a wrong option, a folder that is not there)
// says why on the standard error and, where there is a display to show it
// on, in a message box too; without a display it ends all the same.

#include <QString>

#include <string>

namespace ui {

// Prints MESSAGE (UTF-8) to the standard error; shows it in a message box
// titled TITLE when SHOW_BOX and a display can be reached (never on the
// offscreen platform, where nobody could close it). Returns EXIT_CODE.
int end_at_start(int& argc, char** argv, const QString& title, const std::string& message, int exit_code,
                 bool show_box);

}  // namespace ui
