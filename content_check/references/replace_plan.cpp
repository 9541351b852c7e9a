/*
 * Replaces one code by another in the cells of a map layer, on one map or on those the folder
 * holds. plan_replace_code checks the old code, the new code and the map number before it loads
 * the layer's files, then rewrites the matching cells in memory and has changes_of make the edit.
 * The new code is judged by TFieldChecker, which is given the tile count of the sheet when the
 * cell refers to tiles.
 */
#include "folder_edits.h"

#include "content/file_names.h"
#include "content_check/field_checks.h"
#include "content_check/tile_sheet_size.h"
#include "content/map_grid.h"
#include "plan_steps.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <map>
#include <span>

namespace content_check::references {

using content::fields::FileKind;
using content::fields::Target;
using content::fields::TField;
using content::fields::file_kind;

namespace {

// What the folder offers a decoration code: the tiles of its tile sheet.
std::optional<TTargetState> tile_sheet_state() {
    TTargetState state;
    state.file = content::kTileSheetFile;
    state.present = runtime::file_exists(content::kTileSheetFile);
    state.unit = {"плиток", "tiles"};
    state.count = 0;
    // A missing sheet is still an answer, with present false and count 0, left for the checker to
    // judge. A sheet whose size cannot be read gives nothing, and the caller stops.
    if (!state.present) return state;
    const auto size = read_sheet_size(content::kTileSheetFile);
    if (!size) return std::nullopt;
    state.count = size->tiles();
    return state;
}

// A code the cell's list lacks, or a tile the sheet lacks, as the checker tells it.
std::optional<TFolderEdit> stop_at_code(const TField& cell, std::int32_t code) {
    std::map<Target, TTargetState> targets;
    // The sheet is opened just for a cell that refers to tiles; for another layer a missing or
    // broken picture does not matter.
    if (std::any_of(cell.references.begin(), cell.references.end(),
                    [](const content::fields::TReference& each) { return each.target == Target::Tile; })) {
        const auto sheet = tile_sheet_state();
        if (!sheet)
            return stopped(Verdict::CannotRun,
                           {std::string(content::kTileSheetFile) + " — не рисунок BMP: плиток не сосчитать, и код " +
                                num(code) + " не проверить",
                            std::string(content::kTileSheetFile) + " is no BMP picture: its tiles cannot be counted "
                                                                   "to check the code " + num(code)});
        targets[Target::Tile] = *sheet;
    }
    TReport report;
    // The code stands as a record of one value, the same form a cell has in a search. The first
    // error found becomes the refusal; a finding of another severity lets the code through.
    TFieldChecker(report, targets).check_value(cell, "", 0, 0, code, std::span(&code, 1));
    for (const TDiagnostic& found : report.diagnostics())
        if (found.severity == Severity::Error)
            return stopped(Verdict::Refused, joined({"код " + num(code) + " не поставить: " + found.message.ru + ".",
                                                     "the code " + num(code) + " cannot be set: " + found.message.en + "."},
                                                    kNothingChanged));
    return std::nullopt;
}

}  // namespace

TFolderEdit plan_replace_code(FileKind layer, std::int32_t from, std::int32_t to,
                              const std::optional<std::string>& map_number) {
    const content::fields::TFileKind& kind = file_kind(layer);
    const TField& cell = kind.fields.front();
    // The old code has to be in the range and no more, so one that the list or the sheet lacks can
    // still be replaced.
    if (!cell.range.contains(from)) {
        return stopped(Verdict::CannotRun, {"кода " + num(from) + " в слое «" + kind.label.ru + "» не бывает: коды от " +
                                                num(cell.range.low) + " до " + num(cell.range.high),
                                            "the layer «" + kind.label.en + "» holds no code " + num(from) +
                                                ": its codes run from " + num(cell.range.low) + " to " +
                                                num(cell.range.high)});
    }
    if (auto stop = stop_at_code(cell, to)) return *stop;
    if (map_number) {
        try {
            // The number becomes part of a file name, so it is checked before the loading and
            // file_name_for use it.
            content::check_map_number(*map_number);
        } catch (const runtime::ERefused& refused) {
            return stopped(Verdict::CannotRun, {refused.what(), "the map number " + quoted(*map_number) +
                                                                    " holds \"/\", \"\\\" or a NUL byte: no program "
                                                                    "opens such a file"});
        }
    }
    TContentFiles files({layer}, map_number);
    // Without this, a number that matches no file would look like a map where nothing needed
    // replacing.
    if (map_number && !files.find(layer, *map_number)) {
        const std::string file = visible_text(kind.file_name_for(*map_number));
        return stopped(Verdict::CannotRun, {"в папке нет " + file, "the folder holds no " + file});
    }
    const std::vector<TSearchField> search{layer_cells(layer)};
    if (auto stop = stop_at_unreadable(files, {}, search)) return *stop;
    // Equal codes skip the loop, so no cell is counted as changed.
    if (from != to)
        for (const TFoundReference& each :
             find_references(files, search, [&](std::int32_t value) { return value == from; })) {
            // The places were collected before the first write, so replacing 5 by 7 touches the
            // cells that held 5 at the start. The write goes through the span into the grid
            // itself.
            each.value() = to;
            ++each.place.file->counts.cells_changed;
        }
    return changes_of(files, [&](const TContentFile& file) { return file.kind->kind == layer; });
}

}  // namespace content_check::references
