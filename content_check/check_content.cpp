/*
 * Checks the content files of the working folder and gathers what it finds in one report. The
 * folder is listed once, and that listing decides which files count as present. The tables come
 * first, then the tile sheet, whose size each map check needs for judging tile codes. Each map
 * number then has its ground, decoration and spawn files checked on their own and against each
 * other. Findings are added as they turn up and sorted at the end.
 */
#include "check_content.h"

#include "content_folder.h"
#include "content_tables.h"
#include "content/fields.h"
#include "content/file_names.h"
#include "content/map_grid.h"
#include "field_checks.h"
#include "map_layers.h"
#include "runtime/exceptions.h"
#include "spawn_file.h"
#include "tile_sheet_size.h"

#include <optional>

using content::TMapGrid;
using content::check_map_number;
using content::kDecorCodeWidth;
using content::kGroundCodeWidth;

namespace content_check {

namespace {


std::string map_text(const std::string& number) { return quoted(number); }

using content::fields::FileKind;
using content::fields::Target;
using content::fields::file_kind;

// Checks every cell of a grid against the one field of its file kind.
void check_cells(TFieldChecker& checker, FileKind kind, const std::string& file, const TMapGrid& grid) {
    // Relies on the map's file kind having its cell as the first field.
    const content::fields::TField& cell = file_kind(kind).fields.front();
    for (int y = 1; y <= TMapGrid::kSide; ++y)
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            // The code needs a variable of its own, because the span passed below points at it as
            // a record of one value. Row y goes before column x in that call, the reverse of at(x,
            // y).
            const std::int32_t code = grid.at(x, y);
            checker.check_value(cell, file, y, x, code, std::span(&code, 1));
        }
}

// What the tile sheet offers to the decoration codes.
TTargetState tile_target(const std::optional<TSheetSize>& sheet, bool sheet_present) {
    TTargetState target;
    target.file = content::kTileSheetFile;
    target.present = sheet_present;
    // An absent sheet offers 0 tiles. A sheet that is there but unreadable leaves the count as
    // TTargetState starts it, which keeps the two cases apart.
    if (!sheet_present) target.count = 0;
    else if (sheet) target.count = sheet->tiles();  // a sheet that is no bitmap is reported on its own
    target.unit = {"плиток", "tiles"};
    return target;
}

// The error is placed on the file that exists, as the missing partner has no line to point to. The
// reader's kind only supplies the program named in the message.
void report_missing_partner(TReport& report, const std::string& file, const std::string& partner,
                            const std::string& number, FileKind reader) {
    const auto& program = file_kind(reader).program;
    report.error(file, 1, 0,
                 {"нет файла " + visible_text(partner) + ": " + program.ru + " не загрузит карту " + map_text(number),
                  "there is no " + visible_text(partner) + ": the " + program.en + " cannot load map " +
                      map_text(number)});
}

// Works from whichever of the three files exist, so a map may have just one of them.
void check_map(TReport& report, const TContentFolder& folder, const std::string& number,
               const std::optional<TSheetSize>& sheet) {
    const std::string ground_file = file_kind(FileKind::Ground).file_name_for(number);
    const std::string decor_file = file_kind(FileKind::Decorations).file_name_for(number);
    const std::string spawn_file = file_kind(FileKind::Spawns).file_name_for(number);
    const bool has_ground = folder.holds(ground_file);
    const bool has_decor = folder.holds(decor_file);
    const bool has_spawns = folder.holds(spawn_file);
    try {
        check_map_number(number);
    } catch (const runtime::Exception&) {
        // A refused number is reported on each file that bears it, and the return below keeps them
        // from being read.
        for (const auto* file : {&ground_file, &decor_file, &spawn_file})
            if (folder.holds(*file))
                report.error(*file, 1, 0,
                             {"номер карты " + map_text(number) + " содержит \"\\\": программы не открывают такие файлы",
                              "the map number " + map_text(number) + " holds \"\\\": the programs open no such file"});
        return;
    }
    // One checker serves all three files, so their tile codes are judged against the same sheet.
    TFieldChecker checker(report, {{Target::Tile, tile_target(sheet, folder.holds(content::kTileSheetFile))}});
    if (has_ground) {
        // An empty result means there is no grid to go through, so the cell check is left out; the
        // partner check still runs.
        if (const auto ground = check_map_layer(report, ground_file, kGroundCodeWidth))
            check_cells(checker, FileKind::Ground, ground_file, *ground);
        // Ground and decorations need each other, and both directions name the program that reads
        // decorations.
        if (!has_decor) report_missing_partner(report, ground_file, decor_file, number, FileKind::Decorations);
    }
    if (has_decor) {
        if (const auto decorations = check_map_layer(report, decor_file, kDecorCodeWidth))
            check_cells(checker, FileKind::Decorations, decor_file, *decorations);
        if (!has_ground) report_missing_partner(report, decor_file, ground_file, number, FileKind::Decorations);
    }
    if (has_spawns) {
        check_spawn_file(report, spawn_file, checker);
        // This goes one way only: spawns need a ground, but a ground without spawns is not
        // reported.
        if (!has_ground) report_missing_partner(report, spawn_file, ground_file, number, FileKind::Spawns);
    }
}

// Gives an empty result both for an absent sheet and for an unreadable one; tile_target() tells
// them apart by asking the folder. Only a sheet that is present counts as a checked file, and its
// absence is not reported here.
std::optional<TSheetSize> check_tile_sheet(TReport& report, const TContentFolder& folder) {
    if (!folder.holds(content::kTileSheetFile)) return std::nullopt;
    ++report.files_checked;
    auto size = read_sheet_size(content::kTileSheetFile);
    if (!size)
        report.error(content::kTileSheetFile, 1, 0,
                     {"это не рисунок BMP: редактор декораций не загрузит плитки",
                      "this is no BMP picture: the decoration editor cannot load the tiles"});
    return size;
}

}  // namespace

TReport check_content() {
    const TContentFolder folder = list_content_folder();
    TReport report;
    check_tables(report);
    const std::optional<TSheetSize> sheet = check_tile_sheet(report, folder);
    for (const std::string& number : folder.map_numbers) check_map(report, folder, number, sheet);
    report.sort(report_order(folder));
    return report;
}

}  // namespace content_check
