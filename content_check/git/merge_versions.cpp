/*
 * Reads the three versions and hands them to the merge for the kind's shape. All must be in the
 * programs' form; the first that is not, in the order base, ours, theirs, ends the work and is
 * named in not_mergeable with its line. The caller can then fall back to another way of merging.
 */
#include "merge_versions.h"

#include "shape_merges.h"

namespace content_check::git {

using content::fields::Shape;

TMergeOutcome merge_versions(const content::fields::TFileKind& kind, std::string_view base, std::string_view ours,
                             std::string_view theirs, const TNamesAtHand& names) {
    TMergeOutcome outcome;
    TVersion versions[3];
    const std::string_view bytes[3] = {base, ours, theirs};
    for (int i = 0; i < 3; ++i) {
        auto read = read_version(kind, bytes[i]);
        if (const auto* not_in_form = std::get_if<TNotInForm>(&read)) {
            // The cast relies on Side having the same order as the bytes array: 0 base, 1 ours, 2
            // theirs.
            outcome.not_mergeable = {static_cast<Side>(i), not_in_form->line};
            return outcome;
        }
        versions[i] = std::get<TVersion>(std::move(read));
    }
    // An empty file is no table, map or spawn list a program reads: only
    // git's base of a file that both sides added is empty.
    if (kind.shape != Shape::NameList)
        for (const Side side : {Side::Ours, Side::Theirs})
            if (versions[static_cast<int>(side)].absent) {
                outcome.not_mergeable = {side, 1};
                return outcome;
            }
    const TVersion &b = versions[0], &o = versions[1], &t = versions[2];
    switch (kind.shape) {
        case Shape::RecordTable: outcome.merged = merge_table(kind, b, o, t, names); break;
        case Shape::NameList: outcome.merged = merge_name_lines(kind, b, o, t); break;
        case Shape::SpawnList: outcome.merged = merge_spawns(kind, b, o, t, names); break;
        case Shape::MapGrid: outcome.merged = merge_grid(kind, b, o, t, names); break;
        case Shape::Bitmap: break;
    }
    return outcome;
}

}  // namespace content_check::git
