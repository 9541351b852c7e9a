#pragma once
// What tests of the save roads need from the system: a small file system
// that can be filled, a child process that runs as an ordinary user, a
// file's status and the message of a failed save.

#include <functional>
#include <string>
#include <sys/stat.h>

namespace runtime_tests {

// A tmpfs of a few blocks mounted on a fresh folder (root only), made the
// working folder; available() is false where it cannot be mounted.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool available() const noexcept { return mounted_; }
    // Fills what is left with a file of that name.
    void fill(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
    bool mounted_ = false;
};

struct ChildOutcome {
    int exit_code = -1;  // -1: killed or not started
    std::string said;    // what the child wrote with child_say
};

// Runs body in a child process, as user and group "nobody" (65534) when
// unprivileged is set; body's return value is the exit code. Only a root
// test process can drop to nobody: can_drop_privileges() says.
ChildOutcome run_in_child(const std::function<int()>& body, bool unprivileged);
bool can_drop_privileges();
// From inside a child: drops to user and group nobody; false when it cannot.
bool become_nobody();
// Makes nobody the owner of a file or folder (root only).
void give_to_nobody(const std::string& path);
// From inside the child: text for the parent.
void child_say(const std::string& text);

// A fresh folder that the user "nobody" owns, outside the working folder,
// for a child's XDG_STATE_HOME; removed with everything in it at the end.
class NobodysStateHome {
public:
    NobodysStateHome();
    ~NobodysStateHome();
    NobodysStateHome(const NobodysStateHome&) = delete;
    NobodysStateHome& operator=(const NobodysStateHome&) = delete;
    const std::string& path() const noexcept { return path_; }
    // From inside the child: the save's state folders go there.
    void use() const;

private:
    std::string path_;
};

// The status of a file of the working folder; a failed stat fails the test.
struct stat info_of(const std::string& name);

// The message of the failure that action raises; empty when it went through.
std::string failure_of(const std::function<void()>& action);

}  // namespace runtime_tests
