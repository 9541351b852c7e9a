#pragma once
// Whole files by path, for the git commands: the files git hands to its
// drivers, and the repository's own files that git-setup completes.

#include <optional>
#include <string>
#include <string_view>

namespace content_check::git {

// The file's bytes; nothing when it cannot be read (errno tells why).
std::optional<std::string> read_file_bytes(const std::string& path);

// Makes the file hold the bytes, created with `mode` when it is new; the
// errno value of a failure, or 0.
int write_file_bytes(const std::string& path, std::string_view bytes, unsigned mode = 0644);

// The running checker's own absolute path, as a hook or a driver names it.
std::string own_program_path();

// A word for sh, in single quotes: it stays one word whatever it holds.
std::string shell_word(const std::string& word);

}  // namespace content_check::git
