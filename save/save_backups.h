#pragma once
// The backups of one save (backups.h): the run's first save that changes a
// file that exists keeps the file as it was, written and flushed before
// anything is replaced, and named in the backups folder after the files
// are in place. The backups folder is ".backup" in the content folder,
// made when there is none; where the content folder takes no new files,
// the one in the user's state folder. A save that fails before it is
// decided leaves no backup, and no backups folder that it made.

#include "backups.h"
#include "save_journal.h"
#include "save_plan.h"

#include <string>

namespace runtime {

class SaveBackups {
public:
    SaveBackups(SavePlan& plan, std::string save_token) : plan_(plan), token_(std::move(save_token)) {}
    SaveBackups(const SaveBackups&) = delete;
    SaveBackups& operator=(const SaveBackups&) = delete;
    ~SaveBackups();

    // Step 2b. Raises EInOutError, its message saying that no file changed.
    void write();
    // Step 3: the work files get their names. Raise EInOutError.
    void name_work_files();
    void flush_folder() const;
    // The save is decided: what it made stays, for it or for the recovery.
    void keep() noexcept { kept_ = true; }

    // After the renames: makes room for the file's backup and gives it its
    // name; 0 or the errno value of the failure.
    int place(PlannedFile& file) const;
    std::string path_of(const PlannedBackup& backup) const { return folder_.path_of(backup.name); }
    bool any() const noexcept { return folder_.fd() >= 0; }
    SaveJournal::BackupsPlace place() const noexcept { return place_; }

private:
    void open_folder();
    void open_in_state_folder();
    void write_one(PlannedFile& file, std::size_t index);

    SavePlan& plan_;
    std::string token_;
    BackupsFolder folder_;
    FileDescriptor state_folder_;  // where the backups folder is, when in the state folder
    SaveJournal::BackupsPlace place_ = SaveJournal::BackupsPlace::ContentFolder;
    std::string shown_folder_;  // for messages
    bool made_folder_ = false;
    bool kept_ = false;
};

}  // namespace runtime
