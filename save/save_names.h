#pragma once
// The names under which a save keeps its work beside the files it writes.
// No program reads them: they begin with a dot and with one prefix, so
// that a later save or start knows them for what they are.
//
//   ".save-in-progress"                      the journal of a save under way
//   ".save-in-progress.<save>.<n>"           new content of the save's n-th file
//   ".save-in-progress.<save>.<n>.copy"      the same for a file rewritten in place
//   ".save-in-progress.<save>.journal"       the journal while it is written
//
// Earlier builds wrote a file's new content under ".saving-" and six letters
// or digits, and a killed save left it for good; those count as work too.

#include <string>
#include <string_view>

namespace runtime {

inline constexpr std::string_view kSaveJournalName = ".save-in-progress";
inline constexpr std::string_view kSaveWorkPrefix = ".save-in-progress.";

// A fresh token for one save: the process and a random number.
std::string new_save_token();

// The name of a piece of a save's work: prefix + token + "." + part.
std::string save_work_name(const std::string& token, const std::string& part);

// Whether a name in a folder is a piece of some save's work (the journal
// itself excluded), this build's or an earlier one's.
bool is_save_work_name(std::string_view name);

}  // namespace runtime
