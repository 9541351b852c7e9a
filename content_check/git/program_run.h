#pragma once
// Another program run as a child: git, for the commands that work with a
// repository. Its words are handed over as they are, with no shell between
// to read anything into them.

#include <string>
#include <string_view>
#include <vector>

namespace content_check::git {

struct TProgramRun {
    bool started = false;  // false: it could not be started (not installed, ...)
    int status = -1;       // its exit status; -1 when a signal ended it
    std::string out;       // its standard output
    std::string err;       // its standard error

    bool succeeded() const noexcept { return started && status == 0; }
};

// Runs words[0], found on PATH, with the other words as its arguments,
// `input` as its standard input, and waits for it.
TProgramRun run_program(const std::vector<std::string>& words, std::string_view input = {});

}  // namespace content_check::git
