#include "save_transaction.h"

#include "backups.h"
#include "changes_since_seen.h"
#include "folder_lock.h"
#include "journal_steps.h"
#include "new_contents.h"
#include "replacement.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save_backups.h"
#include "save_conflicts.h"
#include "save_names.h"
#include "save_plan.h"
#include "save_recovery.h"
#include "save_refusal.h"

#include <algorithm>
#include <functional>

namespace runtime {

namespace {

std::function<int(const std::string&)>& write_fault() {
    static std::function<int(const std::string&)> fault;
    return fault;
}

void fail_where_tests_ask(const std::vector<TSaveTransaction::File>& files) {
    if (!write_fault()) return;
    for (const TSaveTransaction::File& file : files)
        if (const int error = write_fault()(file.name)) raise_io_error_from_errno(error);
}

// Steps 2 to 5 of a save, under the folder lock, for the files whose
// bytes change. A save that stops once it is decided, or after it replaced
// a file, records what those files will hold.
void commit_plan(SavePlan& plan, const std::vector<TSaveTransaction::File>& files) {
    const std::string token = new_save_token();
    SaveBackups backups(plan, token);
    SaveJournalSteps journal(plan, backups, token);
    try {
        write_new_contents(plan, token);
        fail_where_tests_ask(files);
        if (plan.empty()) return;
        backups.write();
        journal.decide();
        SaveReplacement(plan, journal, backups).run();
    } catch (const EInOutError&) {
        for (const PlannedFile& file : plan)
            if (journal.decided() || file.replaced()) remember_what_will_be_saved(file);
        throw;
    }
    for (const PlannedFile& file : plan) remember_saved_this_run(file.target.name);
}

// One try of a save under the folder lock: the files that another program
// changed since this one saw them, which it does not replace; none when
// the save is done.
std::vector<ChangedFile> try_to_commit(const std::vector<TSaveTransaction::File>& files,
                                       const std::vector<ChangedFile>& agreed) {
    FolderLock lock;
    recover_interrupted_save(lock);
    SavePlan plan = plan_save(files);
    std::vector<ChangedFile> changed = changes_since_seen(plan, agreed);
    if (!changed.empty()) return changed;
    SavePlan to_write = changed_files(plan);
    commit_plan(to_write, files);
    remember_what_was_saved(plan);
    remember_what_was_saved(to_write);
    return {};
}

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
    std::vector<ChangedFile> agreed;
    for (;;) {
        std::vector<ChangedFile> changed = try_to_commit(files_, agreed);
        if (changed.empty()) return;
        // Asked with the folder lock released: other programs may save meanwhile.
        switch (ask_about_changed_files(names_of(changed))) {
        case TConflictAnswer::Replace: agreed = std::move(changed); break;
        case TConflictAnswer::LoadAgain: throw ELoadAgain(names_of(changed));
        case TConflictAnswer::Cancel: throw ESaveCancelled(names_of(changed));
        }
    }
}

void finish_interrupted_saves() {
    FolderLock lock;
    recover_interrupted_save(lock);
}

void set_write_fault_for_tests(std::function<int(const std::string& file_name)> fault) {
    write_fault() = std::move(fault);
}

void replace_file(const std::string& file_name, std::string_view content) {
    TSaveTransaction save;
    save.add_file(file_name, std::string(content));
    save.commit();
}

}  // namespace runtime
