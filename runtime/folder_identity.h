#pragma once
// Which folder the working folder is: its device, inode and path.

#include <cstdint>
#include <string>

namespace runtime {

struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string path;  // absolute, without symbolic links

    bool operator==(const FolderIdentity&) const = default;
};

// The working folder's; raises EInOutError.
FolderIdentity working_folder_identity();

}  // namespace runtime
