#pragma once
// The main of every program: its command line (checked before Qt connects
// to the display), its content folder (see content_folder.h), the
// application, then its window, run until it closes.

#include "start_arguments.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// TITLE is the program's name, as its menu entry shows it: its message
// boxes bear it.
int run_program(int& argc, char** argv, const QString& title, const WindowMaker& make_window,
                FolderUse folder_use = FolderUse::ContentFolder);

}  // namespace ui
