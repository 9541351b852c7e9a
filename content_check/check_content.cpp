#include "check_content.h"

#include "content_folder.h"
#include "content_tables.h"
#include "content/map_grid.h"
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

void check_ground_codes(TReport& report, const std::string& file, const TMapGrid& ground) {
    for (int y = 1; y <= TMapGrid::kSide; ++y)
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            const std::int32_t code = ground.at(x, y);
            if (code == 0 || code == 1 || code == 2 || code == 9) continue;
            report.error(file, y, x,
                         {"кода почвы " + num(code) + " нет в списке почв (0, 1, 2, 9): карта покажет клетку "
                                                      "цветом предыдущей",
                          "the ground code " + num(code) + " is not in the ground list (0, 1, 2, 9): the map shows "
                                                           "the cell in the colour of the one before"});
        }
}

void check_decor_codes(TReport& report, const std::string& file, const TMapGrid& decorations,
                       const std::optional<TSheetSize>& sheet, bool sheet_present) {
    constexpr std::int32_t kDecorations = 28;
    bool sheet_missing_told = false;
    for (int y = 1; y <= TMapGrid::kSide; ++y)
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            const std::int32_t code = decorations.at(x, y);
            if (code == 0) continue;
            if (code < 0 || code > kDecorations) {
                report.error(file, y, x,
                             {"кода декорации " + num(code) + " нет в списке декораций (от 0 до 28)",
                              "the decoration code " + num(code) + " is not in the decoration list (0 to 28)"});
            } else if (!sheet_present) {
                if (sheet_missing_told) continue;
                sheet_missing_told = true;
                report.error(file, y, x,
                             {std::string("декорации рисуются из ") + kTileSheetFile + ", а его в папке нет",
                              std::string("decorations are drawn from ") + kTileSheetFile +
                                  ", which the folder does not hold"});
            } else if (sheet && code > sheet->tiles()) {
                report.error(file, y, x,
                             {"плитка " + num(code) + " лежит за краем листа " + kTileSheetFile + " (в нём " +
                                  num(sheet->tiles()) + " плиток)",
                              "tile " + num(code) + " lies beyond the edge of " + kTileSheetFile + " (it holds " +
                                  num(sheet->tiles()) + " tiles)"});
            }
        }
}

void report_missing_partner(TReport& report, const std::string& file, const std::string& partner,
                            const std::string& number, const char* program_ru, const char* program_en) {
    report.error(file, 1, 0,
                 {"нет файла " + partner + ": " + program_ru + " не загрузит карту " + map_text(number),
                  "there is no " + partner + ": the " + program_en + " cannot load map " + map_text(number)});
}

void check_map(TReport& report, const TContentFolder& folder, const std::string& number,
               const std::optional<TSheetSize>& sheet) {
    const std::string ground_file = "map0" + number + ".prf";
    const std::string decor_file = "dec_map0" + number + ".prf";
    const std::string spawn_file = "mobs_map_file0" + number + ".prf";
    const bool has_ground = folder.holds(ground_file);
    const bool has_decor = folder.holds(decor_file);
    const bool has_spawns = folder.holds(spawn_file);
    try {
        check_map_number(number);
    } catch (const runtime::Exception&) {
        for (const auto* file : {&ground_file, &decor_file, &spawn_file})
            if (folder.holds(*file))
                report.error(*file, 1, 0,
                             {"номер карты " + map_text(number) + " содержит \"\\\": программы не открывают такие файлы",
                              "the map number " + map_text(number) + " holds \"\\\": the programs open no such file"});
        return;
    }
    if (has_ground) {
        if (const auto ground = check_map_layer(report, ground_file, kGroundCodeWidth))
            check_ground_codes(report, ground_file, *ground);
        if (!has_decor)
            report_missing_partner(report, ground_file, decor_file, number, "редактор декораций", "decoration editor");
    }
    if (has_decor) {
        if (const auto decorations = check_map_layer(report, decor_file, kDecorCodeWidth))
            check_decor_codes(report, decor_file, *decorations, sheet, folder.holds(kTileSheetFile));
        if (!has_ground)
            report_missing_partner(report, decor_file, ground_file, number, "редактор декораций", "decoration editor");
    }
    if (has_spawns) {
        check_spawn_file(report, spawn_file);
        if (!has_ground)
            report_missing_partner(report, spawn_file, ground_file, number, "редактор мест появления", "spawn editor");
    }
}

std::optional<TSheetSize> check_tile_sheet(TReport& report, const TContentFolder& folder) {
    if (!folder.holds(kTileSheetFile)) return std::nullopt;
    ++report.files_checked;
    auto size = read_sheet_size(kTileSheetFile);
    if (!size)
        report.error(kTileSheetFile, 1, 0,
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
