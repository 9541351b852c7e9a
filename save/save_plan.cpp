#include "save_plan.h"

#include <algorithm>

namespace runtime {

SavePlan plan_save(const std::vector<TSaveTransaction::File>& files) {
    SavePlan planned;
    for (const TSaveTransaction::File& file : files) {
        SaveTarget target = resolve_save_target(file.name);
        const auto same = std::find_if(planned.begin(), planned.end(),
                                       [&](const PlannedFile& p) { return p.target.path == target.path; });
        if (same != planned.end()) {
            same->content = &file.content;
            continue;
        }
        PlannedFile& added = planned.emplace_back();
        added.target = std::move(target);
        added.content = &file.content;
    }
    return planned;
}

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
