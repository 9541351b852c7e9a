/*
 * Names, records and prunes the dated copies kept of saved files. The record of saved files is a
 * set in memory, so it ends with the process, while names and pruning go by what is in the backup
 * folder.
 */
#include "backups.h"

#include "runtime/file_calls.h"
#include "runtime/file_descriptor.h"
#include "save_names.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace runtime {

namespace {

// The working folder and the name, so that a run that changes folders
// keeps them apart.
std::string run_key(const std::string& name) {
    // Zeroed first, so that a failed stat gives device and inode 0 rather than stray values.
    struct stat folder {};
    ::stat(".", &folder);
    std::error_code ignored;
    return std::filesystem::current_path(ignored).string() + "\n" + std::to_string(folder.st_dev) + ":" +
           std::to_string(folder.st_ino) + "\n" + name;
}

std::set<std::string>& saved_files() {
    static std::set<std::string> saved;
    return saved;
}

}  // namespace

bool saved_this_run(const std::string& name) { return saved_files().count(run_key(name)) != 0; }

void remember_saved_this_run(const std::string& name) { saved_files().insert(run_key(name)); }

std::string backup_name_at(const std::string& name, std::time_t moment) {
    std::tm local {};
    ::localtime_r(&moment, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return name + "." + stamp;
}

// Tries one second after another: if the name ending in 101500 is taken, the one ending in 101501
// is next. lstat counts a dangling symbolic link as taken too.
std::string backup_name_now(const std::string& name) {
    const std::string folder(kBackupFolderName);
    std::string candidate;
    // The folder lock keeps other saves out while this one names its backups.
    for (std::time_t moment = std::time(nullptr);; ++moment) {
        candidate = backup_name_at(name, moment);
        struct stat info {};
        if (::lstat(path_in_folder(folder, candidate).c_str(), &info) != 0) return candidate;
    }
}

int make_backup_folder(bool& made) {
    made = false;
    const std::string folder(kBackupFolderName);
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder is refused like a plain file.
    if (::lstat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : EACCES;
    if (errno != ENOENT) return errno;
    if (file_calls::make_folder(folder.c_str(), 0777) != 0) return errno;
    made = true;
    return 0;
}

void remove_oldest_backups(const std::string& name, std::size_t keep) {
    const std::string folder(kBackupFolderName);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    std::vector<std::string> backups;
    // Names are copied out and the listing closed before anything is deleted; entry->d_name may be
    // overwritten by the next readdir.
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view found = entry->d_name;
        if (is_backup_name(found) && backed_up_file_of(found) == name) backups.emplace_back(found);
    }
    ::closedir(listing);
    if (backups.size() <= keep) return;
    // The stamps sort as the moments they name.
    std::sort(backups.begin(), backups.end());
    // With 22 backups and keep 20, this removes indices 0 and 1. Adding keep to i avoids an
    // unsigned subtraction.
    for (std::size_t i = 0; i + keep < backups.size(); ++i)
        ::unlink(path_in_folder(folder, backups[i]).c_str());
}

}  // namespace runtime
