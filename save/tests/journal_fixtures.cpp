#include "journal_fixtures.h"

#include <sys/stat.h>

namespace runtime_tests {

std::string work(const std::string& part) { return std::string(".save-in-progress.") + kJournalSave + "." + part; }

runtime::SaveJournal::Entry entry(runtime::SaveJournal::Road road, unsigned part, const std::string& content,
                                  const std::string& name) {
    return {road, part, content.size(), runtime::content_checksum(content), name};
}

runtime::SaveJournal journal_here(runtime::SaveJournal::State state, std::vector<runtime::SaveJournal::Entry> entries) {
    struct stat folder {};
    ::stat(".", &folder);
    return {folder.st_dev, folder.st_ino, kJournalSave, state, std::move(entries)};
}

}  // namespace runtime_tests
