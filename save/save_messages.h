#pragma once
// What a save that failed says, beyond the platform's message, when it did
// not simply leave every file as it was. Each text starts with the
// platform's message ("I/O error 112") and goes on in Russian.

#include "runtime/file_messages.h"  // quoted_file_list

#include <optional>
#include <string>
#include <vector>

namespace runtime {

// Why a file is rewritten in place instead of replaced by a rename.
enum class InPlaceReason { HardLinks, OwnerOrGroup, ExtendedAttributes, FolderRefusesNewFiles };

std::string in_place_reason_text(InPlaceReason reason);

// The file whose in-place rewrite failed.
struct InPlaceFailure {
    std::string name;
    InPlaceReason reason;
};

// A save stopped between replacements. completed_later: its journal and
// the new contents wait beside the files for the next start or load.
std::string interrupted_save_message(const std::string& failure, const std::vector<std::string>& replaced,
                                     const std::vector<std::string>& not_replaced, bool completed_later);

// An in-place rewrite failed and every file has its old bytes again.
std::string in_place_undone_message(const std::string& failure, const InPlaceFailure& failing);

// A save failed before any rename, and the old bytes of some files
// rewritten in place could not be put back. failing: the in-place file
// whose rewrite failed, or nothing when a rename failed.
std::string in_place_damaged_message(const std::string& failure, const std::optional<InPlaceFailure>& failing,
                                     const std::vector<std::string>& damaged, bool completed_later);

// Every file was replaced, but a step after that failed (what: "записать
// изменения папки на диск").
std::string after_replacement_message(const std::string& failure, const std::vector<std::string>& replaced,
                                      const std::string& what, bool completed_later);

// The recovery of an interrupted save stopped.
std::string unfinished_recovery_message(const std::string& failure, const std::vector<std::string>& replaced,
                                        const std::vector<std::string>& not_replaced);

// A save that failed before any file was replaced could not remove its
// journal: it will be completed at the next start or load.
std::string abandon_failed_message(const std::string& failure);

// Another program's save holds the folder.
std::string folder_busy_message(const std::string& failure);

// The recovery could not look at what it needs (path: the state folder,
// the backups folder or a journal) and did nothing.
std::string unchecked_recovery_message(const std::string& failure, const std::string& path);

// The recovery completed an interrupted save, but the backups it was to
// keep (their paths) are not there: their folder was removed or replaced.
std::string lost_backups_message(const std::vector<std::string>& backups);

// A state folder (or the suite's folder above it) that another user owns,
// that others may write, or that is a link: nothing in it is trusted.
std::string untrusted_state_folder_message(const std::string& path);

// A journal found at path (".save-in-progress", or one in the state folder)
// that no interrupted save of this folder wrote: nothing was done by it.
std::string foreign_journal_message(const std::string& path);
// The journal at path could not be read now.
std::string unreadable_journal_message(const std::string& failure, const std::string& path);

// The first save of this run could not keep the file as it was in the
// backups folder (its path): no file was changed.
std::string backup_failed_message(const std::string& failure, const std::string& name,
                                  const std::string& folder = ".backup");

// Neither the working folder nor the state folder (state_folder: its path,
// empty when there is none) takes the journal and the copies that a save of
// these files needs to finish or undo itself after a kill.
std::string no_room_for_journal_message(const std::string& failure, const std::vector<std::string>& names,
                                        const std::string& state_folder);

}  // namespace runtime
