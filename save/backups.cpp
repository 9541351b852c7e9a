/*
 * Names, dates, lists and prunes the backups of a file, and keeps the set of files this process
 * has saved. Listing goes through backups_of, which sorts by modification time: next_moment takes
 * the newest from its end, remove_oldest deletes from its front. Both work on the descriptor that
 * open or make sets, so one of those has to succeed first.
 */
#include "backups.h"

#include "runtime/file_calls.h"
#include "save_names.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace runtime {

namespace {

// The working folder and the name, so that a run that changes folders
// keeps them apart.
std::string run_key(const std::string& name) {
    // A path can come to name another folder, and a device and inode can pass to a new one, so the
    // key holds both.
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

struct FoundBackup {
    timespec age;
    std::string name;
};

bool older(const FoundBackup& a, const FoundBackup& b) {
    return std::tie(a.age.tv_sec, a.age.tv_nsec, a.name) < std::tie(b.age.tv_sec, b.age.tv_nsec, b.name);
}

// The file's backups in the folder, oldest first; none when the folder
// cannot be listed.
std::vector<FoundBackup> backups_of(int folder, const std::string& file) {
    std::vector<FoundBackup> found;
    // closedir also closes the descriptor given to fdopendir, so the listing gets a duplicate and
    // the caller's stays open. The two share one read position, which an earlier listing leaves at
    // the end; hence the rewind.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) return found;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return found;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!is_backup_name(name) || backed_up_file_of(name) != file) continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        found.push_back({info.st_mtim, std::string(name)});
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end(), older);
    return found;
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

int BackupsFolder::open(int within, const std::string& within_path) {
    const std::string name(kBackupFolderName);
    path_ = path_in_folder(within_path, name);
    folder_ = FileDescriptor(file_calls::open_at(within, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!folder_.is_open()) return errno == ELOOP || errno == ENOTDIR ? EACCES : errno;
    return 0;
}

int BackupsFolder::make(int within, const std::string& within_path, bool& made) {
    made = false;
    if (file_calls::make_folder_at(within, std::string(kBackupFolderName).c_str(), 0777) != 0) return errno;
    // Set before the folder is opened, so that one made but not opened is still reported as made.
    made = true;
    return open(within, within_path);
}

std::string BackupsFolder::path_of(const std::string& name) const { return path_in_folder(path_, name); }

std::string BackupsFolder::next_name(const std::string& file) const {
    // The folder lock keeps other saves out while this one names its backups.
    for (std::time_t moment = std::time(nullptr);; ++moment) {
        // When a.prf.20240131-235959 is taken, the next candidate is a.prf.20240201-000000: the
        // second is added to the moment, not to the text.
        const std::string candidate = backup_name_at(file, moment);
        struct stat info {};
        if (::fstatat(folder_.get(), candidate.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return candidate;
    }
}

timespec BackupsFolder::next_moment(const std::string& file) const {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::vector<FoundBackup> found = backups_of(folder_.get(), file);
    // An empty name sorts before a real one, so a backup dated exactly now does not count as
    // older, and the new one is dated a nanosecond after it: 100 s 999999999 ns is followed by 101
    // s 0 ns.
    if (found.empty() || older(found.back(), {now, ""})) return now;
    timespec after = found.back().age;
    if (++after.tv_nsec == 1'000'000'000) {
        after.tv_nsec = 0;
        ++after.tv_sec;
    }
    return after;
}

void BackupsFolder::remove_oldest(const std::string& file, std::size_t keep) const {
    const std::vector<FoundBackup> found = backups_of(folder_.get(), file);
    // A sum, because found.size() - keep would wrap round when there are fewer than keep: of 21
    // backups with keep 20 only the first goes, of 5 none.
    for (std::size_t i = 0; i + keep < found.size(); ++i) file_calls::unlink_at(folder_.get(), found[i].name.c_str());
}

// The check for emptiness is unlinkat's own: with AT_REMOVEDIR it fails on a folder that still
// holds something, and the failure is ignored.
void BackupsFolder::remove_if_empty(int within) const {
    ::unlinkat(within, std::string(kBackupFolderName).c_str(), AT_REMOVEDIR);
}

}  // namespace runtime
