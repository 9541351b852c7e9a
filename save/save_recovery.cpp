#include "save_recovery.h"

#include "backups.h"
#include "journal_recovery.h"
#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_journal.h"
#include "save_messages.h"
#include "save_names.h"
#include "state_folder.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

// The names of the regular files of an open folder that are pieces of some
// save's work.
std::vector<std::string> save_work_files(int folder) {
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) raise_io_error_from_errno(errno);
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        const int error = errno;
        ::close(listed);
        raise_io_error_from_errno(error);
    }
    ::rewinddir(listing);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        if (is_save_work_name(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

// Whether a running save may still hold the file: one that is locked, and
// one that cannot be looked at now.
bool held_by_a_running_save(int folder, const std::string& name) {
    FileDescriptor fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.is_open()) return errno != ENOENT;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return true;  // not ours to remove
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void remove_stale_work(int folder) {
    for (const auto& name : save_work_files(folder)) {
        if (held_by_a_running_save(folder, name)) continue;
        remove_work_file(folder, name);
    }
}

[[noreturn]] void raise_unchecked(int error, const std::string& path) {
    const int code = io_error_code_from_errno(error);
    throw EInOutError(code, unchecked_recovery_message(io_error_message(code), path));
}

// The backups folder in an open folder; none when there is none or
// something else is in its place.
void open_backups_folder(BackupsFolder& backups, int within, const std::string& within_path) {
    const int error = backups.open(within, within_path);
    if (error != 0 && error != ENOENT && error != EACCES)
        raise_unchecked(error, path_in_folder(within_path, std::string(kBackupFolderName)));
}

// A folder where a save keeps its work, open; none when it is not there
// or may not be read (a folder of another user's work).
FileDescriptor open_work_folder(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!fd.is_open() && errno != EACCES && errno != ENOENT) raise_unchecked(errno, path);
    return fd;
}

}  // namespace

void recover_interrupted_save(const FolderLock&) {
    const FolderIdentity folder = working_folder_identity();
    // What the recovery cannot look at now, it leaves whole for the next
    // try: nothing is finished and nothing is cleared without it.
    const std::string state = state_folder_of(folder);
    FileDescriptor state_folder;
    switch (const StateFolderLook look = look_at_state_folder(state); look.is) {
    case StateFolderLook::Is::Absent: break;
    case StateFolderLook::Is::Trusted: state_folder = open_work_folder(state); break;
    case StateFolderLook::Is::Untrusted: refuse_untrusted_state_folder(look);
    case StateFolderLook::Is::Unknown: raise_unchecked(look.error, state);
    }
    BackupsFolder folder_backups, state_backups;
    open_backups_folder(folder_backups, AT_FDCWD, ".");
    if (state_folder.is_open()) open_backups_folder(state_backups, state_folder.get(), state);

    std::vector<std::string> work_folders{"."};
    if (state_folder.is_open()) work_folders.push_back(state);
    for (const std::string& work_folder : work_folders) {
        if (const auto journal = read_journal(work_folder)) {
            const bool in_state = journal->backups == SaveJournal::BackupsPlace::StateFolder;
            recover_journal(*journal, work_folder, in_state ? state_backups : folder_backups, folder);
        }
    }
    if (const FileDescriptor here = open_work_folder("."); here.is_open()) remove_stale_work(here.get());
    for (const int work_folder : {state_folder.get(), folder_backups.fd(), state_backups.fd()})
        if (work_folder >= 0) remove_stale_work(work_folder);
}

}  // namespace runtime
