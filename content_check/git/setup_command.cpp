// content_check git-setup [FOLDER]
//     Makes the repository whose work tree holds FOLDER (the content
//     folder, the current one by default) know the suite's files
//     (setup_files.h). A hook it did not write is never replaced: it says
//     so and gives the line to add (exit status 1). Run again, it changes
//     nothing and says so.

#include "file_bytes.h"
#include "git_repository.h"
#include "setup_files.h"

#include "content_check/command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace content_check {

namespace {

namespace fs = std::filesystem;

// The content folder as the hook names it, from the top of the work tree
// where git runs hooks: "." for the top itself.
std::string folder_from_top(const std::string& prefix) {
    if (prefix.empty()) return ".";
    // The prefix may end in a slash, which is cut off: "data/content/" becomes "data/content".
    return prefix.ends_with('/') ? prefix.substr(0, prefix.size() - 1) : prefix;
}

// Sets up one folder in a fixed order: the two git files, the repository's settings, the hook,
// then the report. Each step compares before it writes and notes only what it changed, so a second
// run has nothing to tell. A failed write throws EGit out of run(), and the steps before it stay
// done.
class TSetup {
public:
    // The invocation is kept by reference and must outlive this object. The program's own path
    // goes into both the driver settings and the hook line.
    TSetup(const TInvocation& invocation, std::string folder)
        : invocation_(invocation), folder_(std::move(folder)), checker_(git::own_program_path()) {}

    int run() {
        const git::TRepositoryPlace place = git::repository_place(folder_);
        const std::string from_top = folder_from_top(place.prefix);
        // Both files are written in the content folder itself, which need not be the top of the
        // work tree.
        complete_file(".gitattributes",
                      "# rpg-content-tools: the files keep their bytes; rpg-content-check shows and merges them",
                      git::attribute_lines());
        complete_file(".gitignore", "# rpg-content-tools: backups and the work of a save under way",
                      git::ignore_lines());
        // Only a setting whose value differs is written and noted, for example after the program
        // has moved to another path.
        for (const auto& [name, value] : git::driver_settings(checker_))
            if (git::local_setting(folder_, name) != value) {
                git::set_local_setting(folder_, name, value);
                settings_.push_back(name);
            }
        // The hook comes last because it is the step that may be declined; the files and settings
        // are in place by then.
        const bool hook_done = complete_hook(place.hooks + "/pre-commit", git::hook_line(checker_, from_top), from_top);
        return report(hook_done);
    }

private:
    void complete_file(const std::string& name, const std::string& comment, const std::vector<std::string>& wanted) {
        const std::string path = (fs::path(folder_) / name).string();
        const std::string text = git::read_file_bytes(path).value_or("");
        const std::vector<std::string> missing = git::missing_lines(text, wanted);
        // With no line missing, the file is neither rewritten nor listed as changed.
        if (missing.empty()) return;
        write(path, git::with_lines(text, comment, missing), 0644);
        changed_.push_back(path);
    }

    // True when the hook checks the folder now.
    bool complete_hook(const std::string& path, const std::string& line, const std::string& from_top) {
        const auto hook = git::read_file_bytes(path);
        // Someone else's hook is left as it is. Its path and the line to add are kept for
        // report(), which needs them when this returns false.
        if (hook && !git::written_by_setup(*hook)) {
            foreign_hook_ = path;
            hook_line_ = line;
            return false;
        }
        // An empty text means that the existing hook already has what it needs and is not written.
        const std::string text = hook ? git::completed_hook(*hook, line, from_top) : git::new_hook(line);
        if (!text.empty()) {
            std::error_code ignored;
            // The error can be ignored because the write that follows fails and reports it if the
            // folder is not there.
            fs::create_directories(fs::path(path).parent_path(), ignored);
            write(path, text, 0755);
            changed_.push_back(path);
        }
        struct stat info {};
        // Git skips a hook that is not executable, so the bits are added even when the text was
        // right: 0644 becomes 0755. The other mode bits are kept.
        if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0111) != 0111) {
            ::chmod(path.c_str(), info.st_mode | 0111);
            // If the text was written, the path is in the list already and must not appear twice.
            if (text.empty()) changed_.push_back(path);
        }
        return true;
    }

    void write(const std::string& path, const std::string& text, unsigned mode) {
        if (const int error = git::write_file_bytes(path, text, mode)) {
            // Copied into a string at once, because a later strerror call may reuse its buffer.
            const std::string reason = std::strerror(error);
            throw git::EGit{{visible_text(path) + ": не записан: " + reason,
                             visible_text(path) + ": could not be written: " + reason}};
        }
    }

    int report(bool hook_done) {
        const bool json = invocation_.format == OutputFormat::Json;
        if (!hook_done) {
            // The changes made before the hook are told first, since they stand although the
            // command fails. In JSON only the failure is given.
            if (!json) tell_changes();
            return invocation_.fail(
                kFailed,
                {visible_text(foreign_hook_) +
                     ": этот хук написан не git-setup и не заменён; добавьте в него строку:\n" + hook_line_,
                 visible_text(foreign_hook_) +
                     ": git-setup did not write this hook and leaves it; add this line to it:\n" + hook_line_});
        }
        if (json) {
            // JSON gets one list, files first and settings after them; it is empty when nothing
            // changed.
            std::vector<std::string> all = changed_;
            all.insert(all.end(), settings_.begin(), settings_.end());
            return invocation_.done(all);
        }
        tell_changes();
        if (changed_.empty() && settings_.empty())
            std::cout << invocation_.program << ": "
                      << invocation_.say(
                             {"всё уже настроено, ничего не изменено", "all was set up already, nothing changed"})
                      << '\n';
        // Success whether or not something changed; only the text tells the two apart.
        return kClean;
    }

    void tell_changes() const {
        for (const std::string& changed : changed_)
            std::cout << invocation_.program << ": " << invocation_.say({"записано: ", "written: "})
                      << visible_text(changed) << '\n';
        for (const std::string& setting : settings_)
            std::cout << invocation_.program << ": " << invocation_.say({"настроено в git: ", "set in git: "})
                      << setting << '\n';
    }

    const TInvocation& invocation_;
    std::string folder_;
    std::string checker_;
    std::vector<std::string> changed_;   // files
    std::vector<std::string> settings_;  // the repository's local settings
    // Filled only when complete_hook returns false.
    std::string foreign_hook_, hook_line_;
};

int git_setup(const TInvocation& invocation) {
    if (invocation.words.size() > 1)
        return invocation.usage_error({"git-setup настраивает одну папку", "git-setup sets up one folder"});
    const std::string folder = invocation.words.empty() ? "." : invocation.words.front();
    std::error_code error;
    // The error_code form reports a path that cannot be examined as no such folder, where the
    // other form would throw.
    if (!fs::is_directory(folder, error))
        return invocation.fail(kCannotRun,
                               {visible_text(folder) + ": нет такой папки", visible_text(folder) + ": no such folder"});
    try {
        return TSetup(invocation, folder).run();
    } catch (const git::EGit& failure) {
        // A git or write failure ends with kFailed, while a missing folder gives kCannotRun before
        // any work starts.
        return invocation.fail(kFailed, failure.message);
    }
}

}  // namespace

TCommand git_setup_command() { return {"git-setup", {"git-setup [ПАПКА]", "git-setup [FOLDER]"}, {}, git_setup}; }

}  // namespace content_check
