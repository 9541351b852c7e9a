#pragma once
// The content folder on disk, without Qt: entering it, keeping the
// installed sample unwritten, and filling a folder from a copy of the sample.
// Messages are Russian (UTF-8) and name the folder or file.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ui {

class ContentFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes FOLDER the current folder, so that the program works there exactly
// as if it had been started in it. A folder that does not exist, is not a
// folder or may not be entered, and the installed sample itself (or a folder
// inside it), are refused; nothing changes then.
void enter_content_folder(const std::filesystem::path& folder, const std::filesystem::path& installed_sample);

// When the working folder is the installed sample (or a folder inside it),
// refuses every save of this run (save/save_refusal.h) with a message that
// names the sample and says how to copy it; elsewhere changes nothing.
void refuse_saves_in_installed_sample(const std::filesystem::path& installed_sample);

struct SampleCopy {
    int copied = 0;  // files new in the folder
    int kept = 0;    // files the folder already had, left as they were
};

// Copies every file of SAMPLE into FOLDER; a file that FOLDER already has
// is never overwritten. A copy that fails is removed, and the message names
// its file; the files copied before it stay.
SampleCopy copy_sample_into(const std::filesystem::path& sample, const std::filesystem::path& folder);

}  // namespace ui
