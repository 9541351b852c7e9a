#pragma once
// Journals as an interrupted save of the working folder would have left
// them, for tests of the recovery.

#include "save/save_journal.h"

#include <string>
#include <vector>

namespace runtime_tests {

// The id of the save that the journals name.
inline constexpr const char* kJournalSave = "7-00000000000000a1";

// The name of that save's work file: work("1"), work("2.copy"), work("1.backup").
std::string work(const std::string& part);

runtime::SaveJournal::Entry entry(runtime::SaveJournal::Road road, unsigned part, const std::string& content,
                                  const std::string& name);

// A journal of save kJournalSave bound to the working folder as it is now,
// and to each file it replaces as it is now (unless the entry says).
runtime::SaveJournal journal_here(runtime::SaveJournal::State state, std::vector<runtime::SaveJournal::Entry> entries);

}  // namespace runtime_tests
