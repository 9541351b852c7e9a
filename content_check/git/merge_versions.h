#pragma once
// The three-way merge of one file of the suite, as git's merge driver
// runs it: the common version (base) and the two sides (ours, theirs).
//
//   record tables   record by record (record N is line N + 1), and within
//                   a record changed on both sides, field by field;
//   name lists      line by line (line N names record N; a hint is one line);
//   map layers      cell by cell;
//   spawn lists     spawn by spawn: a spawn is known by its values, not its
//                   place in the list (the spawn editor's delete moves the
//                   last spawn into the deleted one's place), so spawns
//                   added on both sides are all kept.
//
// The count line follows the records. A conflict is a value changed in two
// ways, records added at the same number on both sides, or a record
// changed on one side and removed on the other; and, since a record's
// number is what every reference to it holds, records that one side
// renumbered (by deleting or inserting one before them) while the other
// changed them (renumbering.h). It is marked around the conflicting
// records only (conflict_text.h), and told once in words. A merge without
// conflicts is written in the programs' own bytes.
//
// The merge works only on versions in the programs' form (file_versions.h):
// anything else would be read, and so written, differently from its bytes.

#include "names_at_hand.h"

#include "content/fields.h"
#include "content_check/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_check::git {

enum class Side { Base, Ours, Theirs };

struct TMerged {
    std::string text;              // the merged file, marks around each conflict
    std::vector<TText> conflicts;  // one for each conflict, in the file's order, naming record and field
};

// A version that is not in the programs' form, and where it leaves it.
struct TNotMergeable {
    Side side = Side::Base;
    int line = 1;
};

struct TMergeOutcome {
    std::optional<TMerged> merged;  // nothing: see not_mergeable
    TNotMergeable not_mergeable;
};

// `names` names the records in the messages.
TMergeOutcome merge_versions(const content::fields::TFileKind& kind, std::string_view base, std::string_view ours,
                             std::string_view theirs, const TNamesAtHand& names);

}  // namespace content_check::git
