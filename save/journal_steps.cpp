#include "journal_steps.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_messages.h"
#include "save_names.h"
#include "state_folder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace runtime {

namespace {

bool refused(int error) { return error == EACCES || error == EPERM; }

}  // namespace

bool SaveJournalSteps::wanted() const {
    if (plan_.size() > 1) return true;
    return std::any_of(plan_.begin(), plan_.end(), [](const PlannedFile& f) {
        return f.in_place || f.target.folder != "." || f.backup;
    });
}

// New contents beside files in other folders are listed before they get
// their names, so that a kill cannot leave them where no clearing finds
// them. (The clearing looks into the working folder, its backups folder
// and its state folder.)
bool SaveJournalSteps::wants_prepared() const {
    return std::any_of(plan_.begin(), plan_.end(), [](const PlannedFile& f) {
        return f.staged_made && !f.in_place && folder_of(f.staged.path()) != ".";
    });
}

// Where the journal and the in-place copies go: the working folder, or the
// state folder when the working folder takes no new files.
void SaveJournalSteps::choose_work_folder() {
    if (::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) == 0) return;
    const std::string state = state_folder_of(working_folder_identity());
    if (const int error = make_state_folder(state)) {
        const int code = io_error_code_from_errno(refused(error) || error == ENOENT ? EACCES : error);
        throw EInOutError(code, no_room_for_journal_message(io_error_message(code), names_of(plan_), state));
    }
    work_folder_ = state;
}

// For the recovery of a kill during an in-place rewrite: the new content
// beside the journal.
void SaveJournalSteps::make_recovery_copies() {
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        PlannedFile& file = plan_[i];
        if (!file.in_place) continue;
        const std::string name = part_work_name(token_, static_cast<unsigned>(i + 1), WorkKind::InPlaceCopy);
        if (const int error = file.staged.create(path_in_folder(work_folder_, name), 0600)) raise_io_error_from_errno(error);
        file.staged.write_and_flush(*file.content);
        file.staged_made = true;
    }
}

SaveJournal SaveJournalSteps::journal(SaveJournal::State state) const {
    FolderIdentity folder = working_folder_identity();
    SaveJournal written;
    written.folder_device = folder.device;
    written.folder_inode = folder.inode;
    written.folder_path = std::move(folder.path);
    written.save = token_;
    written.backups = backups_.place();
    written.state = state;
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        const PlannedFile& file = plan_[i];
        const auto part = static_cast<unsigned>(i + 1);
        SaveJournal::Entry& entry = written.entries.emplace_back();
        entry.road = file.in_place ? SaveJournal::Road::InPlace : SaveJournal::Road::Rename;
        entry.part = part;
        entry.size = file.content->size();
        entry.checksum = content_checksum(*file.content);
        entry.name = file.target.name;
        if (file.old_bytes)
            entry.found = SaveJournal::FoundFile{static_cast<std::uint64_t>(file.target.info.st_dev),
                                                 static_cast<std::uint64_t>(file.target.info.st_ino),
                                                 file.old_bytes->size(), content_checksum(*file.old_bytes)};
        if (file.backup)
            written.entries.push_back(
                {SaveJournal::Road::Backup, part, file.backup->size, file.backup->checksum, file.backup->name, {}});
    }
    return written;
}

// What is on disk follows the journal's rename, which may have happened
// before a failure (of the folder's flush) or not at all.
void SaveJournalSteps::write_or_refuse(SaveJournal::State state) {
    bool placed = false;
    const OnDisk written = state == SaveJournal::State::Committed ? OnDisk::Committed : OnDisk::Prepared;
    JournalWrite result{};
    try {
        result = write_journal(journal(state), work_folder_, placed);
    } catch (const EInOutError&) {
        if (placed) on_disk_ = written;
        throw;
    }
    if (result == JournalWrite::Written) {
        on_disk_ = written;
        return;
    }
    const int code = io_error_code_from_errno(EACCES);
    throw EInOutError(code, no_room_for_journal_message(io_error_message(code), names_of(plan_),
                                                        work_folder_ == "." ? "" : work_folder_));
}

void SaveJournalSteps::decide() {
    used_ = wanted();
    try {
        if (used_) {
            choose_work_folder();
            make_recovery_copies();
        }
        if (used_ && wants_prepared()) write_or_refuse(SaveJournal::State::Prepared);
        std::set<std::string> folders;
        for (PlannedFile& file : plan_) {
            if (!file.staged_made) continue;
            file.staged.give_name();
            file.staged.close();
            folders.insert(folder_of(file.staged.path()));
        }
        backups_.name_work_files();
        // The journal may only last on disk after the names it lists.
        if (used_) {
            for (const std::string& folder : folders) flush_folder(folder);
            backups_.flush_folder();
        }
        if (used_) write_or_refuse(SaveJournal::State::Committed);
    } catch (const EInOutError& failure) {
        if (abandon()) throw;
        throw EInOutError(failure.error_code(), abandon_failed_message(failure.what()));
    }
}

std::string SaveJournalSteps::journal_path() const {
    return path_in_folder(work_folder_, std::string(kSaveJournalName));
}

bool SaveJournalSteps::abandon() {
    if (on_disk_ == OnDisk::None) return true;
    if (file_calls::unlink(journal_path().c_str()) == 0 || errno == ENOENT) {
        on_disk_ = OnDisk::None;
        return true;
    }
    // A prepared journal that stays is undone by the next start, as the
    // work it names.
    if (on_disk_ != OnDisk::Committed) return true;
    keep_work_for_recovery(plan_);
    return false;
}

int SaveJournalSteps::remove() const {
    if (!used_ || file_calls::unlink(journal_path().c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}

}  // namespace runtime
