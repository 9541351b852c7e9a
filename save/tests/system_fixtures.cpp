/*
 * Gives save tests a tmpfs that can run full, a folder owned by user 65534 and a forked child that
 * can run without root rights. The two folder classes set up in the constructor and clean up in
 * the destructor, so a test holds the object for as long as it uses the folder. In run_in_child
 * the child reports through the pipe end kept in child_pipe, and the parent collects that text and
 * the exit code.
 */
#include "system_fixtures.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runtime_tests {

namespace {

constexpr uid_t kNobody = 65534;
// Stays -1 in the parent; run_in_child sets it only in the forked copy, so child_say writes
// nothing outside such a child.
int child_pipe = -1;

}  // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) : previous_(std::filesystem::current_path().string()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "small-fs-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a mount point");
    path_ = pattern;
    // Root owns the mounted folder, so mode 0777 is what lets a child that became nobody create
    // files in it.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (mounted_) std::filesystem::current_path(path_);
}

SmallFileSystem::~SmallFileSystem() {
    std::error_code ignored;
    // The working folder moves out first, then the mount is detached, and only then can the bare
    // mount point be removed.
    std::filesystem::current_path(previous_, ignored);
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::filesystem::remove_all(path_, ignored);
}

void SmallFileSystem::fill(const std::string& name) const {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the filler");
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block too.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

NobodysStateHome::NobodysStateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "state-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a state home");
    path_ = pattern;
    if (::chown(path_.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot give the state home away");
}

NobodysStateHome::~NobodysStateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void NobodysStateHome::use() const { ::setenv("XDG_STATE_HOME", path_.c_str(), 1); }

bool can_drop_privileges() { return ::geteuid() == 0; }

bool become_nobody() {
    const gid_t groups[] = {kNobody};
    // Groups go first: once the user id is no longer root, the process may not change them.
    return ::setgroups(1, groups) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

void give_to_nobody(const std::string& path) {
    if (::lchown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot give " + path + " away");
}

ChildOutcome run_in_child(const std::function<int()>& body, bool unprivileged) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        ::close(pipe_ends[0]);
        child_pipe = pipe_ends[1];
        // Exit code 125 means the drop failed and body never ran; 124 means body threw a
        // std::exception, whose text goes to the parent.
        if (unprivileged && !become_nobody()) ::_exit(125);
        int code = 124;
        try {
            code = body();
        } catch (const std::exception& e) {
            child_say(std::string("uncaught: ") + e.what());
        }
        ::_exit(code);
    }
    ::close(pipe_ends[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // Reads to end of file before waiting: a child with more text than the pipe holds would
    // otherwise block in write while the parent blocks in waitpid.
    for (;;) {
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        outcome.said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status, so exit_code keeps its -1.
    if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
    return outcome;
}

void child_say(const std::string& text) {
    if (child_pipe >= 0 && ::write(child_pipe, text.data(), text.size()) < 0) {
    }
}

struct stat info_of(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info;
}

std::string failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const runtime::Exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace runtime_tests
