/*
 * Asks git by running it as a child program and turns its output into values. All calls go through
 * run_git, which throws EGit when git does not start; the functions then judge the exit status
 * themselves, because for some a nonzero status is an answer and not a failure. refused turns a
 * real failure into EGit with git's own message. Lists of paths are asked for with -z and split at
 * NUL, so that spaces, newlines and non-ASCII letters in a name arrive unquoted.
 */
#include "git_repository.h"

#include "program_run.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace content_check::git {

namespace {

// Throws only when git did not start. A nonzero status comes back in the result, so each caller
// has to look at it.
TProgramRun run_git(std::vector<std::string> args, std::string_view input = {}) {
    args.insert(args.begin(), "git");
    TProgramRun run = run_program(args, input);
    if (!run.started)
        throw EGit{{"git не запускается: установите его (apt-get install git)",
                    "git cannot be run: install it (apt-get install git)"}};
    return run;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// git's own words, for a git that refused.
[[noreturn]] void refused(const TProgramRun& run) {
    // Falls back to standard output when git left standard error empty, so that the message is not
    // blank.
    const std::string said = first_line(run.err.empty() ? run.out : run.err);
    throw EGit{{"git: " + said, "git: " + said}};
}

std::string succeeded_line(const std::vector<std::string>& args) {
    const TProgramRun run = run_git(args);
    if (!run.succeeded()) refused(run);
    return first_line(run.out);
}

// A relative path is taken from the folder given to git -C, not from the current one: folder
// "repo" and path ".git/hooks" give "repo/.git/hooks" under the current folder. The ".." parts are
// resolved in the text alone, without looking at the disk.
std::string absolute_from(const std::string& folder, const std::string& path) {
    const std::filesystem::path given(path);
    if (given.is_absolute()) return given.lexically_normal().string();
    return (std::filesystem::absolute(folder) / given).lexically_normal().string();
}

// The words of a NUL-ended list, as git -z gives them.
std::vector<std::string> nul_ended(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        // A last word without its NUL is still taken, up to the end of the text.
        const std::size_t end = std::min(text.find('\0', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

void require_work_tree(const std::string& folder) {
    // Inside the .git folder git succeeds but prints "false", so the status alone does not settle
    // it.
    const TProgramRun inside = run_git({"-C", folder, "rev-parse", "--is-inside-work-tree"});
    if (!inside.succeeded() || first_line(inside.out) != "true")
        throw EGit{{visible_text(folder) + ": папка не в рабочем дереве git (сначала git init или git clone)",
                    visible_text(folder) + ": the folder is in no git work tree (git init or git clone first)"}};
}

TRepositoryPlace repository_place(const std::string& folder) {
    // Comes first so that a folder outside any work tree gets the message above instead of git's
    // own.
    require_work_tree(folder);
    TRepositoryPlace place;
    place.top = succeeded_line({"-C", folder, "rev-parse", "--show-toplevel"});
    place.prefix = succeeded_line({"-C", folder, "rev-parse", "--show-prefix"});
    // Asking git for the path respects core.hooksPath and linked work trees, where the hooks are
    // not in .git/hooks under the top.
    place.hooks = absolute_from(folder, succeeded_line({"-C", folder, "rev-parse", "--git-path", "hooks"}));
    return place;
}

std::optional<std::string> local_setting(const std::string& folder, const std::string& name) {
    const TProgramRun run = run_git({"-C", folder, "config", "--local", "--get", name});
    // git config --get exits with 1 for a name that is not set, so this must come before the
    // general failure test. A setting with an empty value is different: it gives an empty string.
    if (run.status == 1) return std::nullopt;  // not set
    if (!run.succeeded()) refused(run);
    return first_line(run.out);
}

void set_local_setting(const std::string& folder, const std::string& name, const std::string& value) {
    const TProgramRun run = run_git({"-C", folder, "config", "--local", name, value});
    if (!run.succeeded()) refused(run);
}

std::vector<TIndexEntry> index_entries(const std::string& folder) {
    // Runs without -C, so both the folder and the paths in the answer are from the current folder.
    // A file whose merge is not done gives an entry for each stage present.
    const TProgramRun run = run_git({"ls-files", "--stage", "-z", "--", folder});
    if (!run.succeeded()) refused(run);
    std::vector<TIndexEntry> entries;
    for (const std::string& line : nul_ended(run.out)) {
        // "MODE OBJECT STAGE\tPATH"
        const std::size_t tab = line.find('\t');
        // For "100644 abc 0\tdir/x" first is 6, second is 10 and tab is 12, which gives the object
        // "abc" and stage 0. A second space after the tab would belong to the path, so such a line
        // is skipped.
        const std::size_t first = line.find(' '), second = line.find(' ', first + 1);
        if (tab == std::string::npos || second == std::string::npos || second > tab) continue;
        entries.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                           std::atoi(line.substr(second + 1, tab - second - 1).c_str()), line.substr(tab + 1)});
    }
    return entries;
}

// One git process serves all the objects: the ids go in one to a line, and the answers come back
// in the same order.
std::vector<std::string> object_bytes(const std::vector<std::string>& objects) {
    std::string asked;
    for (const std::string& object : objects) asked += object + "\n";
    const TProgramRun run = run_git({"cat-file", "--batch"}, asked);
    if (!run.succeeded()) refused(run);
    // Each answer: "OBJECT TYPE SIZE\n", the bytes, "\n".
    std::vector<std::string> contents;
    std::size_t at = 0;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const std::size_t end = run.out.find('\n', at);
        const std::string header = run.out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // For an object it does not have, git answers "OBJECT missing" and still exits with 0. The
        // last word is then no number, and the test below raises EGit.
        const std::size_t size_at = header.rfind(' ');
        std::size_t size = 0;
        const char* size_text = header.data() + (size_at == std::string::npos ? header.size() : size_at + 1);
        const auto [size_end, error] = std::from_chars(size_text, header.data() + header.size(), size);
        if (end == std::string::npos || error != std::errc() || size_end != header.data() + header.size())
            throw EGit{{"git не выдал содержимое " + objects[k], "git gave no content for " + objects[k]}};
        // The bytes are taken by their size, since they may hold newlines themselves; a size that
        // runs past the output means it was cut short.
        if (end + 1 + size > run.out.size())
            throw EGit{{"git выдал не всё содержимое " + objects[k], "git gave part of the content of " + objects[k]}};
        contents.push_back(run.out.substr(end + 1, size));
        // Skips the header's newline, the bytes and the newline after them: with end at 20 and a
        // size of 3, the next header starts at 25.
        at = end + 1 + size + 1;
    }
    return contents;
}

std::vector<std::string> folders_holding(const std::string& file_name) {
    const TProgramRun run = run_git({"ls-files", "-z", "--", ":(glob)**/" + file_name});
    std::vector<std::string> folders;
    // Unlike the other queries, a refusal here is not raised: the caller gets an empty list.
    if (!run.succeeded()) return folders;
    for (const std::string& path : nul_ended(run.out)) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

// Rewrites the file `ours` in place. The labels follow the order of the files: ours, base, theirs.
int merge_lines(const std::string& base, const std::string& ours, const std::string& theirs) {
    const TProgramRun run =
        run_git({"merge-file", "-L", "ours", "-L", "base", "-L", "theirs", "--", ours, base, theirs});
    // git merge-file exits with the number of conflicts, held at 127 when there are more, and its
    // negative error status arrives as a value above that. A status from 1 to 127 is therefore a
    // result, not a failure.
    if (!run.started || run.status < 0 || run.status > 127) refused(run);
    return run.status;
}

}  // namespace content_check::git
