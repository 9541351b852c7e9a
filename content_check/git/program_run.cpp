/*
 * Runs a child process with pipes on its three standard streams and returns what it wrote and how
 * it ended. run_program makes the pipes, starts the child and closes the child's ends in the
 * parent. Only then can exchange see the outputs end; it feeds the input and reads both outputs in
 * one poll loop, so neither process waits on a full pipe. The child is waited for after that.
 */
#include "program_run.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace content_check::git {

namespace {

// Both ends of a pipe, closed with it.
class TPipe {
public:
    TPipe() {
        // Close-on-exec keeps the child from inheriting the raw ends. If it held the write end of
        // its own input, it would never see that input end. The copies made by dup2 do not carry
        // the flag.
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
    }
    ~TPipe() {
        close_end(0);
        close_end(1);
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;
    bool made() const noexcept { return ends_[0] >= 0; }
    int end(int which) const noexcept { return ends_[static_cast<std::size_t>(which)]; }
    void close_end(int which) {
        int& fd = ends_[static_cast<std::size_t>(which)];
        if (fd >= 0) ::close(fd);
        // The -1 makes a second close do nothing and makes poll skip this end.
        fd = -1;
    }

private:
    std::array<int, 2> ends_{};
};

class TSpawnActions {
public:
    TSpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~TSpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    TSpawnActions(const TSpawnActions&) = delete;
    TSpawnActions& operator=(const TSpawnActions&) = delete;
    void copy(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions_, from, to); }
    const posix_spawn_file_actions_t* get() const noexcept { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Feeds the input and gathers both outputs until the child closes them.
void exchange(TPipe& in, TPipe& out, TPipe& err, std::string_view input, TProgramRun& run) {
    std::size_t fed = 0;
    // With nothing to feed, the child must see the end of its input at once. Otherwise writes must
    // not block, or a child stuck on a full output pipe would leave both waiting.
    if (input.empty())
        in.close_end(1);
    else
        ::fcntl(in.end(1), F_SETFL, O_NONBLOCK);
    std::array<char, 65536> buffer{};
    while (in.end(1) >= 0 || out.end(0) >= 0 || err.end(0) >= 0) {
        std::array<pollfd, 3> watched{{{out.end(0), POLLIN, 0}, {err.end(0), POLLIN, 0}, {in.end(1), POLLOUT, 0}}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            TPipe& pipe = k == 0 ? out : err;
            // A hang-up counts too: the read then returns what is left or 0, and 0 closes the end.
            if (watched[static_cast<std::size_t>(k)].revents == 0) continue;
            const ssize_t got = ::read(pipe.end(0), buffer.data(), buffer.size());
            if (got > 0)
                (k == 0 ? run.out : run.err).append(buffer.data(), static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                pipe.close_end(0);
        }
        if (watched[2].revents != 0) {
            const ssize_t put = ::write(in.end(1), input.data() + fed, input.size() - fed);
            if (put > 0) fed += static_cast<std::size_t>(put);
            // A full pipe or an interrupted write is tried again on a later round. Another error,
            // such as a child that closed its input, ends only the feeding; the outputs are still
            // read.
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || fed == input.size()) in.close_end(1);
        }
    }
}

}  // namespace

TProgramRun run_program(const std::vector<std::string>& words, std::string_view input) {
    TProgramRun run;
    if (words.empty()) return run;
    TPipe in, out, err;
    if (!in.made() || !out.made() || !err.made()) return run;
    TSpawnActions actions;
    actions.copy(in.end(0), STDIN_FILENO);
    actions.copy(out.end(1), STDOUT_FILENO);
    actions.copy(err.end(1), STDERR_FILENO);
    std::vector<char*> argv;
    // The pointers look into `words`, which outlives the spawn.
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // A child that stops reading must not end this program by SIGPIPE.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    // While the parent held the write ends of the outputs, reading them would never come to an
    // end.
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);
    if (spawned == 0) {
        run.started = true;
        exchange(in, out, err, input, run);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    return run;
}

}  // namespace content_check::git
