#pragma once
// The names of the records of a content folder, as the windows show them,
// for the text form of a file and the messages of a merge: line N of a
// names file, the loot name a loot's field gives, the entry of a spawn's
// monster kind. They are read from the names files that a folder holds,
// and only so far as they can be read: a missing file, or one that git left
// with its conflict marks, names nothing.

#include "file_versions.h"

#include "content/fields.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace content_check::git {

class TNamesAtHand {
public:
    // Names nothing.
    TNamesAtHand() = default;
    // The names in the folder ("" for the working folder).
    static TNamesAtHand of_folder(const std::string& folder);

    // The name of record r of a kind with the record's values, UTF-8 with
    // control characters made visible; empty when it has none at hand.
    std::string record_name(const content::fields::TFileKind& kind, int r, std::span<const std::int32_t> values) const;
    // The name of what a value of a reference names; empty when none.
    std::string target_name(content::fields::Target target, std::int32_t value) const;

private:
    const std::vector<std::string>* lines_of(content::fields::FileKind names_file) const;

    std::map<content::fields::FileKind, std::vector<std::string>> lines_;  // of names files, 8-bit
    // The records of the tables whose names a field gives (a loot's name
    // is the loot name its field 1 gives).
    std::map<content::fields::FileKind, std::vector<TRecord>> records_;
};

}  // namespace content_check::git
