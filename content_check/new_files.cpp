/*
 * Makes several files in two passes. The first writes and flushes every content under a work name
 * built from one shared token; the second gives the real names by hard links, so a failure in the
 * first leaves no real name behind. At the end the staged files are discarded and the folder is
 * flushed.
 */
#include "new_files.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "runtime/file_descriptor.h"
#include "save/save_names.h"
#include "save/staged_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace content_check {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any new file

// Flushing a file does not by itself put its name on disk; the folder that holds the name must be
// flushed too.
void flush_working_folder() {
    runtime::FileDescriptor folder(runtime::file_calls::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.is_open() || runtime::file_calls::fsync_folder(folder.get()) != 0)
        runtime::raise_io_error_from_errno(errno);
}

}  // namespace

void create_new_files(const std::vector<TNewFile>& files) {
    const std::string token = runtime::new_save_token();
    std::vector<runtime::StagedFile> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error = staged[i].create(runtime::save_work_name(token, "new" + std::to_string(i)), kNewFileMode))
            runtime::raise_io_error_from_errno(error);
        staged[i].write_and_flush(files[i].content);
        staged[i].give_name();
    }
    // Counts the links made so far. If the third link fails it is 2, and take_back unlinks
    // files[1], then files[0], never the name that was already taken.
    std::size_t named = 0;
    const auto take_back = [&] {
        while (named > 0) runtime::file_calls::unlink(files[--named].name.c_str());
    };
    for (; named < files.size(); ++named) {
        // A new link never follows what bears the name already: it fails.
        if (::link(staged[named].path().c_str(), files[named].name.c_str()) == 0) continue;
        // Kept before take_back, whose unlink calls may change errno.
        const int error = errno;
        const std::string name = files[named].name;
        take_back();
        if (error == EEXIST) throw EExists{name};
        runtime::raise_io_error_from_errno(error);
    }
    for (runtime::StagedFile& file : staged) file.discard();
    flush_working_folder();
}

}  // namespace content_check
