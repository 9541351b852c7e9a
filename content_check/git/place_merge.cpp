// Record tables and name lists: what stands at place N (record N, line N)
// of each version is merged with what stands there in the others.

#include "shape_merges.h"

#include "conflict_text.h"
#include "renumbering.h"
#include "record_words.h"
#include "three_way.h"

#include "runtime/int_text.h"
#include "table_files/record_line.h"

#include <functional>
#include <optional>

namespace content_check::git {

namespace {

using content::fields::TFileKind;

// Null stands for a place that the version does not have, which is how choose() sees an added or a
// removed place. The pointer looks into the vector, so it holds only while the vector is
// unchanged.
template <class T>
const T* at(const std::vector<T>& items, std::size_t i) {
    return i < items.size() ? &items[i] : nullptr;
}

// What the merge puts at one place: where the sides agree, `ours` (nothing
// for a place that is gone); in a conflict, each side's.
template <class T>
struct TPlace {
    bool conflict = false;
    // An agreed place leaves `theirs` empty and is read from `ours` alone. Both empty without a
    // conflict means that the merge drops the place.
    std::optional<T> ours, theirs;
    std::vector<TText> messages;
};

template <class T>
std::optional<T> copy_of(const T* item) {
    return item ? std::optional<T>(*item) : std::nullopt;
}

// How to merge a place changed on both sides, and how to name a place.
template <class T>
struct TPlaceRules {
    // Called only for a place that all three versions hold, since merge_places dereferences all
    // three. Places are numbered from 1 here and in the titles.
    std::function<TPlace<T>(int place, const T& base, const T& ours, const T& theirs)> merge_both_changed;
    std::function<std::string(int place, const T& item, bool english)> title;
    std::function<std::string(int first, int last, bool english)> region_title;
};

// Whether a side holds at the place and after it what the base does.
template <class T>
bool unchanged_from(std::size_t place, const std::vector<T>& base, const std::vector<T>& side) {
    // With the sizes equal, both tails below have the same length, which the three-iterator
    // std::equal relies on. A place past the end compares two empty tails and counts as unchanged.
    if (base.size() != side.size()) return false;
    return std::equal(base.begin() + static_cast<std::ptrdiff_t>(std::min(place, base.size())), base.end(),
                      side.begin() + static_cast<std::ptrdiff_t>(std::min(place, side.size())));
}

// Where numbers no longer stand for the same records on both sides, the
// two sides from there on are the conflict: a side that renumbered its
// records while the other changed one of them, or a place gone on one side
// while a later one stays (every later record would move up one number).
template <class T>
void mark_region(std::vector<TPlace<T>>& merged, const std::vector<T>& base, const std::vector<T>& ours,
                 const std::vector<T>& theirs, const TPlaceRules<T>& rules) {
    const std::size_t places = merged.size();
    std::optional<std::size_t> first;
    std::string why_ru, why_en;
    // Each side is tried as the one that renumbered. The earliest start wins, and ours keeps its
    // wording when both start at the same place.
    for (const bool ours_renumbered : {true, false}) {
        const std::vector<T>& side = ours_renumbered ? ours : theirs;
        const std::vector<T>& other = ours_renumbered ? theirs : ours;
        const auto from = first_renumbered_place(base, side);
        // If the other side is unchanged from there on, the renumbered side can be taken whole.
        // Otherwise a merge by place would mix records: with base A B C, ours B C and theirs A B
        // X, places 1 and 2 would quietly become B and C, and only place 3 would conflict. Here
        // `from` is 0, so all three places become the conflict.
        if (!from || unchanged_from(*from, base, other) || (first && *first <= *from)) continue;
        // Two sides with the same items have nothing to dispute, even if both renumbered.
        if (std::equal(side.begin(), side.end(), other.begin(), other.end())) continue;
        first = *from;
        why_ru = ours_renumbered ? ": у нас номера записей сдвинуты (запись удалена или вставлена), а у них изменены"
                                 : ": у них номера записей сдвинуты (запись удалена или вставлена), а у нас изменены";
        why_en = ours_renumbered ? ": renumbered on ours (a record deleted or inserted), changed on theirs"
                                 : ": renumbered on theirs (a record deleted or inserted), changed on ours";
    }
    // Places gone at the very end move no later record, so they are cut off before the search for
    // a gap.
    std::size_t last = places;
    while (last > 0 && !merged[last - 1].ours && !merged[last - 1].conflict) --last;
    // The gap is looked for only when no renumbering was found. With base A B, ours A and theirs A
    // B C, place 2 is gone by agreement but place 3 brings C, which would become record 2. The
    // region then starts at place 2.
    if (!first)
        for (std::size_t i = 0; i + 1 < last; ++i)
            if (!merged[i].ours && !merged[i].conflict) {
                first = i;
                why_ru = ": с одной стороны удалены, а с другой за ними есть ещё";
                why_en = ": removed on one side, with more after them on the other";
                break;
            }
    if (!first) return;
    // The region runs to the end of the longer side, so that the trimming above cuts nothing off
    // what either side holds. Neither side is longer than `merged`, so the index stays in range.
    last = std::max(last, std::max(ours.size(), theirs.size()));
    // This replaces what the place-by-place merge put here, its messages included: one message for
    // the region stands in for them. Places before the region keep their own results.
    for (std::size_t k = *first; k < last; ++k) merged[k] = {true, copy_of(at(ours, k)), copy_of(at(theirs, k)), {}};
    // `first` counts from 0 and `last` is one past the end, so only `first` needs the 1 added: 1
    // and 3 give "records 2 to 3".
    const int from = static_cast<int>(*first) + 1, to = static_cast<int>(last);
    merged[*first].messages.push_back(
        in_both([&](bool english) { return rules.region_title(from, to, english) + (english ? why_en : why_ru); }));
}

// Merges strictly by position, padding the shorter versions with null up to the longest one.
// mark_region comes last because it judges the gaps by the finished results and may overwrite
// them.
template <class T>
std::vector<TPlace<T>> merge_places(const std::vector<T>& base, const std::vector<T>& ours,
                                    const std::vector<T>& theirs, const TPlaceRules<T>& rules) {
    const std::size_t places = std::max({base.size(), ours.size(), theirs.size()});
    std::vector<TPlace<T>> merged(places);
    for (std::size_t i = 0; i < places; ++i) {
        const T *b = at(base, i), *o = at(ours, i), *t = at(theirs, i);
        const int place = static_cast<int>(i) + 1;
        TPlace<T>& result = merged[i];
        switch (const Choice choice = choose(b, o, t)) {
            case Choice::Ours: result.ours = copy_of(o); break;
            // The agreed item goes into `ours` whichever side it came from, since agreed_items and
            // segments_of read only that member. If theirs has removed the place, the copy is
            // empty and the place is gone.
            case Choice::Theirs: result.ours = copy_of(t); break;
            case Choice::BothChanged: result = rules.merge_both_changed(place, *b, *o, *t); break;
            default:
                // Every other choice is a conflict over the whole item, with an empty side where
                // the place is missing. The title needs an item, so it uses ours when there is one
                // and theirs otherwise.
                result.conflict = true;
                result.ours = copy_of(o);
                result.theirs = copy_of(t);
                result.messages.push_back(in_both([&](bool english) {
                    return rules.title(place, o ? *o : *t, english) + ": " + conflict_words(choice, english);
                }));
        }
    }
    mark_region(merged, base, ours, theirs, rules);
    return merged;
}

template <class T>
std::vector<TText> messages_of(const std::vector<TPlace<T>>& places) {
    std::vector<TText> messages;
    for (const TPlace<T>& place : places) messages.insert(messages.end(), place.messages.begin(), place.messages.end());
    return messages;
}

template <class T>
bool any_conflict(const std::vector<TPlace<T>>& places) {
    return std::any_of(places.begin(), places.end(), [](const TPlace<T>& place) { return place.conflict; });
}

// The segments of the places' lines; a count line first, when the file has one.
template <class T>
std::vector<TSegment> segments_of(const std::vector<TPlace<T>>& places, bool count_line,
                                  const std::function<std::string(const T&)>& line_of) {
    std::vector<TSegment> segments;
    int ours_count = 0, theirs_count = 0;
    for (const TPlace<T>& place : places) {
        if (place.conflict) {
            // Conflicting places that follow each other share one disputed segment, so a region is
            // shown as two whole blocks, not as a conflict for each record.
            if (segments.empty() || !segments.back().conflict) segments.push_back(disputed({}, {}));
            if (place.ours) segments.back().ours.push_back(line_of(*place.ours));
            if (place.theirs) segments.back().theirs.push_back(line_of(*place.theirs));
            ours_count += place.ours ? 1 : 0;
            theirs_count += place.theirs ? 1 : 0;
        } else if (place.ours) {
            // Agreed lines go into `ours` of an agreed segment and count for both sides.
            if (segments.empty() || segments.back().conflict) segments.push_back(agreed({}));
            segments.back().ours.push_back(line_of(*place.ours));
            ++ours_count;
            ++theirs_count;
        }
    }
    // The count line is worked out from the places and never merged from the versions' own. Two
    // agreed places and a conflict that only theirs has a record for give 2 against 3, so the
    // count line is disputed as well.
    if (count_line) {
        const std::string ours = runtime::int_to_str(ours_count), theirs = runtime::int_to_str(theirs_count);
        segments.insert(segments.begin(), ours == theirs ? agreed({ours}) : disputed({ours}, {theirs}));
    }
    return segments;
}

// Used only when nothing conflicts. mark_region has by then turned any gap before a surviving
// place into a conflict, so the places skipped here are at the end and the kept items keep their
// numbers.
template <class T>
std::vector<T> agreed_items(const std::vector<TPlace<T>>& places) {
    std::vector<T> items;
    for (const TPlace<T>& place : places)
        if (place.ours) items.push_back(*place.ours);
    return items;
}

// The merge of a file's places: the agreed version's text when nothing
// conflicts, else the text with conflict marks; each conflict's message.
template <class T>
TMerged merged_places(const TFileKind& kind, const std::vector<TPlace<T>>& places, std::vector<T> TVersion::*items,
                      bool count_line, const std::function<std::string(const T&)>& line_of) {
    TMerged merged;
    merged.conflicts = messages_of(places);
    if (!any_conflict(places)) {
        // Only the member that `items` points to is filled: the records of a table or the lines of
        // a names file.
        TVersion version;
        version.*items = agreed_items(places);
        merged.text = version_text(kind, version);
        return merged;
    }
    // version_text takes a single version, so the text with marks is put together from lines here.
    // Only this path uses `count_line` and `line_of`.
    merged.text = text_with_marks(segments_of<T>(places, count_line, line_of));
    return merged;
}

std::string lines_region(const char* noun_ru, const char* noun_en, int first, int last, bool english) {
    return std::string(english ? noun_en : noun_ru) + " " + std::to_string(first) + (english ? " to " : " – ") +
           std::to_string(last);
}

}  // namespace

// Merges by record first, and by field within a record that both sides changed. Base 1 2 3, ours 9
// 2 3 and theirs 1 2 7 merge to 9 2 7 without a conflict.
TMerged merge_table(const TFileKind& kind, const TVersion& base, const TVersion& ours, const TVersion& theirs,
                    const TNamesAtHand& names) {
    TPlaceRules<TRecord> rules;
    rules.title = [&](int r, const TRecord& record, bool english) {
        return record_title(kind, r, record, names, english);
    };
    rules.region_title = [](int first, int last, bool english) {
        return lines_region("записи", "records", first, last, english);
    };
    rules.merge_both_changed = [&](int r, const TRecord& b, const TRecord& o, const TRecord& t) {
        // Both sides start as ours, so a field where ours is chosen needs no work.
        TPlace<TRecord> place{false, o, o, {}};
        // The base's length drives the loop, so the three records must each have at least that
        // many values.
        for (std::size_t f = 0; f < b.size(); ++f) {
            const Choice choice = choose(&b[f], &o[f], &t[f]);
            if (choice == Choice::Ours) continue;
            if (choice == Choice::Theirs) {
                // A field taken from theirs goes into both sides, so the two lines of a conflict
                // differ only in the disputed fields. Base 1 2 3, ours 9 2 4 and theirs 1 8 5 give
                // 9 8 4 against 9 8 5.
                place.ours->at(f) = place.theirs->at(f) = t[f];
                continue;
            }
            place.conflict = true;
            place.theirs->at(f) = t[f];
            const int position = static_cast<int>(f) + 1;
            // Each disputed field gets its own message, so one record may add several.
            place.messages.push_back(in_both([&](bool english) {
                return record_title(kind, r, o, names, english) + ", " + field_label(kind, position, english) + ": " +
                       conflict_words(choice, english, value_words(kind, position, o, names, english),
                                      value_words(kind, position, t, names, english));
            }));
        }
        // The sides agree wherever they do not conflict.
        if (!place.conflict) place.theirs.reset();
        return place;
    };
    const auto places = merge_places(base.records, ours.records, theirs.records, rules);
    return merged_places<TRecord>(kind, places, &TVersion::records, true,
                                  [](const TRecord& record) { return table_files::format_record_line(record); });
}

// A line is merged as a whole: when both sides changed it, it is a conflict with no attempt to
// combine the texts.
TMerged merge_name_lines(const TFileKind& kind, const TVersion& base, const TVersion& ours, const TVersion& theirs) {
    // Null when the kind names no table; the titles then give the line number alone.
    const TFileKind* table = kind.names_of ? &content::fields::file_kind(*kind.names_of) : nullptr;
    TPlaceRules<std::string> rules;
    rules.title = [&](int line, const std::string&, bool english) {
        std::string title = (english ? "line " : "строка ") + std::to_string(line);
        if (table)
            title +=
                " (" + (english ? record_noun(*table).en : record_noun(*table).ru) + " " + std::to_string(line) + ")";
        return title;
    };
    rules.region_title = [](int first, int last, bool english) {
        return lines_region("строки", "lines", first, last, english);
    };
    rules.merge_both_changed = [&](int line, const std::string&, const std::string& o, const std::string& t) {
        TPlace<std::string> place{true, o, t, {}};
        place.messages.push_back(in_both([&](bool english) {
            return rules.title(line, o, english) + ": " +
                   conflict_words(Choice::BothChanged, english, in_quotes(visible_text(o)), in_quotes(visible_text(t)));
        }));
        return place;
    };
    const auto places = merge_places(base.lines, ours.lines, theirs.lines, rules);
    // A names file has no count line, and its lines are written as they stand.
    return merged_places<std::string>(kind, places, &TVersion::lines, false,
                                      [](const std::string& line) { return line; });
}

}  // namespace content_check::git
