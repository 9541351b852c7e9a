#include "journal_recovery.h"

#include "in_place_rewrite.h"
#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_messages.h"
#include "save_names.h"
#include "save_target.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

using Road = SaveJournal::Road;

// The bytes of a regular file in an open folder (AT_FDCWD: the working
// folder), nothing when there is none under that name; a link, a folder or
// anything else raises ERefused with the message.
std::optional<std::string> regular_file_bytes(int folder, const std::string& name, const std::string& refusal) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        raise_io_error_from_errno(errno);
    }
    if (!S_ISREG(info.st_mode)) throw ERefused(refusal);
    FileDescriptor fd(file_calls::open_at(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    return read_to_end(fd);
}

bool is_content(const std::optional<std::string>& bytes, const SaveJournal::Entry& entry) {
    return bytes && bytes->size() == entry.size && content_checksum(*bytes) == entry.checksum;
}

// One entry of a journal, checked, with the files it concerns.
struct CheckedEntry {
    const SaveJournal::Entry* entry = nullptr;
    int folder = AT_FDCWD;  // of work and target: the working folder, or the backups folder
    std::string work;       // the save's work file: new content, copy or backup
    std::string target;     // where it goes: the file, as its links lead now, or the backup
    std::optional<std::string> work_bytes;
    bool done = false;  // its new content is in place already
    bool lost = false;  // a backup whose work file and backup are both gone
};

class JournalRecovery {
public:
    JournalRecovery(const SaveJournal& journal, const std::string& work_folder, const std::string& journal_path,
                    const BackupsFolder& backups)
        : journal_(journal),
          work_folder_(work_folder),
          journal_path_(journal_path),
          refusal_(foreign_journal_message(journal_path)),
          backups_(backups) {}

    void run(const FolderIdentity& folder) {
        if (!bound_to(folder)) throw ERefused(refusal_);
        // Everything is checked before anything is touched.
        try {
            for (const auto& entry : journal_.entries) entries_.push_back(check(entry));
        } catch (const EInOutError& failure) {
            throw EInOutError(failure.error_code(), unchecked_recovery_message(failure.what(), journal_path_));
        }
        std::set<std::string> targets;
        for (const CheckedEntry& checked : entries_)
            if (checked.entry->road != Road::Backup && !targets.insert(checked.target).second) throw ERefused(refusal_);
        if (journal_.state == SaveJournal::State::Committed) complete();
        else undo();
    }

private:
    // An earlier build's journal names the folder by device and inode
    // alone, which a new folder may get when another is removed: only the
    // one in the folder itself is the folder's.
    bool bound_to(const FolderIdentity& folder) const {
        if (journal_.folder_device != folder.device || journal_.folder_inode != folder.inode) return false;
        if (journal_.version == SaveJournal::kVersion) return journal_.folder_path == folder.path;
        return work_folder_ == ".";
    }

    // Whether the target is the file the save found there (an earlier
    // build's journal does not say).
    bool is_found_file(const SaveTarget& target, const SaveJournal::Entry& entry, bool same_bytes_too) const {
        if (journal_.version != SaveJournal::kVersion) return true;
        if (!entry.found) return !target.exists;
        if (!target.exists || static_cast<std::uint64_t>(target.info.st_dev) != entry.found->device ||
            static_cast<std::uint64_t>(target.info.st_ino) != entry.found->inode)
            return false;
        if (!same_bytes_too) return true;
        const auto bytes = regular_file_bytes(AT_FDCWD, target.path, refusal_);
        return bytes && bytes->size() == entry.found->size && content_checksum(*bytes) == entry.found->checksum;
    }

    std::string work_name(const SaveJournal::Entry& entry) const {
        switch (entry.road) {
        case Road::Rename: return part_work_name(journal_.save, entry.part, WorkKind::NewContent);
        case Road::InPlace: return part_work_name(journal_.save, entry.part, WorkKind::InPlaceCopy);
        case Road::Backup: return part_work_name(journal_.save, entry.part, WorkKind::Backup);
        }
        return {};
    }

    CheckedEntry check(const SaveJournal::Entry& entry) const {
        if (entry.road == Road::Backup) return check_backup(entry);
        CheckedEntry checked;
        checked.entry = &entry;
        const SaveTarget target = follow_links(entry.name);
        checked.target = target.path;
        checked.work = path_in_folder(entry.road == Road::Rename ? target.folder : work_folder_, work_name(entry));
        checked.work_bytes = regular_file_bytes(AT_FDCWD, checked.work, refusal_);
        // A file rewritten in place stays the file the save found, whatever
        // bytes a kill left in it; one still to be renamed over is that file.
        if (entry.road == Road::InPlace && !is_found_file(target, entry, false)) throw ERefused(refusal_);
        const bool waiting = checked.work_bytes && entry.road == Road::Rename;
        if (waiting && !is_found_file(target, entry, true)) throw ERefused(refusal_);
        if (journal_.state == SaveJournal::State::Prepared) return checked;
        // A decided save's work must be the content it names; a file with
        // no work left must hold it.
        if (checked.work_bytes && !is_content(checked.work_bytes, entry)) throw ERefused(refusal_);
        checked.done = !waiting && is_content(regular_file_bytes(AT_FDCWD, checked.target, refusal_), entry);
        if (!checked.done && !checked.work_bytes) throw ERefused(refusal_);
        return checked;
    }

    // A backup is made in the backups folder and named there; with both
    // its work file and the backup gone (the folder removed or replaced by
    // something else), it is lost, and nothing is done by it.
    CheckedEntry check_backup(const SaveJournal::Entry& entry) const {
        CheckedEntry checked;
        checked.entry = &entry;
        checked.folder = backups_.fd();
        checked.work = work_name(entry);
        checked.target = entry.name;
        if (checked.folder < 0) {
            checked.lost = journal_.state == SaveJournal::State::Committed;
            return checked;
        }
        checked.work_bytes = regular_file_bytes(checked.folder, checked.work, refusal_);
        if (journal_.state == SaveJournal::State::Prepared) return checked;
        if (checked.work_bytes && !is_content(checked.work_bytes, entry)) throw ERefused(refusal_);
        if (!checked.work_bytes) {
            checked.done = is_content(regular_file_bytes(checked.folder, checked.target, refusal_), entry);
            checked.lost = !checked.done;
        }
        return checked;
    }

    void undo() {
        for (const CheckedEntry& checked : entries_)
            if (checked.work_bytes) remove_work_file(checked.folder, checked.work);
        remove_journal(work_folder_);
    }

    void complete() {
        std::vector<std::string> lost;
        try {
            std::set<std::string> folders;
            bool backups_placed = false;
            for (CheckedEntry& checked : entries_) {
                if (checked.lost) {
                    lost.push_back(backups_.path_of(checked.target));
                    continue;
                }
                if (!checked.done) put_in_place(checked);
                checked.done = true;
                if (checked.entry->road == Road::Backup) backups_placed = true;
                else if (checked.entry->road == Road::Rename) folders.insert(folder_of(checked.target));
            }
            for (const auto& folder : folders) flush_folder(folder);
            if (backups_placed && file_calls::fsync_folder(backups_.fd()) != 0) raise_io_error_from_errno(errno);
            // The save would have kept no more backups than that.
            for (const CheckedEntry& checked : entries_)
                if (checked.entry->road == Road::Backup && checked.done)
                    backups_.remove_oldest(std::string(backed_up_file_of(checked.entry->name)));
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
        if (!lost.empty()) throw EInOutError(2, lost_backups_message(lost));
    }

    static void put_in_place(const CheckedEntry& checked) {
        if (checked.entry->road != Road::InPlace) {
            if (file_calls::rename_at(checked.folder, checked.work.c_str(), checked.folder, checked.target.c_str()) != 0)
                raise_io_error_from_errno(errno);
            return;
        }
        InPlaceRewrite rewrite(checked.target, checked.work_bytes->size());
        rewrite.rewrite(*checked.work_bytes);
        rewrite.close();
    }

    const SaveJournal& journal_;
    std::string work_folder_;
    std::string journal_path_;
    std::string refusal_;
    const BackupsFolder& backups_;
    std::vector<CheckedEntry> entries_;
};

}  // namespace

void recover_journal(const SaveJournal& journal, const std::string& work_folder, const BackupsFolder& backups,
                     const FolderIdentity& folder) {
    const std::string shown =
        work_folder == "." ? std::string(kSaveJournalName) : path_in_folder(work_folder, std::string(kSaveJournalName));
    JournalRecovery(journal, work_folder, shown, backups).run(folder);
}

void remove_work_file(int folder, const std::string& name) {
    if (file_calls::unlink_at(folder, name.c_str()) != 0 && errno != ENOENT) raise_io_error_from_errno(errno);
}

}  // namespace runtime
