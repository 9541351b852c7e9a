#include "save_recovery.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "in_place_rewrite.h"
#include "save_journal.h"
#include "save_messages.h"
#include "save_names.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string read_content(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = file_calls::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) raise_io_error_from_errno(errno);
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void remove_if_there(const std::string& path) {
    if (!path.empty() && file_calls::unlink(path.c_str()) != 0 && errno != ENOENT) raise_io_error_from_errno(errno);
}

void flush_folder(const std::string& folder) {
    FileDescriptor fd(file_calls::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    if (file_calls::fsync_folder(fd.get()) != 0) raise_io_error_from_errno(errno);
}

void undo_prepared(const SaveJournal& journal) {
    for (const auto& entry : journal.entries) remove_if_there(entry.content);
    remove_journal();
}

// Puts one file's waiting content in place, unless it is there already.
void complete_entry(const SaveJournal::Entry& entry) {
    if (entry.content.empty() || !exists(entry.content)) return;
    if (entry.road == SaveJournal::Road::Rename) {
        if (file_calls::rename(entry.content.c_str(), entry.target.c_str()) != 0) raise_io_error_from_errno(errno);
        return;
    }
    const std::string bytes = read_content(entry.content);
    InPlaceRewrite rewrite(entry.target, bytes.size());
    rewrite.rewrite(bytes);
    rewrite.close();
}

void complete_committed(const SaveJournal& journal) {
    std::vector<bool> done(journal.entries.size(), false);
    try {
        std::set<std::string> folders;
        for (std::size_t i = 0; i < journal.entries.size(); ++i) {
            const auto& entry = journal.entries[i];
            complete_entry(entry);
            done[i] = true;
            if (entry.road == SaveJournal::Road::Rename) folders.insert(folder_of(entry.target));
        }
        for (const auto& folder : folders) flush_folder(folder);
        for (const auto& entry : journal.entries)
            if (entry.road == SaveJournal::Road::InPlace) remove_if_there(entry.content);
        remove_journal();
    } catch (const EInOutError& failure) {
        std::vector<std::string> replaced, not_replaced;
        for (std::size_t i = 0; i < journal.entries.size(); ++i) {
            const auto& entry = journal.entries[i];
            const bool is_new = done[i] || (entry.road == SaveJournal::Road::Rename && !exists(entry.content));
            (is_new ? replaced : not_replaced).push_back(entry.name);
        }
        if (not_replaced.empty()) throw;  // all in place; only the clearing up failed
        throw EInOutError(failure.error_code(), unfinished_recovery_message(failure.what(), replaced, not_replaced));
    }
}

// The regular files of the working folder that are pieces of some save's
// work.
std::vector<std::string> save_work_files() {
    const int fd = file_calls::open(".", O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        if (errno == EACCES) return {};
        raise_io_error_from_errno(errno);
    }
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        const int error = errno;
        ::close(fd);
        raise_io_error_from_errno(error);
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        if (is_save_work_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    return names;
}

// Whether a running save still holds the file.
bool held_by_a_running_save(const std::string& name) {
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.is_open()) return false;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return true;  // not ours to remove
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void remove_stale_work() {
    for (const auto& name : save_work_files()) {
        if (held_by_a_running_save(name)) continue;
        remove_if_there(name);
    }
}

}  // namespace

void recover_interrupted_save(const FolderLock&) {
    if (const auto journal = read_journal()) {
        if (journal->state == SaveJournal::State::Committed) complete_committed(*journal);
        else undo_prepared(*journal);
    }
    remove_stale_work();
}

}  // namespace runtime
