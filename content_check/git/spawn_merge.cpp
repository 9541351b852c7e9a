// Spawn lists: spawn by spawn. Nothing refers to a spawn by its number,
// and the spawn editor's delete moves the last spawn into the deleted
// one's place, so a spawn is known by its values: each spawn of the base
// is the spawn of a side with the same values, or else the one in its
// place (a spawn moved, or given another kind, count or guard). Spawns
// added on either side are kept, those added alike on both once.

#include "shape_merges.h"

#include "conflict_text.h"
#include "record_words.h"
#include "three_way.h"

#include "runtime/int_text.h"
#include "table_files/record_line.h"

#include <optional>

namespace content_check::git {

namespace {

using content::fields::TFileKind;

struct TMatch {
    std::vector<std::optional<std::size_t>> of_base;  // the side's spawn of each base spawn
    std::vector<bool> taken;                          // whether a side's spawn is one of the base's
};

// Pairs each base spawn with at most one spawn of the side, in two passes. Base A, B, C with A
// deleted in the editor gives C, B: B is found in its place, C at place 0, and A, whose place is
// now taken, has no partner and counts as deleted.
TMatch match(const std::vector<TRecord>& base, const std::vector<TRecord>& side) {
    TMatch found{std::vector<std::optional<std::size_t>>(base.size()), std::vector<bool>(side.size(), false)};
    const auto take = [&](std::size_t b, std::size_t s) {
        found.of_base[b] = s;
        found.taken[s] = true;
    };
    for (std::size_t b = 0; b < base.size(); ++b) {
        if (b < side.size() && !found.taken[b] && side[b] == base[b]) {
            take(b, b);
            continue;
        }
        for (std::size_t s = 0; s < side.size(); ++s)
            if (!found.taken[s] && side[s] == base[b]) {
                take(b, s);
                break;
            }
    }
    // Only after the equal spawns are paired may a changed one claim its own place; done in one
    // pass, A in the example would take C for its own changed values, and C would look deleted.
    for (std::size_t b = 0; b < base.size(); ++b)
        if (!found.of_base[b] && b < side.size() && !found.taken[b]) take(b, b);
    return found;
}

struct TItem {
    bool conflict = false;
    // A spawn added only on theirs also sits in ours once agreed; in a conflict, an empty member
    // means that side has no such spawn.
    std::optional<TRecord> ours, theirs;  // agreed: ours, nothing when gone
};

class TSpawnMerge {
public:
    TSpawnMerge(const TFileKind& kind, const TVersion& base, const TVersion& ours, const TVersion& theirs,
                const TNamesAtHand& names)
        : kind_(kind),
          base_(base.records),
          ours_(ours.records),
          theirs_(theirs.records),
          names_(names),
          ours_match_(match(base_, ours_)),
          theirs_match_(match(base_, theirs_)) {}

    TMerged run() {
        std::vector<bool> resolved(base_.size(), false);
        // base_.size() is no valid base index and stands for a spawn that ours added.
        std::vector<std::size_t> base_of_ours(ours_.size(), base_.size());
        for (std::size_t b = 0; b < base_.size(); ++b)
            if (ours_match_.of_base[b]) base_of_ours[*ours_match_.of_base[b]] = b;
        std::vector<const TRecord*> added_on_ours;
        for (std::size_t s = 0; s < ours_.size(); ++s) {
            if (base_of_ours[s] < base_.size()) {
                resolved[base_of_ours[s]] = true;
                items_.push_back(resolve(base_of_ours[s]));
            } else {
                items_.push_back({false, ours_[s], {}});
                added_on_ours.push_back(&ours_[s]);
            }
        }
        // Spawns that ours dropped have no place in its order, so they are settled after it. They
        // can come out as a conflict, or as empty items that merged passes over.
        for (std::size_t b = 0; b < base_.size(); ++b)
            if (!resolved[b]) items_.push_back(resolve(b));
        const std::size_t first_added_on_theirs = items_.size();
        for (std::size_t s = 0; s < theirs_.size(); ++s) {
            if (theirs_match_.taken[s]) continue;
            // Each spawn added on ours cancels one equal spawn of theirs and is then struck out by
            // the null. With one on ours and two equal ones on theirs, the second is kept as an
            // addition of its own.
            const auto same = std::find_if(added_on_ours.begin(), added_on_ours.end(),
                                           [&](const TRecord* added) { return added && *added == theirs_[s]; });
            if (same != added_on_ours.end())
                *same = nullptr;
            else
                items_.push_back({false, theirs_[s], {}});
        }
        refuse_beyond_capacity(first_added_on_theirs);
        return merged();
    }

private:
    TItem resolve(std::size_t b) {
        const TRecord* o = ours_match_.of_base[b] ? &ours_[*ours_match_.of_base[b]] : nullptr;
        const TRecord* t = theirs_match_.of_base[b] ? &theirs_[*theirs_match_.of_base[b]] : nullptr;
        const int number = static_cast<int>(b) + 1;
        const auto title = [&](bool english) { return record_title(kind_, number, base_[b], names_, english); };
        switch (const Choice choice = choose(&base_[b], o, t)) {
            case Choice::Ours: return {false, o ? std::optional<TRecord>(*o) : std::nullopt, {}};
            case Choice::Theirs: return {false, t ? std::optional<TRecord>(*t) : std::nullopt, {}};
            // Both pointers are read unchecked here: BothChanged has to mean that both sides still
            // hold the spawn.
            case Choice::BothChanged: return merge_fields(base_[b], *o, *t, title);
            default:
                conflicts_.push_back(
                    in_both([&](bool english) { return title(english) + ": " + conflict_words(choice, english); }));
                return {true, o ? std::optional<TRecord>(*o) : std::nullopt,
                        t ? std::optional<TRecord>(*t) : std::nullopt};
        }
    }

