#pragma once
// Step 3 of a save (save_transaction.h), and its undoing: the journal that
// decides a save of several files (or of one rewritten in place, backed up
// or put in another folder), with the copies an in-place rewrite needs to
// be finished after a kill. From the moment the committed journal is on
// disk the save is decided: the recovery completes it.

#include "save_backups.h"
#include "save_journal.h"
#include "save_plan.h"

#include <string>

namespace runtime {

class SaveJournalSteps {
public:
    SaveJournalSteps(SavePlan& plan, SaveBackups& backups, std::string save_token)
        : plan_(plan), backups_(backups), token_(std::move(save_token)) {}

    // Gives every new content and backup its name and decides the save. A
    // failure leaves every file as it was and raises EInOutError.
    void decide();

    bool used() const noexcept { return used_; }
    // The committed journal is on disk: the save is completed if it stops.
    bool decided() const noexcept { return on_disk_ == OnDisk::Committed; }
    std::string journal_path() const;

    // Gives up a save before any rename: the journal goes first, then the
    // new contents (when the plan ends). False when the journal of a
    // decided save cannot go: then every new content stays for the
    // recovery, which will complete the save.
    bool abandon();

    // Step 5, once every file is in place; 0 or the errno value.
    int remove() const;

private:
    enum class OnDisk { None, Prepared, Committed };

    bool wanted() const;
    bool wants_prepared() const;
    void choose_work_folder();
    void make_recovery_copies();
    SaveJournal journal(SaveJournal::State state) const;
    void write_or_refuse(SaveJournal::State state);

    SavePlan& plan_;
    SaveBackups& backups_;
    std::string token_;
    std::string work_folder_ = ".";
    bool used_ = false;
    OnDisk on_disk_ = OnDisk::None;
};

}  // namespace runtime
