#include "save_transaction.h"

#include "backups.h"
#include "folder_lock.h"
#include "journal_steps.h"
#include "new_contents.h"
#include "replacement.h"
#include "runtime/text_file.h"
#include "save_backups.h"
#include "save_names.h"
#include "save_plan.h"
#include "save_recovery.h"

#include "runtime/exceptions.h"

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
// bytes change.
void commit_plan(SavePlan& plan, const std::vector<TSaveTransaction::File>& files) {
    const std::string token = new_save_token();
    SaveBackups backups(plan, token);
    SaveJournalSteps journal(plan, backups, token);
    write_new_contents(plan, token);
    fail_where_tests_ask(files);
    if (plan.empty()) return;
    backups.write();
    journal.decide();
    SaveReplacement(plan, journal, backups).run();
    for (const PlannedFile& file : plan) remember_saved_this_run(file.target.name);
}

}  // namespace

void TSaveTransaction::add_file(std::string file_name, std::string content) {
    const auto same = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.name == file_name; });
    if (same != files_.end()) same->content = std::move(content);
    else files_.push_back({std::move(file_name), std::move(content)});
}

void TSaveTransaction::commit() {
    if (files_.empty()) return;
    for (const File& file : files_) check_file_name(file.name);
    FolderLock lock;
    recover_interrupted_save(lock);
    SavePlan plan = plan_save(files_);
    SavePlan changed = changed_files(plan);
    commit_plan(changed, files_);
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
