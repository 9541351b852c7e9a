#pragma once
// Where a program works, settled before its window is made: the folder its
// command line names (content_folder_files.h), the one the user picks in the
// folder dialog (--choose-folder, proposing the folder used last), or the
// current folder.

#include <QString>

#include <filesystem>
#include <optional>

namespace ui {

// The sample content installed with the programs, found from the program's
// own folder (it may be missing). Needs no application object.
std::filesystem::path installed_sample_folder();

// Asks for the content folder in the folder dialog until the user picks one
// that can be entered (its messages shown), and enters it. Returns the exit
// code when the program is to end without its window: 0 when the user
// cancels the dialog.
std::optional<int> choose_content_folder(const std::filesystem::path& installed_sample);

// The per-user setting that remembers the folder chosen last.
QString last_content_folder();
void remember_content_folder(const QString& folder);

}  // namespace ui
