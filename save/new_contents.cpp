#include "new_contents.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "save_names.h"

#include <cerrno>
#include <sys/stat.h>

namespace runtime {

namespace {

bool refused(int error) { return error == EACCES || error == EPERM; }

bool attributes_refused(int error) { return refused(error) || error == ENOTSUP || error == EOPNOTSUPP; }

std::optional<InPlaceReason> match_the_old_file(PlannedFile& file) {
    const struct stat& old = file.target.info;
    const int fd = file.staged.fd();
    struct stat made {};
    if (::fstat(fd, &made) != 0) raise_io_error_from_errno(errno);
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (file_calls::fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (refused(errno)) return InPlaceReason::OwnerOrGroup;
            raise_io_error_from_errno(errno);
        }
    }
    if (file_calls::fchmod(fd, old.st_mode & 07777) != 0) raise_io_error_from_errno(errno);
    if (file_calls::match_extended_attributes(file.target.path.c_str(), fd) != 0) {
        if (attributes_refused(errno)) return InPlaceReason::ExtendedAttributes;
        raise_io_error_from_errno(errno);
    }
    return std::nullopt;
}

// The new content beside the target, with the target's owner, group,
// mode and extended attributes; or why the file is to be rewritten in
// place instead.
std::optional<InPlaceReason> stage_for_rename(PlannedFile& file, const std::string& path) {
    const bool replacing = file.target.exists;
    // A new file gets what the folder gives a new file (umask, default
    // access lists, the folder's group); a replacement starts private.
    if (const int error = file.staged.create(path, replacing ? 0600 : 0666)) {
        if (replacing && refused(error)) return InPlaceReason::FolderRefusesNewFiles;
        raise_io_error_from_errno(error);
    }
    if (replacing) {
        if (const auto reason = match_the_old_file(file)) {
            file.staged.discard();
            return reason;
        }
    }
    file.staged.write_and_flush(*file.content);
    file.staged_made = true;
    return std::nullopt;
}

}  // namespace

void write_new_contents(SavePlan& plan, const std::string& save_token) {
    for (std::size_t i = 0; i < plan.size(); ++i) {
        PlannedFile& file = plan[i];
        const std::string staged_path = path_in_folder(
            file.target.folder, part_work_name(save_token, static_cast<unsigned>(i + 1), WorkKind::NewContent));
        if (file.target.exists && file.target.info.st_nlink > 1) file.in_place = InPlaceReason::HardLinks;
        else file.in_place = stage_for_rename(file, staged_path);
        if (file.in_place) file.rewrite.emplace(file.target.path, file.content->size());
    }
}

}  // namespace runtime
