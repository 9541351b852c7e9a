#pragma once
// The main of every program: the application, the content folder its
// command line asks for (see content_folder.h), then its window, run until
// it closes.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// TITLE is the application's name, as its message boxes bear it.
int run_program(int& argc, char** argv, const QString& title, const WindowMaker& make_window);

}  // namespace ui
