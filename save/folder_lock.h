#pragma once
// The working folder, locked for one save or one recovery at a time: two
// programs that save into the same folder take turns, and a recovery never
// takes the work of a save that is still running for its own.

#include "runtime/file_descriptor.h"

namespace runtime {

class FolderLock {
public:
    // Waits a few seconds for another program's save to end; raises
    // EInOutError 32 ("I/O error 32", the file is in use) when it does not.
    // A folder that cannot be locked (one that may not be read, a file
    // system without locks) is used unlocked.
    FolderLock();

    // The open working folder, for flushing it; -1 when it cannot be opened.
    int fd() const noexcept { return folder_.get(); }

private:
    FileDescriptor folder_;
};

// Whether a save or a recovery, of this program or another, holds the
// working folder's lock now; asks without waiting and without keeping it.
// A folder that cannot be locked is never held.
bool folder_lock_held();

}  // namespace runtime
