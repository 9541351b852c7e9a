#include "save_backups.h"

#include "backups.h"
#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_journal.h"
#include "save_names.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace runtime {

SaveBackups::~SaveBackups() {
    if (kept_) return;
    for (PlannedFile& file : plan_)
        if (file.backup && !file.backup->placed) file.backup->staged.discard();
    if (made_folder_) ::rmdir(std::string(kBackupFolderName).c_str());
}

void SaveBackups::write() {
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        PlannedFile& file = plan_[i];
        if (!file.target.exists || saved_this_run(file.target.name)) continue;
        try {
            write_one(file, i);
        } catch (const EInOutError& failure) {
            throw EInOutError(failure.error_code(), backup_failed_message(failure.what(), file.target.name));
        }
    }
}

void SaveBackups::write_one(PlannedFile& file, std::size_t index) {
    bool made = false;
    if (const int error = make_backup_folder(made)) raise_io_error_from_errno(error);
    made_folder_ = made_folder_ || made;
    const std::string& old_bytes = *file.old_bytes;
    PlannedBackup& backup = file.backup.emplace();
    backup.name = backup_name_now(file.target.name);
    backup.size = old_bytes.size();
    backup.checksum = content_checksum(old_bytes);
    const std::string path = path_in_folder(std::string(kBackupFolderName),
                                            part_work_name(token_, static_cast<unsigned>(index + 1), WorkKind::Backup));
    if (const int error = backup.staged.create(path, 0600)) raise_io_error_from_errno(error);
    // Whoever may read the file may read its backup, and no one else.
    if (file_calls::fchmod(backup.staged.fd(), file.target.info.st_mode & 0777) != 0) raise_io_error_from_errno(errno);
    backup.staged.write_and_flush(old_bytes);
}

int SaveBackups::place(PlannedFile& file) {
    PlannedBackup& backup = *file.backup;
    remove_oldest_backups(file.target.name, kMostBackupsPerFile - 1);
    if (file_calls::rename(backup.staged.path().c_str(), shown_path(backup).c_str()) != 0) return errno;
    backup.staged.placed();
    backup.placed = true;
    return 0;
}

std::string SaveBackups::shown_path(const PlannedBackup& backup) {
    return path_in_folder(std::string(kBackupFolderName), backup.name);
}

}  // namespace runtime
