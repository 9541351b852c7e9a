/*
 * Keeps the old bytes of files that a save is about to replace, moving each backup from work file
 * to final name in separate steps. write() fills and flushes the work files, name_work_files() and
 * flush_folder() run before the committed journal is written, and place() renames each one after
 * the targets are replaced. The backups folder is opened by the first file that needs it, so any()
 * also tells whether the save has backups. Until keep() is called, the destructor undoes what was
 * made.
 */
#include "save_backups.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_journal.h"
#include "save_names.h"
#include "state_folder.h"

#include <cerrno>
#include <fcntl.h>

namespace runtime {

SaveBackups::~SaveBackups() {
    // Work files go before the folder, which can only be removed once empty. The plan is read
    // here, so it must outlive this object.
    if (kept_) return;
    for (PlannedFile& file : plan_)
        if (file.backup && !file.backup->placed) file.backup->staged.discard();
    if (made_folder_) folder_.remove_if_empty(state_folder_.is_open() ? state_folder_.get() : AT_FDCWD);
}

void SaveBackups::write() {
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        PlannedFile& file = plan_[i];
        // A new file has no old bytes to keep; one already saved in this run is skipped unless its
        // backup is forced.
        if (!file.target.exists || (saved_this_run(file.target.name) && !file.backup_forced)) continue;
        try {
            write_one(file, i);
        } catch (const EInOutError& failure) {
            throw EInOutError(failure.error_code(),
                              backup_failed_message(failure.what(), file.target.name, shown_folder_));
        }
    }
}

void SaveBackups::open_folder() {
    shown_folder_ = std::string(kBackupFolderName);
    const int error = folder_.open(AT_FDCWD, ".");
    if (error == 0) return;
    if (error != ENOENT) raise_io_error_from_errno(error);
    const int refused = folder_.make(AT_FDCWD, ".", made_folder_);
    if (refused == 0) return;
    // Only a refusal that left no folder behind leads to the state folder; any other error ends
    // the save.
    if (made_folder_ || (refused != EACCES && refused != EPERM)) raise_io_error_from_errno(refused);
    open_in_state_folder();
}

// The content folder takes no new files: its backups go to the state folder.
void SaveBackups::open_in_state_folder() {
    const std::string state = state_folder_of(working_folder_identity());
    shown_folder_ = path_in_folder(state, std::string(kBackupFolderName));
    if (const int error = make_state_folder(state)) raise_io_error_from_errno(error);
    state_folder_ = FileDescriptor(file_calls::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!state_folder_.is_open()) raise_io_error_from_errno(errno);
    // The journal records this place, so the recovery knows which backups folder to use.
    place_ = SaveJournal::BackupsPlace::StateFolder;
    int error = folder_.open(state_folder_.get(), state);
    if (error == ENOENT) error = folder_.make(state_folder_.get(), state, made_folder_);
    if (error) raise_io_error_from_errno(error);
}

void SaveBackups::write_one(PlannedFile& file, std::size_t index) {
    if (!any()) open_folder();
    const std::string& old_bytes = *file.old_bytes;
    // Emplaced before any step that can fail, so the destructor finds a half-written backup and
    // discards it.
    PlannedBackup& backup = file.backup.emplace();
    backup.name = folder_.next_name(file.target.name);
    backup.size = old_bytes.size();
    backup.checksum = content_checksum(old_bytes);
    // Parts count from 1, as in the journal: index 0 gives part 1.
    const std::string work = part_work_name(token_, static_cast<unsigned>(index + 1), WorkKind::Backup);
    if (const int error = backup.staged.create_in(folder_.fd(), folder_.path(), work, 0600))
        raise_io_error_from_errno(error);
    // Whoever may read the file may read its backup, and no one else.
    if (file_calls::fchmod(backup.staged.fd(), file.target.info.st_mode & 0777) != 0) raise_io_error_from_errno(errno);
    // Written before the time is set, since a write would change the modification time again.
    backup.staged.write_and_flush(old_bytes);
    // Its age: later than any other backup of the file.
    if (file_calls::set_modification_time(backup.staged.fd(), folder_.next_moment(file.target.name)) != 0)
        raise_io_error_from_errno(errno);
}

void SaveBackups::name_work_files() {
    for (PlannedFile& file : plan_) {
        if (!file.backup) continue;
        file.backup->staged.give_name();
        file.backup->staged.close();
    }
}

void SaveBackups::flush_folder() const {
    if (any() && file_calls::fsync_folder(folder_.fd()) != 0) raise_io_error_from_errno(errno);
}

int SaveBackups::place(PlannedFile& file) const {
    PlannedBackup& backup = *file.backup;
    // One fewer than the limit, because the rename adds one.
    folder_.remove_oldest(file.target.name, kMostBackupsPerFile - 1);
    if (file_calls::rename_at(folder_.fd(), backup.staged.name().c_str(), folder_.fd(), backup.name.c_str()) != 0)
        return errno;
    backup.staged.placed();
    backup.placed = true;
    return 0;
}

}  // namespace runtime
