#include "replacement.h"

#include "backups.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_messages.h"
#include "save_names.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>

namespace runtime {

void SaveReplacement::run() {
    rewrite_in_place();
    rename_into_place();
    place_backups();
    finish();
}

// Step 4a: the in-place files, while every old byte is still held.
void SaveReplacement::rewrite_in_place() {
    for (PlannedFile& file : plan_) {
        if (!file.rewrite) continue;
        try {
            file.rewrite->rewrite(*file.content);
        } catch (const EInOutError& failure) {
            undo_before_any_rename(failure, &file);
        }
    }
}

// Puts the old bytes back into every rewritten file and gives the save up;
// failing_in_place is the in-place file that failed, if it was one.
void SaveReplacement::undo_before_any_rename(const EInOutError& failure, const PlannedFile* failing_in_place) {
    std::optional<InPlaceFailure> failing;
    if (failing_in_place) failing = InPlaceFailure{failing_in_place->target.name, *failing_in_place->in_place};
    std::vector<std::string> damaged;
    for (PlannedFile& file : plan_) {
        if (!file.rewrite) continue;
        file.rewrite->restore();
        if (file.replaced()) damaged.push_back(file.target.name);
    }
    if (!damaged.empty()) {
        // Only the recovery can repair them: it writes the new contents.
        if (journal_.used()) keep_work_for_recovery(plan_);
        throw EInOutError(failure.error_code(),
                          in_place_damaged_message(failure.what(), failing, damaged, journal_.used()));
    }
    if (!journal_.abandon()) throw EInOutError(failure.error_code(), abandon_failed_message(failure.what()));
    if (failing) throw EInOutError(failure.error_code(), in_place_undone_message(failure.what(), *failing));
    throw EInOutError(failure.error_code());
}

// Step 4b: the renames, each of which replaces one file whole.
void SaveReplacement::rename_into_place() {
    for (PlannedFile& file : plan_) {
        if (file.in_place) continue;
        if (file_calls::rename_at(file.staged.folder(), file.staged.name().c_str(), AT_FDCWD, file.target.path.c_str()) !=
            0) {
            const EInOutError failure(io_error_code_from_errno(errno));
            if (!any_renamed()) undo_before_any_rename(failure, nullptr);
            stop_between_replacements(failure);
        }
        file.staged.placed();
        file.renamed = true;
    }
}

// Step 4c: the backups get their names, each after the oldest that it
// leaves beyond the most kept are gone.
void SaveReplacement::place_backups() {
    for (PlannedFile& file : plan_) {
        if (!file.backup) continue;
        if (const int error = backups_.place(file)) {
            keep_work_for_recovery(plan_);
            fail_after_replacement(EInOutError(io_error_code_from_errno(error)),
                                   "сохранить резервную копию «" + ansi_to_utf8(backups_.path_of(*file.backup)) + "»",
                                   true);
        }
    }
}

bool SaveReplacement::any_renamed() const {
    return std::any_of(plan_.begin(), plan_.end(), [](const PlannedFile& f) { return f.renamed; });
}

void SaveReplacement::stop_between_replacements(const EInOutError& failure) {
    if (journal_.used()) keep_work_for_recovery(plan_);
    std::vector<std::string> replaced, not_replaced;
    for (const PlannedFile& file : plan_) (file.replaced() ? replaced : not_replaced).push_back(file.target.name);
    throw EInOutError(failure.error_code(),
                      interrupted_save_message(failure.what(), replaced, not_replaced, journal_.used()));
}

void SaveReplacement::fail_after_replacement(const EInOutError& failure, const std::string& what, bool journal_kept) {
    throw EInOutError(failure.error_code(),
                      after_replacement_message(failure.what(), names_of(plan_), what, journal_kept));
}

// Step 4d and 5: every file is in place; what is left must last on disk
// and the save's work must go.
void SaveReplacement::finish() {
    backups_.keep();  // every backup is placed; nothing is undone from here on
    try {
        for (PlannedFile& file : plan_)
            if (file.rewrite) file.rewrite->close();
        std::set<std::string> folders;
        for (const PlannedFile& file : plan_)
            if (file.renamed) folders.insert(file.target.folder);
        for (const std::string& folder : folders) flush_folder(folder);
        backups_.flush_folder();
    } catch (const EInOutError& failure) {
        // The journal stays: the next start or load sees the save through.
        if (journal_.used()) keep_work_for_recovery(plan_);
        fail_after_replacement(failure, "записать изменения на диск", journal_.used());
    }
    for (PlannedFile& file : plan_) {
        if (!file.in_place || !file.staged_made) continue;
        if (const int error = file.staged.discard())
            fail_after_replacement(EInOutError(io_error_code_from_errno(error)),
                                   "удалить служебный файл «" + file.staged.path() + "»", true);
    }
    if (const int error = journal_.remove())
        fail_after_replacement(EInOutError(io_error_code_from_errno(error)),
                               "удалить журнал сохранения «" + journal_.journal_path() + "»", true);
}

}  // namespace runtime
