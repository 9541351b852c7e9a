/*
 * Makes and recognises the names of a save's work files and of backups. new_save_token gives the
 * id that save_work_name and part_work_name put after the prefix; the is_ functions judge a name
 * by its form alone and never look at the disk. is_backup_name relies on is_bare_file_name, which
 * relies on is_save_work_name, so a backup name built on a work file's name is refused.
 */
#include "save_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace runtime {

namespace {

// Empty text fails. The cast matters because the <cctype> functions are undefined for negative
// values, which a plain char may hold.
bool all_of_class(std::string_view text, int (*is_of_class)(int)) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [&](char c) { return is_of_class(static_cast<unsigned char>(c)) != 0; });
}

// ".saving-" and the six letters or digits that mkstemp put in place of XXXXXX.
bool is_earlier_builds_work_name(std::string_view name) {
    constexpr std::string_view prefix = ".saving-";
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) return false;
    return all_of_class(name.substr(prefix.size()), std::isalnum);
}

}  // namespace

std::string new_save_token() {
    static std::mt19937_64 generator{std::random_device{}()};
    char token[48];
    // %016llx pads with zeros, so even a small random number has the 16 digits is_save_token asks
    // for.
    std::snprintf(token, sizeof token, "%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(generator()));
    return token;
}

bool is_save_token(std::string_view text) {
    const auto dash = text.find('-');
    // A dash at 0 passes here, but the empty process number then fails all_of_class.
    if (dash == std::string_view::npos || dash > 10) return false;
    const std::string_view random = text.substr(dash + 1);
    return all_of_class(text.substr(0, dash), std::isdigit) && random.size() == 16 &&
           all_of_class(random, std::isxdigit);
}

std::string save_work_name(const std::string& token, const std::string& part) {
    return std::string(kSaveWorkPrefix) + token + "." + part;
}

std::string part_work_name(const std::string& token, unsigned part, WorkKind kind) {
    const std::string number = std::to_string(part);
    switch (kind) {
    case WorkKind::NewContent: return save_work_name(token, number);
    case WorkKind::InPlaceCopy: return save_work_name(token, number + ".copy");
    case WorkKind::Backup: return save_work_name(token, number + ".backup");
    }
    return {};
}

bool is_save_work_name(std::string_view name) {
    return (name.starts_with(kSaveWorkPrefix) && name.size() > kSaveWorkPrefix.size()) ||
           is_earlier_builds_work_name(name);
}

bool is_bare_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name != kSaveJournalName && !is_save_work_name(name);
}

bool is_backup_name(std::string_view name) {
    // At least 17 characters, which keeps the indexes below in range: "a.20240131-235959" gives
    // file "a" with the dot at 1. Digits are not checked as a date.
    if (name.size() < kBackupStampSize + 2) return false;
    const std::string_view stamp = name.substr(name.size() - kBackupStampSize);
    const std::string_view file = backed_up_file_of(name);
    return name[file.size()] == '.' && all_of_class(stamp.substr(0, 8), std::isdigit) && stamp[8] == '-' &&
           all_of_class(stamp.substr(9), std::isdigit) && is_bare_file_name(file);
}

// The result points into the argument's characters and must not outlive them.
std::string_view backed_up_file_of(std::string_view backup_name) {
    if (backup_name.size() < kBackupStampSize + 1) return {};
    return backup_name.substr(0, backup_name.size() - kBackupStampSize - 1);
}

}  // namespace runtime
