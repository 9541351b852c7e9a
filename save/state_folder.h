#pragma once
// The user's own folder for the work of saves into a content folder that
// takes no new files: $XDG_STATE_HOME/rpg-content-tools/<device>-<inode>,
// else ~/.local/state/rpg-content-tools/<device>-<inode>, keyed by the
// content folder's device and inode. A save keeps its journal, its copies
// and, where it cannot make ".backup" in the content folder, its backups
// there (in ".backup" inside it) as it would in the folder itself, and
// every start, load and save in that folder looks there too
// (save_recovery.h). A new folder may get a removed one's device and
// inode: what is there binds to its content folder by more (the journal
// by the folder's path and the files it replaces).

#include "runtime/folder_identity.h"

#include <string>

namespace runtime {

// The state folder of a content folder; empty when the user has no home
// folder (neither XDG_STATE_HOME nor HOME is an absolute path).
std::string state_folder_of(const FolderIdentity& folder);

// What the state folder of a content folder is now. Only a folder that
// this user alone may change is trusted: the state folder and the suite's
// folder above it must be real folders (no symbolic links) that the
// effective user owns and that neither group nor others may write.
struct StateFolderLook {
    enum class Is {
        Absent,     // none (or no path, or a suite folder this user cannot reach)
        Trusted,
        Untrusted,  // `folder` names the one at fault
        Unknown,    // it could not be looked at now: `error` is the errno value
    };
    Is is = Is::Absent;
    std::string folder;
    int error = 0;
};
StateFolderLook look_at_state_folder(const std::string& path);

// Makes the state folder and the folders above it, for the user alone;
// 0 or the errno value of the failure. One that is there but not trusted
// raises ERefused (untrusted_state_folder_message).
int make_state_folder(const std::string& path);

// Raises ERefused with the message naming the folder at fault.
[[noreturn]] void refuse_untrusted_state_folder(const StateFolderLook& look);

}  // namespace runtime