    template <class Title>
    TItem merge_fields(const TRecord& b, const TRecord& o, const TRecord& t, const Title& title) {
        // Both versions start as ours and take theirs' undisputed fields, so in a conflict the two
        // lines differ in the disputed fields alone. Base 1,1, ours 1,3 and theirs 9,2 give 9,3
        // against 9,2: field 1 is merged, field 2 is left to the user.
        TItem item{false, o, o};
        for (std::size_t f = 0; f < b.size(); ++f) {
            const Choice choice = choose(&b[f], &o[f], &t[f]);
            if (choice == Choice::Ours) continue;
            item.theirs->at(f) = t[f];
            if (choice == Choice::Theirs) {
                item.ours->at(f) = t[f];
                continue;
            }
            item.conflict = true;
            const int position = static_cast<int>(f) + 1;
            conflicts_.push_back(in_both([&](bool english) {
                return title(english) + ", " + field_label(kind_, position, english) + ": " +
                       conflict_words(choice, english, value_words(kind_, position, o, names_, english),
                                      value_words(kind_, position, t, names_, english));
            }));
        }
        if (!item.conflict) item.theirs.reset();
        return item;
    }

    // More spawns than the editor holds: those added on theirs are the
    // conflict, against none.
    void refuse_beyond_capacity(std::size_t first_added_on_theirs) {
        // A conflict counts as one spawn even when ours has dropped it, since either side may be
        // chosen in the end.
        const auto kept =
            std::count_if(items_.begin(), items_.end(), [](const TItem& item) { return item.ours || item.conflict; });
        if (kept <= kind_.capacity || first_added_on_theirs == items_.size()) return;
        const auto spawns = static_cast<long long>(kept);
        conflicts_.push_back(in_both([&](bool english) {
            return english ? "the merge holds " + std::to_string(spawns) + " spawns, the spawn editor " +
                                 std::to_string(kind_.capacity) + ": theirs added the spawns marked"
                           : "после слияния мест появления " + std::to_string(spawns) + ", а редактор держит " +
                                 std::to_string(kind_.capacity) + ": отмечены добавленные у них";
        }));
        // All of theirs' additions are marked, not just the surplus: with room for 50, 49 spawns
        // and 2 more from theirs make 51, and both go into the conflict. The value moves from ours
        // to theirs, the ours side being empty; the right side is built in full before the item is
        // overwritten.
        for (std::size_t i = first_added_on_theirs; i < items_.size(); ++i)
            items_[i] = {true, std::nullopt, items_[i].ours};
    }

    TMerged merged() const {
        TMerged result;
        result.conflicts = conflicts_;
        if (conflicts_.empty()) {
            TVersion version;
            for (const TItem& item : items_)
                if (item.ours) version.records.push_back(*item.ours);
            result.text = version_text(kind_, version);
            return result;
        }
        std::vector<TSegment> segments;
        int ours_count = 0, theirs_count = 0;
        for (const TItem& item : items_) {
            if (!item.conflict && !item.ours) continue;
            // Neighbouring items of one sort share a segment, so conflicts that follow each other
            // stand under a single set of marks.
            if (segments.empty() || segments.back().conflict != item.conflict)
                segments.push_back({{}, {}, item.conflict});
            if (item.ours) segments.back().ours.push_back(table_files::format_record_line(*item.ours));
            if (item.conflict && item.theirs)
                segments.back().theirs.push_back(table_files::format_record_line(*item.theirs));
            ours_count += item.ours ? 1 : 0;
            // An agreed spawn counts for both sides, a conflict just for the side that holds it.
            // Three agreed spawns and one that ours deleted and theirs changed give 3 and 4, so
            // the count line is disputed as well.
            theirs_count += item.conflict ? (item.theirs ? 1 : 0) : 1;
        }
        const std::string ours = runtime::int_to_str(ours_count), theirs = runtime::int_to_str(theirs_count);
        // The count is known only after the loop, yet it has to stand before the records, so its
        // segment is put in at the front.
        segments.insert(segments.begin(), ours == theirs ? agreed({ours}) : disputed({ours}, {theirs}));
        result.text = text_with_marks(segments);
        return result;
    }

    const TFileKind& kind_;
    const std::vector<TRecord>& base_;
    const std::vector<TRecord>& ours_;
    const std::vector<TRecord>& theirs_;
    const TNamesAtHand& names_;
    // Members are initialised in the order declared here, and match reads base_, ours_ and
    // theirs_, so these two have to stay below them.
    TMatch ours_match_, theirs_match_;
    std::vector<TItem> items_;
    std::vector<TText> conflicts_;
};

}  // namespace

TMerged merge_spawns(const TFileKind& kind, const TVersion& base, const TVersion& ours, const TVersion& theirs,
                     const TNamesAtHand& names) {
    return TSpawnMerge(kind, base, ours, theirs, names).run();
}

}  // namespace content_check::git
