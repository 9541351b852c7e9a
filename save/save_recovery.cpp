#include "save_recovery.h"

#include "backups.h"
#include "in_place_rewrite.h"
#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_journal.h"
#include "save_messages.h"
#include "save_names.h"
#include "save_target.h"
#include "state_folder.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

using Road = SaveJournal::Road;

// The bytes of a regular file, nothing when there is none under that name;
// a link, a folder or anything else raises ERefused with the message.
std::optional<std::string> regular_file_bytes(const std::string& path, const std::string& refusal) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        raise_io_error_from_errno(errno);
    }
    if (!S_ISREG(info.st_mode)) throw ERefused(refusal);
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    return read_to_end(fd);
}

bool is_content(const std::optional<std::string>& bytes, const SaveJournal::Entry& entry) {
    return bytes && bytes->size() == entry.size && content_checksum(*bytes) == entry.checksum;
}

void remove_if_there(const std::string& path) {
    if (file_calls::unlink(path.c_str()) != 0 && errno != ENOENT) raise_io_error_from_errno(errno);
}

// One entry of a journal, checked, with the files it concerns.
struct CheckedEntry {
    const SaveJournal::Entry* entry = nullptr;
    std::string work;    // the save's work file: new content, copy or backup
    std::string target;  // where it goes: the file, as its links lead now, or the backup
    std::optional<std::string> work_bytes;
    bool done = false;   // its new content is in place already
};

class JournalRecovery {
public:
    JournalRecovery(const SaveJournal& journal, const std::string& work_folder, const std::string& journal_path)
        : journal_(journal), work_folder_(work_folder), refusal_(foreign_journal_message(journal_path)) {}

    void run(const FolderIdentity& folder) {
        if (journal_.folder_device != folder.device || journal_.folder_inode != folder.inode) throw ERefused(refusal_);
        for (const auto& entry : journal_.entries) entries_.push_back(check(entry));
        if (journal_.state == SaveJournal::State::Committed) complete();
        else undo();
    }

private:
    std::string work_name(const SaveJournal::Entry& entry) const {
        switch (entry.road) {
        case Road::Rename: return part_work_name(journal_.save, entry.part, WorkKind::NewContent);
        case Road::InPlace: return part_work_name(journal_.save, entry.part, WorkKind::InPlaceCopy);
        case Road::Backup: return part_work_name(journal_.save, entry.part, WorkKind::Backup);
        }
        return {};
    }

    // Everything is checked before anything is touched.
    CheckedEntry check(const SaveJournal::Entry& entry) const {
        CheckedEntry checked;
        checked.entry = &entry;
        const std::string backups(kBackupFolderName);
        switch (entry.road) {
        case Road::Rename: {
            const SaveTarget target = follow_links(entry.name);
            checked.target = target.path;
            checked.work = path_in_folder(target.folder, work_name(entry));
            break;
        }
        case Road::InPlace:
            checked.target = follow_links(entry.name).path;
            checked.work = path_in_folder(work_folder_, work_name(entry));
            break;
        case Road::Backup:
            checked.target = path_in_folder(backups, entry.name);
            checked.work = path_in_folder(backups, work_name(entry));
            break;
        }
        checked.work_bytes = regular_file_bytes(checked.work, refusal_);
        if (journal_.state == SaveJournal::State::Prepared) return checked;
        // A decided save's work must be the content it names.
        if (checked.work_bytes && !is_content(checked.work_bytes, entry)) throw ERefused(refusal_);
        if (entry.road == Road::InPlace) {
            checked.done = is_content(regular_file_bytes(checked.target, refusal_), entry);
            if (!checked.done && !checked.work_bytes) throw ERefused(refusal_);
        } else {
            checked.done = !checked.work_bytes;
        }
        return checked;
    }

    void undo() {
        for (const CheckedEntry& checked : entries_)
            if (checked.work_bytes) remove_if_there(checked.work);
        remove_journal(work_folder_);
    }

    void complete() {
        try {
            std::set<std::string> folders;
            for (CheckedEntry& checked : entries_) {
                if (!checked.done) put_in_place(checked);
                checked.done = true;
                if (checked.entry->road != Road::InPlace) folders.insert(folder_of(checked.target));
            }
            for (const auto& folder : folders) flush_folder(folder);
            // The save would have kept no more backups than that.
            for (const CheckedEntry& checked : entries_)
                if (checked.entry->road == Road::Backup)
                    remove_oldest_backups(std::string(backed_up_file_of(checked.entry->name)));
            remove_journal(work_folder_);
        } catch (const EInOutError& failure) {
            std::vector<std::string> replaced, not_replaced;
            for (const CheckedEntry& checked : entries_)
                if (checked.entry->road != Road::Backup)
                    (checked.done ? replaced : not_replaced).push_back(checked.entry->name);
            if (not_replaced.empty()) throw;  // all in place; only the clearing up failed
            throw EInOutError(failure.error_code(), unfinished_recovery_message(failure.what(), replaced, not_replaced));
        }
        // What is left is the save's own work; a failure leaves it for the next clearing.
        for (const CheckedEntry& checked : entries_)
            if (checked.entry->road == Road::InPlace && checked.work_bytes) ::unlink(checked.work.c_str());
    }

    static void put_in_place(const CheckedEntry& checked) {
        if (checked.entry->road != Road::InPlace) {
            if (file_calls::rename(checked.work.c_str(), checked.target.c_str()) != 0) raise_io_error_from_errno(errno);
            return;
        }
        InPlaceRewrite rewrite(checked.target, checked.work_bytes->size());
        rewrite.rewrite(*checked.work_bytes);
        rewrite.close();
    }

    const SaveJournal& journal_;
    std::string work_folder_;
    std::string refusal_;
    std::vector<CheckedEntry> entries_;
};

// The regular files of a folder that are pieces of some save's work.
std::vector<std::string> save_work_files(const std::string& folder_path) {
    const int fd = file_calls::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == EACCES || errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return {};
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
        if (is_save_work_name(entry->d_name)) names.push_back(path_in_folder(folder_path, entry->d_name));
    }
    ::closedir(folder);
    return names;
}

// Whether a running save still holds the file.
bool held_by_a_running_save(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.is_open()) return false;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return true;  // not ours to remove
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void remove_stale_work(const std::string& folder) {
    for (const auto& path : save_work_files(folder)) {
        if (held_by_a_running_save(path)) continue;
        remove_if_there(path);
    }
}

}  // namespace

void recover_interrupted_save(const FolderLock&) {
    const FolderIdentity folder = working_folder_identity();
    std::vector<std::string> work_folders{"."};
    if (const std::string state = state_folder_of(folder); state_folder_exists(state)) work_folders.push_back(state);
    for (const std::string& work_folder : work_folders) {
        if (const auto journal = read_journal(work_folder)) {
            const std::string shown = work_folder == "." ? std::string(kSaveJournalName)
                                                         : path_in_folder(work_folder, std::string(kSaveJournalName));
            JournalRecovery(*journal, work_folder, shown).run(folder);
        }
    }
    work_folders.emplace_back(kBackupFolderName);
    for (const std::string& work_folder : work_folders) remove_stale_work(work_folder);
}

}  // namespace runtime
