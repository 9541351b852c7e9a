#pragma once
// The merge of each shape of file, on three versions in the programs'
// form (merge_versions.h says how each merges).

#include "file_versions.h"
#include "merge_versions.h"

namespace content_check::git {

TMerged merge_table(const content::fields::TFileKind& kind, const TVersion& base, const TVersion& ours,
                    const TVersion& theirs, const TNamesAtHand& names);
TMerged merge_name_lines(const content::fields::TFileKind& kind, const TVersion& base, const TVersion& ours,
                         const TVersion& theirs);
TMerged merge_grid(const content::fields::TFileKind& kind, const TVersion& base, const TVersion& ours,
                   const TVersion& theirs, const TNamesAtHand& names);
TMerged merge_spawns(const content::fields::TFileKind& kind, const TVersion& base, const TVersion& ours,
                     const TVersion& theirs, const TNamesAtHand& names);

}  // namespace content_check::git
