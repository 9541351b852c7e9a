#include "save_transaction.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "folder_lock.h"
#include "in_place_rewrite.h"
#include "save_journal.h"
#include "save_messages.h"
#include "save_names.h"
#include "save_recovery.h"
#include "save_refusal.h"
#include "save_target.h"
#include "staged_file.h"
#include "state_folder.h"
#include "backups.h"
#include "runtime/code_page.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

std::function<int(const std::string&)>& write_fault() {
    static std::function<int(const std::string&)> fault;
    return fault;
}

bool refused(int error) { return error == EACCES || error == EPERM; }

bool attributes_refused(int error) { return refused(error) || error == ENOTSUP || error == EOPNOTSUPP; }

std::string read_whole_file(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    return read_to_end(fd);
}

// The file as it was, on its way into the backups folder.
struct Backup {
    std::string name;  // in the backups folder: "<file>.YYYYMMDD-HHMMSS"
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    StagedFile staged;
    bool placed = false;
};

// One file of the save on its way to the disk.
struct PlannedFile {
    SaveTarget target;
    const std::string* content = nullptr;
    // The new content in a file of its own: beside the target for a rename,
    // beside the journal for the recovery of an in-place rewrite.
    StagedFile staged;
    bool staged_made = false;
    std::optional<InPlaceReason> in_place;
    std::optional<InPlaceRewrite> rewrite;
    std::optional<Backup> backup;
    bool renamed = false;

    bool replaced() const { return renamed || (rewrite && rewrite->rewritten() && !rewrite->restored()); }
};

class SaveCommit {
public:
    SaveCommit(std::vector<PlannedFile>& files, const FolderLock& lock)
        : files_(files), lock_(lock), token_(new_save_token()) {}
    SaveCommit(const SaveCommit&) = delete;
    SaveCommit& operator=(const SaveCommit&) = delete;

    // A save that failed before it was decided leaves no backup, and no
    // backups folder it made.
    ~SaveCommit() {
        if (keep_work_) return;
        for (PlannedFile& file : files_)
            if (file.backup && !file.backup->placed) file.backup->staged.discard();
        if (made_backup_folder_) ::rmdir(std::string(kBackupFolderName).c_str());
    }

    void run() {
        write_new_contents();
        write_backups();
        decide();
        rewrite_in_place();
        rename_into_place();
        finish();
        for (const PlannedFile& file : files_) remember_saved_this_run(file.target.name);
    }

private:
    enum class JournalOnDisk { None, Prepared, Committed };

    std::string part_name(std::size_t index, const char* suffix = "") const {
        return save_work_name(token_, std::to_string(index + 1) + suffix);
    }

