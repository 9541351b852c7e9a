#pragma once
// Steps 4 and 5 of a save (save_transaction.h): the in-place rewrites while
// every old byte is still held, the renames, the backups' names, the
// flushes and the removal of the journal; and what the user is told when
// one of them fails.

#include "journal_steps.h"
#include "save_backups.h"
#include "save_plan.h"

namespace runtime {

class SaveReplacement {
public:
    SaveReplacement(SavePlan& plan, SaveJournalSteps& journal, SaveBackups& backups)
        : plan_(plan), journal_(journal), backups_(backups) {}

    // Raises EInOutError, its message saying which files are new.
    void run();

private:
    void rewrite_in_place();
    void rename_into_place();
    void place_backups();
    void finish();

    [[noreturn]] void undo_before_any_rename(const EInOutError& failure, const PlannedFile* failing_in_place);
    [[noreturn]] void stop_between_replacements(const EInOutError& failure);
    [[noreturn]] void fail_after_replacement(const EInOutError& failure, const std::string& what, bool journal_kept);
    bool any_renamed() const;

    SavePlan& plan_;
    SaveJournalSteps& journal_;
    SaveBackups& backups_;
};

}  // namespace runtime
