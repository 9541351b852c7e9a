#pragma once
// The new content of one file of a save, written and flushed to disk
// beside the file it is to replace, before anything is replaced; or a
// backup of a save on its way into the backups folder.
//
// Where the file system allows, the file has no name while it is written
// (O_TMPFILE), so a kill leaves nothing; it gets its name, one that no
// program reads (save_names.h), once it is complete. Elsewhere it is made
// under that name at once, and a later save clears it if it goes stale.
// The file is locked while it lives, so that clearing never takes the file
// of a save that is still running. It is made, named and removed in its
// folder as that folder was opened when it was made.

#include "runtime/file_descriptor.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace runtime {

class StagedFile {
public:
    StagedFile() = default;
    StagedFile(StagedFile&&) noexcept = default;
    StagedFile& operator=(StagedFile&&) noexcept = default;
    ~StagedFile() { discard(); }

    // Makes the file in the folder of path, under that name or none yet;
    // 0 or the errno value of the failure (nothing is left then).
    int create(const std::string& path, mode_t mode);
    // The same in an open folder; folder_path names it in messages.
    int create_in(int folder, const std::string& folder_path, const std::string& name, mode_t mode);

    int fd() const noexcept { return fd_.get(); }
    int folder() const noexcept { return folder_.get(); }
    const std::string& name() const noexcept { return name_; }
    // The folder's path and the name, for messages and for the folder flush.
    const std::string& path() const noexcept { return path_; }

    // Raise EInOutError on failure.
    void write_and_flush(std::string_view content);
    void give_name();
    void close();

    // It was renamed away: nothing is left to remove.
    void placed() noexcept { removable_ = false; }
    // Removes the file unless it was placed; 0 or the errno value of a
    // failed removal (a later save clears what is left).
    int discard() noexcept;

private:
    FileDescriptor fd_;
    FileDescriptor lock_;  // holds the lock from creation to discard
    FileDescriptor folder_;
    std::string name_;
    std::string path_;
    bool named_ = false;
    bool removable_ = false;
};

}  // namespace runtime
