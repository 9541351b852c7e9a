#pragma once
// Where a program works, settled before its window is made: the folder its
// command line names, the one the user picks in the folder dialog
// (--choose-folder, proposing the folder used last), or the current folder.

#include "start_arguments.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace ui {

// The sample content installed with the programs (it may be missing).
std::filesystem::path installed_sample_folder();

// Enters the content folder that ARGUMENTS ask for. Returns the exit code
// when the program is to end without its window: 1 for a folder that cannot
// be entered (its message shown), 0 when the user cancels the dialog.
std::optional<int> enter_content_folder(const StartArguments& arguments,
                                        const std::filesystem::path& installed_sample);

// A message of the start-up: on the standard error and in a message box.
void report_start_failure(const QString& text);

// The per-user setting that remembers the folder chosen last.
QString last_content_folder();
void remember_content_folder(const QString& folder);

}  // namespace ui
