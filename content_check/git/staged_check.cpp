/*
 * Checks the files of one folder as git's index holds them. The index entries are read first, then
 * the contents of the wanted objects; these are written flat into a scratch folder, which becomes
 * the working folder for check_content. Files left unmerged have no single version to check, so
 * they become errors added to the report afterwards. Git is asked before the scratch folder is
 * entered, since the folder's name may be relative to the caller's.
 */
#include "staged_check.h"

#include "file_bytes.h"
#include "git_repository.h"

#include "content_check/check_content.h"
#include "runtime/exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace content_check {

namespace {

namespace fs = std::filesystem;

// A folder of its own for one check, removed with everything in it; the
// working folder while the check runs, the earlier one again after.
class TScratchFolder {
public:
    TScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rpg-content-check-staged-XXXXXX";
        // mkdtemp writes the name it chose over the six X's, so it needs the string's own buffer;
        // path_ stays empty when it fails, which made and the destructor rely on.
        if (::mkdtemp(pattern.data())) path_ = pattern;
        // A descriptor leads back even if the earlier folder is renamed meanwhile.
        previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~TScratchFolder() {
        if (previous_ >= 0) {
            if (::fchdir(previous_) != 0) {
                // Nothing more to do: the folder is removed by its path.
            }
            ::close(previous_);
        }
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    bool made() const noexcept { return !path_.empty() && previous_ >= 0; }
    const std::string& path() const noexcept { return path_; }
    bool enter() const { return ::chdir(path_.c_str()) == 0; }

private:
    std::string path_;
    int previous_ = -1;
};

// Brings the folder to the form an entry's parent path has, for a plain comparison of strings:
// "./content/" becomes "content", and "." becomes the empty string, the parent of a file with no
// folder before it.
std::string folder_from_here(const std::string& folder) {
    fs::path path(folder);
    if (path.is_absolute()) {
        std::error_code ignored;
        path = fs::relative(path, fs::current_path(), ignored);
    }
    std::string normal = path.lexically_normal().string();
    while (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal == "." ? std::string() : normal;
}

// Git's modes for a plain and an executable file; symbolic links (120000) and submodules (160000)
// are left out.
bool is_file_mode(const std::string& mode) { return mode == "100644" || mode == "100755"; }

struct TStagedFile {
    std::string name;
    std::string object;
};

}  // namespace

int check_staged(const TInvocation& invocation) {
    if (invocation.words.size() > 1) return invocation.usage_error({"проверяется одна папка", "one folder is checked"});
    const std::string folder = invocation.words.empty() ? "." : invocation.words.front();
    const std::string here = folder_from_here(folder);
    std::vector<TStagedFile> files;
    TReport unmerged;
    std::vector<std::string> contents;
    try {
        git::require_work_tree(folder);
        for (const git::TIndexEntry& entry : git::index_entries(folder)) {
            const fs::path path(entry.path);
            const std::string parent = path.parent_path().lexically_normal().string();
            if (parent != here || path.filename().string().starts_with('.')) continue;
            const std::string name = path.filename().string();
            if (entry.stage != 0) {
                // Stage 1, the common ancestor, is passed over; 2 and 3 are the two sides.
                // Comparing with the last error alone is enough because git keeps the index sorted
                // by path, so a file's sides are neighbours.
                if (entry.stage == 2 || entry.stage == 3)  // told once, not for each side
                    if (unmerged.diagnostics().empty() || unmerged.diagnostics().back().file != name)
                        unmerged.error(name, 1, 0,
                                       {"слияние не завершено: в индексе git две версии файла (git add, когда "
                                        "конфликт разрешён)",
                                        "the merge is not finished: git's index holds two versions of the file "
                                        "(git add once the conflict is resolved)"});
                continue;
            }
            if (is_file_mode(entry.mode)) files.push_back({name, entry.object});
        }
        std::vector<std::string> objects;
        // contents[k] belongs to files[k], so the objects are asked for in the order of files.
        for (const TStagedFile& file : files) objects.push_back(file.object);
        if (!objects.empty()) contents = git::object_bytes(objects);
    } catch (const git::EGit& failure) {
        return invocation.fail(kCannotRun, failure.message);
    }
    // From here on the destructor takes the process back and removes the folder on each return.
    TScratchFolder scratch;
    if (!scratch.made()) {
        const std::string reason = std::strerror(errno);
        return invocation.fail(
            kCannotRun, {"временная папка не создаётся: " + reason, "no temporary folder can be made: " + reason});
    }
    for (std::size_t k = 0; k < files.size(); ++k)
        if (const int error = git::write_file_bytes(scratch.path() + "/" + files[k].name, contents[k])) {
            const std::string reason = std::strerror(error);
            return invocation.fail(kCannotRun, {"временная папка не пишется: " + reason,
                                                "the temporary folder cannot be written: " + reason});
        }
    if (!scratch.enter())
        return invocation.fail(kCannotRun, {"временная папка не открывается", "the temporary folder cannot be opened"});
    try {
        TReport report = check_content();
        for (const TDiagnostic& d : unmerged.diagnostics()) report.error(d.file, d.line, d.field, d.message);
        // Unmerged files were not written to the scratch folder, so they are added to the count
        // here, one error standing for one file.
        report.files_checked += static_cast<int>(unmerged.diagnostics().size());
        write_report(std::cout, report, invocation.format, invocation.language, invocation.program);
        return report.errors() == 0 ? kClean : kFailed;
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kCannotRun, {std::string("папка не читается: ") + failure.what(),
                                            std::string("the folder cannot be read: ") + failure.what()});
    }
}

}  // namespace content_check
