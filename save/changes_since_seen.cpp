/*
 * Compares each planned file as it is now with the record of what this program last saw under its
 * names. A difference either brings the record up to date, passes because the user agreed to it,
 * or is reported to the caller. After a save the records are renewed from the plan's content, so
 * that the program's own writes do not look like another program's changes next time.
 */
#include "changes_since_seen.h"

#include <algorithm>
#include <sys/stat.h>

namespace runtime {

namespace {

TSeenFile as_it_is(const PlannedFile& file) {
    if (!file.target.exists) return absent_file();
    return seen_file(file.target.info, *file.old_bytes);
}

bool agreed_to_replace(const std::vector<ChangedFile>& agreed, const std::string& name, const TSeenFile& now) {
    return std::any_of(agreed.begin(), agreed.end(), [&](const ChangedFile& file) {
        // The agreement covers only the file as it was then: if it has changed again, neither
        // status nor bytes match and it is reported anew.
        return file.name == name && (file.now.same_status(now) || file.now.same_bytes(now));
    });
}

}  // namespace

std::vector<ChangedFile> changes_since_seen(SavePlan& plan, const std::vector<ChangedFile>& agreed) {
    std::vector<ChangedFile> changed;
    for (PlannedFile& file : plan) {
        const TSeenFile now = as_it_is(file);
        for (const std::string& name : file.names) {
            const std::optional<TSeenFile> seen = seen_file_of(name);
            // A name without a record was never seen, so there is nothing to compare.
            if (!seen || seen->same_status(now)) continue;
            // The same bytes, the very bytes this save writes, or no file
            // (another program removed it): nothing of another program's
            // would be lost.
            if (seen->same_bytes(now) || file.unchanged() || !now.present) {
                remember_seen_file(name, now);
                continue;
            }
            if (agreed_to_replace(agreed, name, now)) {
                file.backup_forced = file.target.exists;
                continue;
            }
            changed.push_back({name, now});
        }
    }
    return changed;
}

std::vector<std::string> names_of(const std::vector<ChangedFile>& changed) {
    std::vector<std::string> names;
    for (const ChangedFile& file : changed) names.push_back(file.name);
    return names;
}

void remember_what_was_saved(const SavePlan& plan) {
    for (const PlannedFile& file : plan) {
        struct stat info {};
        const TSeenFile written =
            ::stat(file.target.path.c_str(), &info) == 0 ? seen_file(info, *file.content) : bytes_only(*file.content);
        for (const std::string& name : file.names) remember_seen_file(name, written);
    }
}

void remember_what_will_be_saved(const PlannedFile& file) {
    // No status goes with the bytes: the file may not hold them yet, and its present status would
    // belong to other content.
    for (const std::string& name : file.names) remember_seen_file(name, bytes_only(*file.content));
}

}  // namespace runtime