    // Step 2: every new content on disk, every in-place file open with its
    // old bytes held and room for the new ones.
    void write_new_contents() {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            PlannedFile& file = files_[i];
            const std::string staged_path = path_in_folder(file.target.folder, part_name(i));
            if (file.target.exists && file.target.info.st_nlink > 1) file.in_place = InPlaceReason::HardLinks;
            else file.in_place = stage_for_rename(file, staged_path);
            if (file.in_place) file.rewrite.emplace(file.target.path, file.content->size());
        }
        if (write_fault()) {
            for (const PlannedFile& file : files_)
                if (const int error = write_fault()(file.target.name)) raise_io_error_from_errno(error);
        }
    }

    // The new content beside the target, with the target's owner, group,
    // mode and extended attributes; or why the file is to be rewritten in
    // place instead.
    std::optional<InPlaceReason> stage_for_rename(PlannedFile& file, const std::string& path) {
        const bool replacing = file.target.exists;
        // A new file gets what the folder gives a new file (umask, default
        // access lists, the folder's group); a replacement starts private.
        if (const int error = file.staged.create(path, replacing ? 0600 : 0666)) {
            if (replacing && refused(error)) return InPlaceReason::FolderRefusesNewFiles;
            raise_io_error_from_errno(error);
        }
        if (replacing) {
            if (const auto reason = match_the_old_file(file)) {
                file.staged.discard();
                return reason;
            }
        }
        file.staged.write_and_flush(*file.content);
        file.staged_made = true;
        return std::nullopt;
    }

    static std::optional<InPlaceReason> match_the_old_file(PlannedFile& file) {
        const struct stat& old = file.target.info;
        const int fd = file.staged.fd();
        struct stat made {};
        if (::fstat(fd, &made) != 0) raise_io_error_from_errno(errno);
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            if (file_calls::fchown(fd, old.st_uid, old.st_gid) != 0) {
                if (refused(errno)) return InPlaceReason::OwnerOrGroup;
                raise_io_error_from_errno(errno);
            }
        }
        if (file_calls::fchmod(fd, old.st_mode & 07777) != 0) raise_io_error_from_errno(errno);
        if (file_calls::match_extended_attributes(file.target.path.c_str(), fd) != 0) {
            if (attributes_refused(errno)) return InPlaceReason::ExtendedAttributes;
            raise_io_error_from_errno(errno);
        }
        return std::nullopt;
    }

    // Step 2b: the run's first save of a file that exists keeps it as it
    // was, written and flushed before anything is replaced.
    void write_backups() {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            PlannedFile& file = files_[i];
            if (!file.target.exists || saved_this_run(file.target.name)) continue;
            try {
                write_backup(file, i);
            } catch (const EInOutError& failure) {
                throw EInOutError(failure.error_code(), backup_failed_message(failure.what(), file.target.name));
            }
        }
    }

    void write_backup(PlannedFile& file, std::size_t index) {
        bool made = false;
        if (const int error = make_backup_folder(made)) raise_io_error_from_errno(error);
        made_backup_folder_ = made_backup_folder_ || made;
        const std::string old_bytes = read_whole_file(file.target.path);
        Backup& backup = file.backup.emplace();
        backup.name = backup_name_now(file.target.name);
        backup.size = old_bytes.size();
        backup.checksum = content_checksum(old_bytes);
        const std::string path = path_in_folder(std::string(kBackupFolderName), part_name(index, ".backup"));
        if (const int error = backup.staged.create(path, 0600)) raise_io_error_from_errno(error);
        // Whoever may read the file may read its backup, and no one else.
        if (file_calls::fchmod(backup.staged.fd(), file.target.info.st_mode & 0777) != 0)
            raise_io_error_from_errno(errno);
        backup.staged.write_and_flush(old_bytes);
    }

    bool wants_journal() const {
        if (files_.size() > 1) return true;
        return std::any_of(files_.begin(), files_.end(), [](const PlannedFile& f) {
            return f.in_place || f.target.folder != "." || f.backup;
        });
    }

    // New contents beside files in other folders are listed before they
    // get their names, so that a kill cannot leave them where no clearing
    // finds them. (The clearing looks into the working folder, its backups
    // folder and its state folder.)
    bool wants_prepared_journal() const {
        return std::any_of(files_.begin(), files_.end(), [](const PlannedFile& f) {
            return f.staged_made && !f.in_place && folder_of(f.staged.path()) != ".";
        });
    }

    // Where the journal and the in-place copies go: the working folder, or
    // the state folder when the working folder takes no new files.
    void choose_work_folder() {
        if (::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) == 0) return;
        const std::string state = state_folder_of(working_folder_identity());
        if (const int error = make_state_folder(state)) {
            const int code = io_error_code_from_errno(refused(error) || error == ENOENT ? EACCES : error);
            throw EInOutError(code, no_room_for_journal_message(io_error_message(code), all_names(), state));
        }
        work_folder_ = state;
    }

    // For the recovery of a kill during an in-place rewrite: the new content
    // beside the journal.
    void make_recovery_copies() {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            PlannedFile& file = files_[i];
            if (!file.in_place) continue;
            if (const int error = file.staged.create(path_in_folder(work_folder_, part_name(i, ".copy")), 0600))
                raise_io_error_from_errno(error);
            file.staged.write_and_flush(*file.content);
            file.staged_made = true;
        }
    }

    SaveJournal journal(SaveJournal::State state) const {
        const FolderIdentity folder = working_folder_identity();
        SaveJournal written;
        written.folder_device = folder.device;
        written.folder_inode = folder.inode;
        written.save = token_;
        written.state = state;
        for (std::size_t i = 0; i < files_.size(); ++i) {
            const PlannedFile& file = files_[i];
            const auto part = static_cast<unsigned>(i + 1);
            written.entries.push_back({file.in_place ? SaveJournal::Road::InPlace : SaveJournal::Road::Rename, part,
                                       file.content->size(), content_checksum(*file.content), file.target.name});
            if (file.backup)
                written.entries.push_back({SaveJournal::Road::Backup, part, file.backup->size, file.backup->checksum,
                                           file.backup->name});
        }
        return written;
    }

    void write_journal_or_refuse(SaveJournal::State state) {
        if (write_journal(journal(state), work_folder_, true)) return;
        const int code = io_error_code_from_errno(EACCES);
        throw EInOutError(code, no_room_for_journal_message(io_error_message(code), all_names(),
                                                            work_folder_ == "." ? "" : work_folder_));
    }

    // Step 3: names for the new contents, and the journal that decides the
    // save. A failure here leaves every file as it was.
    void decide() {
        use_journal_ = wants_journal();
        try {
            if (use_journal_) {
                choose_work_folder();
                make_recovery_copies();
            }
            if (use_journal_ && wants_prepared_journal()) {
                on_disk_ = JournalOnDisk::Prepared;
                write_journal_or_refuse(SaveJournal::State::Prepared);
            }
            std::set<std::string> folders;
            for (PlannedFile& file : files_) {
                std::vector<StagedFile*> staged;
                if (file.staged_made) staged.push_back(&file.staged);
                if (file.backup) staged.push_back(&file.backup->staged);
                for (StagedFile* made : staged) {
                    made->give_name();
                    made->close();
                    folders.insert(folder_of(made->path()));
                }
            }
            // The journal may only last on disk after the names it lists.
            if (use_journal_)
                for (const std::string& folder : folders) flush_folder(folder);
            if (use_journal_) {
                on_disk_ = JournalOnDisk::Committed;
                write_journal_or_refuse(SaveJournal::State::Committed);
            }
        } catch (const EInOutError& failure) {
            if (abandon()) throw;
            throw EInOutError(failure.error_code(), abandon_failed_message(failure.what()));
        }
    }

    void flush_folder(const std::string& folder) const {
        if (folder == "." && lock_.fd() >= 0) {
            if (file_calls::fsync_folder(lock_.fd()) != 0) raise_io_error_from_errno(errno);
            return;
        }
        FileDescriptor fd(file_calls::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
        if (!fd.is_open()) raise_io_error_from_errno(errno);
        if (file_calls::fsync_folder(fd.get()) != 0) raise_io_error_from_errno(errno);
    }

    std::string journal_path() const { return path_in_folder(work_folder_, std::string(kSaveJournalName)); }

    // Gives up a save before any rename: the journal goes first, then the
    // new contents (when the save object ends). When the journal cannot go,
    // the contents stay for the recovery, which will complete the save.
    bool abandon() {
        const JournalOnDisk was = on_disk_;
        if (was == JournalOnDisk::None) return true;
        if (file_calls::unlink(journal_path().c_str()) == 0 || errno == ENOENT) {
            on_disk_ = JournalOnDisk::None;
            return true;
        }
        if (was == JournalOnDisk::Committed) keep_all_new_contents();
        return was != JournalOnDisk::Committed;
    }

    void keep_all_new_contents() {
        keep_work_ = true;
        for (PlannedFile& file : files_) {
            file.staged.placed();
            if (file.backup) file.backup->staged.placed();
        }
    }

    // Step 4a: the in-place files, while every old byte is still held.
    void rewrite_in_place() {
        for (PlannedFile& file : files_) {
            if (!file.rewrite) continue;
            try {
                file.rewrite->rewrite(*file.content);
            } catch (const EInOutError& failure) {
                undo_before_any_rename(failure, &file);
            }
        }
    }

    // Puts the old bytes back into every rewritten file and gives the save
    // up; failing_in_place is the in-place file that failed, if it was one.
    [[noreturn]] void undo_before_any_rename(const EInOutError& failure, const PlannedFile* failing_in_place) {
        std::optional<InPlaceFailure> failing;
        if (failing_in_place) failing = InPlaceFailure{failing_in_place->target.name, *failing_in_place->in_place};
        std::vector<std::string> damaged;
        for (PlannedFile& file : files_) {
            if (!file.rewrite) continue;
            file.rewrite->restore();
            if (file.replaced()) damaged.push_back(file.target.name);
        }
        if (!damaged.empty()) {
            // Only the recovery can repair them: it writes the new contents.
            if (use_journal_) keep_all_new_contents();
            throw EInOutError(failure.error_code(),
                              in_place_damaged_message(failure.what(), failing, damaged, use_journal_));
        }
        if (!abandon()) throw EInOutError(failure.error_code(), abandon_failed_message(failure.what()));
        if (failing) throw EInOutError(failure.error_code(), in_place_undone_message(failure.what(), *failing));
        throw EInOutError(failure.error_code());
    }

    // Step 4b: the renames, each of which replaces one file whole; then the
    // backups get their names, each after the oldest that it leaves beyond
    // the most kept are gone.
    void rename_into_place() {
        for (PlannedFile& file : files_) {
            if (file.in_place) continue;
            if (file_calls::rename(file.staged.path().c_str(), file.target.path.c_str()) != 0) {
                const EInOutError failure(io_error_code_from_errno(errno));
                if (!any_renamed()) undo_before_any_rename(failure, nullptr);
                stop_between_replacements(failure);
            }
            file.staged.placed();
            file.renamed = true;
        }
        for (PlannedFile& file : files_) {
            if (!file.backup) continue;
            remove_oldest_backups(file.target.name, kMostBackupsPerFile - 1);
            const std::string path = path_in_folder(std::string(kBackupFolderName), file.backup->name);
            if (file_calls::rename(file.backup->staged.path().c_str(), path.c_str()) != 0) {
                keep_all_new_contents();
                fail_after_replacement(EInOutError(io_error_code_from_errno(errno)),
                                       "сохранить резервную копию «" + ansi_to_utf8(path) + "»", true);
            }
            file.backup->staged.placed();
            file.backup->placed = true;
        }
    }

    bool any_renamed() const {
        return std::any_of(files_.begin(), files_.end(), [](const PlannedFile& f) { return f.renamed; });
    }

    [[noreturn]] void stop_between_replacements(const EInOutError& failure) {
        if (use_journal_) keep_all_new_contents();
        std::vector<std::string> replaced, not_replaced;
        for (const PlannedFile& file : files_) (file.replaced() ? replaced : not_replaced).push_back(file.target.name);
        throw EInOutError(failure.error_code(),
                          interrupted_save_message(failure.what(), replaced, not_replaced, use_journal_));
    }

    std::vector<std::string> all_names() const {
        std::vector<std::string> names;
        for (const PlannedFile& file : files_) names.push_back(file.target.name);
        return names;
    }

    [[noreturn]] void fail_after_replacement(const EInOutError& failure, const std::string& what, bool journal_kept) {
        throw EInOutError(failure.error_code(), after_replacement_message(failure.what(), all_names(), what, journal_kept));
    }

    // Step 4c and 5: every file is in place; what is left must last on disk
    // and the save's work must go.
    void finish() {
        keep_work_ = true;  // every backup is placed; nothing is undone from here on
        try {
            for (PlannedFile& file : files_)
                if (file.rewrite) file.rewrite->close();
            std::set<std::string> folders;
            for (const PlannedFile& file : files_) {
                if (file.renamed) folders.insert(file.target.folder);
                if (file.backup) folders.insert(std::string(kBackupFolderName));
            }
            for (const std::string& folder : folders) flush_folder(folder);
        } catch (const EInOutError& failure) {
            // The journal stays: the next start or load sees the save through.
            if (use_journal_) keep_all_new_contents();
            fail_after_replacement(failure, "записать изменения на диск", use_journal_);
        }
        for (PlannedFile& file : files_) {
            if (!file.in_place || !file.staged_made) continue;
            if (const int error = file.staged.discard())
                fail_after_replacement(EInOutError(io_error_code_from_errno(error)),
                                       "удалить служебный файл «" + file.staged.path() + "»", true);
        }
        if (use_journal_ && file_calls::unlink(journal_path().c_str()) != 0 && errno != ENOENT)
            fail_after_replacement(EInOutError(io_error_code_from_errno(errno)),
                                   "удалить журнал сохранения «" + journal_path() + "»", true);
    }

    std::vector<PlannedFile>& files_;
    const FolderLock& lock_;
    std::string token_;
    std::string work_folder_ = ".";
    bool use_journal_ = false;
    bool made_backup_folder_ = false;
    bool keep_work_ = false;
    JournalOnDisk on_disk_ = JournalOnDisk::None;
};

}  // namespace

