/*
 * Builds the journals that tests plant as the remains of an interrupted save. entry() describes
 * new content by size and checksum only, and journal_here() ties the entries to the working folder
 * and to the files there now. The test writes the work files and the journal text itself, and must
 * put the files to be replaced in place before calling journal_here().
 */
#include "journal_fixtures.h"

#include "save/save_target.h"
#include "save/state_folder.h"
#include "test_support/working_folder.h"

namespace runtime_tests {

namespace {

// The file a name leads to, as a save would find it now.
std::optional<runtime::SaveJournal::FoundFile> found_now(const std::string& name) {
    const runtime::SaveTarget target = runtime::follow_links(name);
    if (!target.exists) return std::nullopt;
    const std::string bytes = test_support::read_file(target.path);
    return runtime::SaveJournal::FoundFile{static_cast<std::uint64_t>(target.info.st_dev),
                                           static_cast<std::uint64_t>(target.info.st_ino), bytes.size(),
                                           runtime::content_checksum(bytes)};
}

}  // namespace

// work("2.copy") gives ".save-in-progress.7-00000000000000a1.2.copy".
std::string work(const std::string& part) { return std::string(".save-in-progress.") + kJournalSave + "." + part; }

runtime::SaveJournal::Entry entry(runtime::SaveJournal::Road road, unsigned part, const std::string& content,
                                  const std::string& name) {
    // The last field, found, stays empty for journal_here() to fill.
    return {road, part, content.size(), runtime::content_checksum(content), name, {}};
}

runtime::SaveJournal journal_here(runtime::SaveJournal::State state, std::vector<runtime::SaveJournal::Entry> entries) {
    runtime::FolderIdentity folder = runtime::working_folder_identity();
    runtime::SaveJournal journal;
    journal.folder_device = folder.device;
    journal.folder_inode = folder.inode;
    journal.folder_path = std::move(folder.path);
    journal.save = kJournalSave;
    journal.state = state;
    journal.entries = std::move(entries);
    // A found value set by the test is kept, so it can describe a file other than the present one.
    // Backup entries get none, and a name that leads to no file leaves it empty.
    for (runtime::SaveJournal::Entry& entry : journal.entries)
        if (entry.road != runtime::SaveJournal::Road::Backup && !entry.found) entry.found = found_now(entry.name);
    return journal;
}

}  // namespace runtime_tests
