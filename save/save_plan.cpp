/*
 * Turns the files of a save into a plan with one entry for each resolved path, and reads the old
 * bytes that later decide whether a file changes. Entries point at the caller's contents instead
 * of copying them, so the files given to plan_save must stay alive and unmodified as long as a
 * plan is used.
 */
#include "save_plan.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace runtime {

namespace {

std::string read_whole_file(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    return read_to_end(fd);
}

}  // namespace

SavePlan plan_save(const std::vector<TSaveTransaction::File>& files) {
    SavePlan planned;
    for (const TSaveTransaction::File& file : files) {
        SaveTarget target = resolve_save_target(file.name);
        // Compared by resolved path, not by name: a link and the file it leads to share one entry.
        const auto same = std::find_if(planned.begin(), planned.end(),
                                       [&](const PlannedFile& p) { return p.target.path == target.path; });
        if (same != planned.end()) {
            same->content = &file.content;
            same->names.push_back(file.name);
            continue;
        }
        PlannedFile& added = planned.emplace_back();
        added.target = std::move(target);
        added.names.push_back(file.name);
        added.content = &file.content;
        // A file that does not exist keeps old_bytes unset, so it counts as changed even when its
        // new content is empty.
        if (added.target.exists) added.old_bytes = read_whole_file(added.target.path);
    }
    return planned;
}

SavePlan changed_files(SavePlan& plan) {
    SavePlan changed;
    for (PlannedFile& file : plan)
        if (!file.unchanged()) changed.push_back(std::move(file));
    std::erase_if(plan, [](const PlannedFile& file) { return !file.unchanged(); });
    return changed;
}

// A file reached by several names is listed once, by its target's name.
std::vector<std::string> names_of(const SavePlan& plan) {
    std::vector<std::string> names;
    for (const PlannedFile& file : plan) names.push_back(file.target.name);
    return names;
}

void keep_work_for_recovery(SavePlan& plan) noexcept {
    for (PlannedFile& file : plan) {
        file.staged.placed();
        if (file.backup) file.backup->staged.placed();
    }
}

}  // namespace runtime
