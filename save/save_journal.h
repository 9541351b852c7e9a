#pragma once
// The journal of a save of several files, kept in the working folder while
// the save puts its files in place (save_names.h). It lists, for every file,
// where its new content waits and where it goes, so that a save cut short
// by a failure or a kill is completed at the next start or load.
//
// "prepared": new contents are being written; none is complete, no file is
// replaced. Undone by removing the contents it lists.
// "committed": every new content is complete and on disk; files may have
// been replaced. Completed by putting every content still waiting in place.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct SaveJournal {
    enum class State { Prepared, Committed };
    enum class Road { Rename, InPlace };
    struct Entry {
        Road road = Road::Rename;
        std::string name;      // as the program gave it, for messages
        std::string content;   // the file that holds the new content; empty: none kept
        std::string target;    // the file it goes to
    };
    State state = State::Prepared;
    std::vector<Entry> entries;
};

// The journal as bytes, and back; nothing for bytes that are no journal.
std::string journal_text(const SaveJournal& journal);
std::optional<SaveJournal> parse_journal(std::string_view text);

// Writes the journal under its name in the working folder, replacing an
// earlier one, and flushes it and the folder to disk; raises EInOutError.
// working_folder_fd is an open descriptor of the working folder, or -1.
// With may_be_refused, a folder that does not let the journal be created
// (EACCES, EPERM) gives false instead, and nothing is written.
bool write_journal(const SaveJournal& journal, const std::string& token, int working_folder_fd,
                   bool may_be_refused = false);

// The journal in the working folder, or nothing when there is none. A
// journal that cannot be read raises EInOutError; one that is garbled
// raises ERefused, naming the file.
std::optional<SaveJournal> read_journal();

// Removes the journal; raises EInOutError.
void remove_journal();

}  // namespace runtime
