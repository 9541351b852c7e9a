#include "spawn_file.h"

#include "record_files.h"
#include "runtime/int_text.h"
#include "content/spawn_list.h"
#include "table_files/record_line.h"

#include <array>

namespace content_check {

namespace {

using content::TSpawnList;

constexpr int kSpawnFields = 5;  // x, y, kind, count, guard
// Positions are half pixels of the 450 x 450 pixel map view.
constexpr std::int32_t kMapUnits = 900;

void check_spawn_values(TReport& report, const std::string& file, int line, const std::array<std::int32_t, 5>& v) {
    for (const int field : {1, 2}) {
        const std::int32_t position = v[static_cast<std::size_t>(field - 1)];
        if (position < 0 || position >= kMapUnits)
            report.error(file, line, field,
                         {"позиция " + num(position) + " вне карты (от 0 до " + num(kMapUnits - 1) + ")",
                          "the position " + num(position) + " lies off the map (0 to " + num(kMapUnits - 1) + ")"});
    }
    if (v[2] < 0 || v[2] >= content::kSpawnMonsterKinds)
        report.error(file, line, 3,
                     {"вид монстра " + num(v[2]) + " не из списка редактора (от 0 до " +
                          num(content::kSpawnMonsterKinds - 1) + ")",
                      "the monster kind " + num(v[2]) + " is not in the editor's list (0 to " +
                          num(content::kSpawnMonsterKinds - 1) + ")"});
    if (v[4] != 0 && v[4] != 1)
        report.error(file, line, 5,
                     {"флаг стражника " + num(v[4]) + " не 0 и не 1: редактор читает " + num(v[4] & 0xFF) +
                          " и при выборе этого места запишет 0",
                      "the guard flag " + num(v[4]) + " is neither 0 nor 1: the editor reads " + num(v[4] & 0xFF) +
                          " and stores 0 once the spawn is selected"});
}

void check_spawn_line(TReport& report, const std::string& file, int line, std::string_view text) {
    std::array<std::int32_t, kSpawnFields> values{};
    int read = 0;
    bool stopped = false;
    const std::string_view tail = table_files::for_each_field_text(text, [&](std::string_view field_text) {
        const int field = read + 1;
        const auto value = runtime::try_str_to_int(field_text);
        if (!value) {
            report.error(file, line, field,
                         {quoted(field_text) + " не целое число: редактор прервёт загрузку здесь",
                          quoted(field_text) + " is not an integer: the editor stops loading here"});
            stopped = true;
            return false;
        }
        if (field > kSpawnFields) {
            report.error(file, line, field,
                         {"у места появления " + num(kSpawnFields) + " полей: значения с " + num(field) +
                              "-го не используются и при сохранении пропадут",
                          "a spawn has " + num(kSpawnFields) + " fields: the values from field " + num(field) +
                              " on are not used, and a save drops them"});
            stopped = true;
            return false;
        }
        values[static_cast<std::size_t>(read++)] = *value;
        return true;
    });
    if (stopped) return;
    if (!tail.empty()) {
        report.error(file, line, read + 1,
                     {"текст " + quoted(tail) + " после последней запятой не читается",
                      "the text " + quoted(tail) + " after the last comma is not read"});
        return;
    }
    if (read < kSpawnFields) {
        report.error(file, line, read + 1,
                     {"в строке " + num(read) + " полей из " + num(kSpawnFields) +
                          ": недостающие редактор возьмёт из предыдущей строки",
                      "the line holds " + num(read) + " of " + num(kSpawnFields) +
                          " fields: the editor takes the missing ones from the line before"});
        return;
    }
    check_spawn_values(report, file, line, values);
}

}  // namespace

void check_spawn_file(TReport& report, const std::string& file) {
    ++report.files_checked;
    scan_record_file(report, file, content::TSpawnList::kCapacity, [&](int, int line, std::string_view text) {
        check_spawn_line(report, file, line, text);
    });
}

}  // namespace content_check
