#pragma once
// What the checker's git commands ask of git, each by running it (the git
// found on PATH): where a folder lies in its repository, the repository's
// local settings, the files of git's index and their bytes, and git's own
// line merge. A git that cannot be run, or that refuses, raises EGit with
// what it said.

#include "content_check/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_check::git {

struct EGit {
    TText message;
};

// Raises EGit, in words of its own, for a folder that lies in no work tree.
void require_work_tree(const std::string& folder);

// A folder's place in the repository of its work tree (EGit when it lies in none).
struct TRepositoryPlace {
    std::string top;     // the work tree's top folder, absolute
    std::string prefix;  // the folder from the top, "" at the top, else ending in "/"
    std::string hooks;   // the folder of the repository's hooks, absolute
};
TRepositoryPlace repository_place(const std::string& folder);

// A local setting of the repository of the folder's work tree.
std::optional<std::string> local_setting(const std::string& folder, const std::string& name);
void set_local_setting(const std::string& folder, const std::string& name, const std::string& value);

// An entry of git's index: what the next commit holds (GIT_INDEX_FILE, when
// git set it for a hook, names the index).
struct TIndexEntry {
    std::string mode;    // "100644", "100755", "120000" (a link) ...
    std::string object;  // the object's id
    int stage = 0;       // 0, or 1 to 3 while a merge of the file is not done
    std::string path;    // from the current folder, as git gives it
};
// The entries of the index under the folder (from the current folder).
std::vector<TIndexEntry> index_entries(const std::string& folder);
// The bytes of each object, in order.
std::vector<std::string> object_bytes(const std::vector<std::string>& objects);

// The folders (from the current folder) that hold a file of that name in
// the index, each once.
std::vector<std::string> folders_holding(const std::string& file_name);

// git's own merge of lines into `ours` (git merge-file); the number of
// conflicts it left.
int merge_lines(const std::string& base, const std::string& ours, const std::string& theirs);

}  // namespace content_check::git
