#pragma once
// Qt's own options on a program's command line, told apart before Qt
// starts, so that the program's own arguments can be checked without a
// display. These are the options that QApplication takes out of the command
// line (Qt 6 on X11 and Wayland): "-platform NAME", "-style=NAME",
// "-reverse" and the like, each also with two dashes, wherever they stand.

#include <string>
#include <vector>

namespace ui {

struct SplitCommandLine {
    std::vector<std::string> own;  // the program's arguments, in order, without its name
    bool platform_chosen = false;  // -platform was given
};

// ARGV[0] is the program's name.
SplitCommandLine split_qt_options(int argc, const char* const* argv);

}  // namespace ui
