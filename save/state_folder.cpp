/*
 * Works out where a content folder's state folder lies, judges whether it may be used, and makes
 * it on demand. The path comes from the environment and the folder's identity; an empty path
 * stands for no home and passes through the look as Absent. Making ends with the same look, so a
 * folder that was already there is held to the same rules as a new one.
 */
#include "state_folder.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "runtime/file_descriptor.h"
#include "save_messages.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr const char* kSuiteName = "rpg-content-tools";

// Unset, empty and relative values all come back as an empty string.
std::string absolute_variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

}  // namespace

std::string state_folder_of(const FolderIdentity& folder) {
    std::string base = absolute_variable("XDG_STATE_HOME");
    if (base.empty()) {
        const std::string home = absolute_variable("HOME");
        if (home.empty()) return {};
        base = home + "/.local/state";
    }
    // With HOME=/home/ann, no XDG_STATE_HOME, device 2049 and inode 77 this gives
    // /home/ann/.local/state/rpg-content-tools/2049-77.
    return base + "/" + kSuiteName + "/" + std::to_string(folder.device) + "-" + std::to_string(folder.inode);
}

namespace {

// Needs info from lstat(), so that a symbolic link fails S_ISDIR. Mode 0755 passes, 0775 does not.
bool only_this_user_may_change(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

StateFolderLook untrusted(const std::string& folder) { return {StateFolderLook::Is::Untrusted, folder, 0}; }
StateFolderLook unknown(int error) { return {StateFolderLook::Is::Unknown, {}, error}; }

}  // namespace

StateFolderLook look_at_state_folder(const std::string& path) {
    if (path.empty()) return {};
    struct stat info {};
    const std::string suite = folder_of(path);
    if (::lstat(suite.c_str(), &info) != 0) {
        // A suite folder this user cannot reach holds no save of this user's.
        if (errno == ENOENT || errno == EACCES || errno == ENOTDIR) return {};
        return unknown(errno);
    }
    // The suite's folder is judged first, because whoever may write there could swap the state
    // folder inside it.
    if (!only_this_user_may_change(info)) return untrusted(suite);
    // EACCES counts as Unknown here, unlike above: the suite's folder is this user's own, so a
    // save may lie behind it.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? StateFolderLook{} : unknown(errno);
    if (!only_this_user_may_change(info)) return untrusted(path);
    return {StateFolderLook::Is::Trusted, path, 0};
}

int make_state_folder(const std::string& path) {
    if (path.empty()) return ENOENT;
    // Starting at 1 skips the root slash: "/a/b" makes "/a", then "/a/b" when no slash is left.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (file_calls::make_folder(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) break;
    }
    const StateFolderLook look = look_at_state_folder(path);
    switch (look.is) {
    case StateFolderLook::Is::Trusted: return 0;
    // Throws, so control never falls into the next case.
    case StateFolderLook::Is::Untrusted: refuse_untrusted_state_folder(look);
    case StateFolderLook::Is::Unknown: return look.error;
    case StateFolderLook::Is::Absent: break;
    }
    return EACCES;
}

void refuse_untrusted_state_folder(const StateFolderLook& look) {
    throw ERefused(untrusted_state_folder_message(look.folder));
}

}  // namespace runtime
