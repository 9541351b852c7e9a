#pragma once
// The user's own folder for the work of saves into a content folder that
// takes no new files: $XDG_STATE_HOME/rpg-content-tools/<device>-<inode>,
// else ~/.local/state/rpg-content-tools/<device>-<inode>, keyed by the
// content folder's identity. A save keeps its journal and its copies there
// as it would in the folder itself, and every start, load and save in that
// folder looks there too (save_recovery.h).

#include <cstdint>
#include <string>

namespace runtime {

struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string path;  // absolute, without symbolic links
};

// The working folder's; raises EInOutError.
FolderIdentity working_folder_identity();

// The state folder of a content folder; empty when the user has no home
// folder (neither XDG_STATE_HOME nor HOME is an absolute path).
std::string state_folder_of(const FolderIdentity& folder);

// Whether the state folder is there: 0 when it is a real folder (no
// symbolic link), ENOENT when there is none (or no path, or the suite's
// folder above it is one this user cannot reach), or the errno value of
// the failure to tell (ENOTDIR: something else is there).
int look_at_state_folder(const std::string& path);

// Makes the state folder and the folders above it, for the user alone;
// 0 or the errno value of the failure.
int make_state_folder(const std::string& path);

}  // namespace runtime