void TSaveTransaction::add_file(std::string file_name, std::string content) {
    const auto same = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.name == file_name; });
    if (same != files_.end()) same->content = std::move(content);
    else files_.push_back({std::move(file_name), std::move(content)});
}

void TSaveTransaction::commit() {
    check_save_allowed();
    if (files_.empty()) return;
    for (const File& file : files_) check_file_name(file.name);
    FolderLock lock;
    recover_interrupted_save(lock);

    // Step 1: every target checked before anything is written. Two names of
    // one file write it once, with the content added last.
    std::vector<PlannedFile> planned;
    for (const File& file : files_) {
        SaveTarget target = resolve_save_target(file.name);
        const auto same = std::find_if(planned.begin(), planned.end(),
                                       [&](const PlannedFile& p) { return p.target.path == target.path; });
        if (same != planned.end()) {
            same->content = &file.content;
            continue;
        }
        PlannedFile& added = planned.emplace_back();
        added.target = std::move(target);
        added.content = &file.content;
    }
    SaveCommit(planned, lock).run();
}

void finish_interrupted_saves() {
    FolderLock lock;
    recover_interrupted_save(lock);
}

void replace_file(const std::string& file_name, std::string_view content) {
    TSaveTransaction save;
    save.add_file(file_name, std::string(content));
    save.commit();
}

void set_write_fault_for_tests(std::function<int(const std::string& file_name)> fault) {
    write_fault() = std::move(fault);
}

}  // namespace runtime
