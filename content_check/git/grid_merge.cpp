// Map layers: cell by cell. A row with a cell in conflict is marked whole,
// each side's row holding every cell merged and its own value where the
// two conflict.

#include "shape_merges.h"

#include "conflict_text.h"
#include "record_words.h"
#include "three_way.h"

namespace content_check::git {

using content::TMapGrid;

// Decides each cell on its own with choose. Without conflicts the result is simply the map text of
// ours_side; otherwise both sides are written out as text and put together again row by row, with
// marks around the conflicting rows.
TMerged merge_grid(const content::fields::TFileKind& kind, const TVersion& base, const TVersion& ours,
                   const TVersion& theirs, const TNamesAtHand& names) {
    const content::fields::TField& cell = kind.fields.front();
    TVersion ours_side = ours, theirs_side = ours;
    // Indexed by the row number from 1, so slot 0 is unused.
    std::vector<bool> row_in_conflict(TMapGrid::kSide + 1, false);
    TMerged merged;
    for (int y = 1; y <= TMapGrid::kSide; ++y)
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            const std::int32_t b = base.grid.at(x, y), o = ours.grid.at(x, y), t = theirs.grid.at(x, y);
            // The grid of an absent base holds no cells that were ever read, so choose gets no
            // base value instead of a misleading one.
            const Choice choice = choose(base.absent ? nullptr : &b, &o, &t);
            if (choice == Choice::Ours) continue;
            theirs_side.grid.at(x, y) = t;
            if (choice == Choice::Theirs) {
                ours_side.grid.at(x, y) = t;
                continue;
            }
            // One cell is enough to mark its whole row, because the marks stand between lines of
            // text and cannot split one.
            row_in_conflict[static_cast<std::size_t>(y)] = true;
            const std::int32_t values[] = {o, t};
            merged.conflicts.push_back(in_both([&](bool english) {
                return (english ? "row " : "строка ") + std::to_string(y) + (english ? ", cell " : ", клетка ") +
                       std::to_string(x) + " (" + field_label(kind, cell.position, english) + "): " +
                       conflict_words(choice, english, value_words(cell, values[0], values, names, english),
                                      value_words(cell, values[1], values, names, english));
            }));
        }
    if (merged.conflicts.empty()) {
        merged.text = version_text(kind, ours_side);
        return merged;
    }
    const std::vector<std::string> ours_rows = written_lines(version_text(kind, ours_side));
    const std::vector<std::string> theirs_rows = written_lines(version_text(kind, theirs_side));
    std::vector<TSegment> segments;
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        const auto row = static_cast<std::size_t>(y - 1);
        const bool conflict = row_in_conflict[static_cast<std::size_t>(y)];
        // Neighbouring rows of the same state share a segment: if rows 3 and 4 conflict, they
        // stand inside one pair of marks. A new segment starts only where the state changes.
        if (segments.empty() || segments.back().conflict != conflict) segments.push_back({{}, {}, conflict});
        segments.back().ours.push_back(ours_rows[row]);
        // Agreed rows are held in the ours half alone; the theirs half is filled just for
        // conflicts.
        if (conflict) segments.back().theirs.push_back(theirs_rows[row]);
    }
    merged.text = text_with_marks(segments);
    return merged;
}

}  // namespace content_check::git
