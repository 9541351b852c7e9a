/*
 * Checks one spawn file line by line. check_spawn_file counts the file and lets scan_record_file
 * hand over its record lines, and check_spawn_line splits each into integers. Only a line with
 * exactly five integers and nothing after the last comma goes on to the field catalogue and to the
 * search for a spawn at the same position. The table of positions is shared by the lines of one
 * file and starts empty for the next.
 */
#include "spawn_file.h"

#include "record_files.h"
#include "runtime/int_text.h"
#include "content/fields.h"
#include "table_files/record_line.h"

#include <array>
#include <map>
#include <utility>

namespace content_check {

namespace {

using content::fields::FileKind;
using content::fields::file_kind;

constexpr int kSpawnFields = 5;  // x, y, kind, count, guard

// The spawns read so far, by the line of the first at each position: a
// click picks the lowest-numbered of spawns at one distance, so a spawn
// on another's place is never picked.
using TPlaces = std::map<std::pair<std::int32_t, std::int32_t>, int>;

void check_spawn_place(TReport& report, const std::string& file, int line, const std::array<std::int32_t, 5>& v,
                       TPlaces& places) {
    const auto [first, fresh] = places.try_emplace({v[0], v[1]}, line);
    if (fresh) return;
    report.warning(file, line, 1,
                   {"место появления стоит точно там же, где место на строке " + num(first->second) +
                        ": щелчок по карте всегда выбирает то, а это не выбрать",
                    "the spawn stands exactly where the spawn on line " + num(first->second) +
                        " stands: a click on the map always picks that one, never this"});
}

void check_spawn_line(TReport& report, const std::string& file, int line, std::string_view text,
                      TFieldChecker& checker, TPlaces& places) {
    std::array<std::int32_t, kSpawnFields> values{};
    int read = 0;
    bool stopped = false;
    const std::string_view tail = table_files::for_each_field_text(text, [&](std::string_view field_text) {
        // read counts the values stored so far, so it is the index of the next one, and the field
        // number in messages is one more.
        const int field = read + 1;
        const auto value = runtime::try_str_to_int(field_text);
        if (!value) {
            report.error(file, line, field,
                         {quoted(field_text) + " не целое число: редактор прервёт загрузку здесь",
                          quoted(field_text) + " is not an integer: the editor stops loading here"});
            stopped = true;
            return false;
        }
        // This has to come before the store below: a sixth value would have index 5, past the end
        // of the array. As the integer test runs first, a sixth field that is no integer gets that
        // message instead.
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
    // The line already has its error, and the scan ended early, so neither the tail nor the number
    // of values says anything more about it.
    if (stopped) return;
    // Tested before the count, so that "1,2,3,4,5" is reported for its unread 5 at field 5 and not
    // for a missing field.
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
    // From here on all five values come from this line; the zeros the array started with would
    // otherwise be checked as if the file held them.
    checker.check_record(file_kind(FileKind::Spawns), file, line, values);
    check_spawn_place(report, file, line, values, places);
}

}  // namespace

void check_spawn_file(TReport& report, const std::string& file, TFieldChecker& checker) {
    ++report.files_checked;
    TPlaces places;
    scan_record_file(report, file, file_kind(FileKind::Spawns).capacity, [&](int, int line, std::string_view text) {
        check_spawn_line(report, file, line, text, checker, places);
    });
}

}  // namespace content_check
