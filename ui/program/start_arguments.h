#pragma once
// What a program's command line asks for:
//   PROGRAM [FOLDER]           work in FOLDER (the current folder without one)
//   PROGRAM --choose-folder    ask for the folder first (what the menu entries pass)
// A program that reads and writes no files takes neither. Qt's own options
// (-platform and the like) are taken out before these are read (see
// qt_options.h). "--" ends the options, so a folder may begin with "-".

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// Whether a program works in a content folder, or reads and writes no files.
enum class FolderUse { ContentFolder, NoFiles };

struct StartArguments {
    std::string folder;             // empty: the current folder
    bool choose_folder = false;     // ask for the folder in a dialog
    bool quit_after_start = false;  // end once the window is on screen (how the install check starts them)
    bool show_usage = false;        // print how to start the program and end
};

// A command line that asks for nothing sensible; the message is Russian
// (UTF-8) and names what is wrong.
class StartArgumentsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's own name.
StartArguments parse_start_arguments(const std::vector<std::string>& arguments,
                                     FolderUse folder_use = FolderUse::ContentFolder);

// How to start the program, in Russian, for the command name given.
std::string start_usage(const std::string& command, FolderUse folder_use = FolderUse::ContentFolder);

}  // namespace ui
