/*
 * Finds the file that a name really leads to and checks that a save may write it. Links are
 * followed by hand, because the save needs the final path and its folder even when the last link
 * leads to nothing yet. Recovery uses follow_links alone, while a new save goes through
 * resolve_save_target, which adds the checks.
 */
#include "save_target.h"

#include "runtime/exceptions.h"
#include "runtime/file_descriptor.h"
#include "runtime/text_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr int kMostLinksFollowed = 40;

std::string link_text(const std::string& path) {
    // readlink writes no closing NUL, so the buffer is cut to the length it returns.
    std::string text(PATH_MAX, '\0');
    const ssize_t size = ::readlink(path.c_str(), text.data(), text.size());
    if (size < 0) raise_io_error_from_errno(errno);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

void check_existing_file(const SaveTarget& target) {
    if (!S_ISREG(target.info.st_mode)) throw EInOutError(5);
    // AT_EACCESS tests the effective user and group, which are the ones that count when the file
    // is opened.
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) raise_io_error_from_errno(errno);
}

void check_folder_for_new_file(const SaveTarget& target) {
    struct stat folder {};
    if (::stat(target.folder.c_str(), &folder) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw EInOutError(3);
        raise_io_error_from_errno(errno);
    }
    if (!S_ISDIR(folder.st_mode)) throw EInOutError(3);
}

}  // namespace

SaveTarget follow_links(const std::string& name) {
    SaveTarget target;
    target.name = name;
    target.path = name;
    for (int links = 0;; ++links) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            // A missing file is a valid end of the walk: it is the one the save will create.
            if (errno != ENOENT) raise_io_error_from_errno(errno);
            target.exists = false;
            break;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            break;
        }
        // Forty links are followed; meeting a forty-first raises the loop error.
        if (links == kMostLinksFollowed) raise_io_error_from_errno(ELOOP);
        const std::string leads_to = link_text(target.path);
        if (leads_to.empty()) throw EInOutError(3);
        // A relative link counts from the folder of the link itself: data/b.prf holding "c.prf"
        // leads to data/c.prf.
        target.path = leads_to.front() == '/' ? leads_to : path_in_folder(folder_of(target.path), leads_to);
    }
    target.folder = folder_of(target.path);
    return target;
}

SaveTarget resolve_save_target(const std::string& name) {
    check_file_name(name);
    // The save's journal names its files by bare name (save_journal.h).
    if (name.find('/') != std::string::npos) throw EInOutError(3);
    SaveTarget target = follow_links(name);
    if (target.exists) check_existing_file(target);
    else check_folder_for_new_file(target);
    return target;
}

}  // namespace runtime
