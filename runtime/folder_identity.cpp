/*
 * Asks the system for the current directory's status and path, and raises the error of whichever
 * call fails first.
 */
#include "folder_identity.h"

#include "exceptions.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

FolderIdentity working_folder_identity() {
    struct stat info {};
    if (::stat(".", &info) != 0) raise_io_error_from_errno(errno);
    std::string path(PATH_MAX, '\0');
    if (!::getcwd(path.data(), path.size())) raise_io_error_from_errno(errno);
    // The buffer was made PATH_MAX long; this cuts it at the zero getcwd wrote.
    path.resize(std::char_traits<char>::length(path.c_str()));
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), std::move(path)};
}

}  // namespace runtime
