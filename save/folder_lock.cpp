/*
 * Takes an exclusive flock on the working folder, trying again every 10 ms for up to 5 seconds,
 * and can ask whether such a lock is held. The lock goes with the open descriptor, so it lasts as
 * long as the FolderLock that owns it.
 */
#include "folder_lock.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_messages.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace runtime {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(10);
constexpr int kFileInUse = 32;

}  // namespace

FolderLock::FolderLock() {
    folder_ = FileDescriptor(file_calls::open(".", O_RDONLY | O_DIRECTORY));
    if (!folder_.is_open()) {
        // The object stays without a descriptor: fd() gives -1 and the caller goes on unlocked.
        if (errno == EACCES) return;
        raise_io_error_from_errno(errno);
    }
    const auto give_up = std::chrono::steady_clock::now() + kLongestWait;
    while (::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;  // no locks here
        if (std::chrono::steady_clock::now() >= give_up) throw EInOutError(kFileInUse, folder_busy_message(io_error_message(kFileInUse)));
        std::this_thread::sleep_for(kRetryEvery);
    }
}

bool folder_lock_held() {
    // Opened anew because flock goes by the open file description: a lock that this same process
    // holds through a FolderLock then shows as held too.
    const FileDescriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.is_open()) return false;
    // A shared lock is had at once unless a save holds the lock; it goes
    // with the descriptor.
    while (::flock(folder.get(), LOCK_SH | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK;
    }
    return false;
}

}  // namespace runtime
