#include "content_tables.h"

#include "field_checks.h"
#include "name_files.h"
#include "record_files.h"
#include "runtime/text_file.h"

#include "content/fields.h"
#include "content/file_names.h"
#include "content/loot_tables.h"
#include "content/quest_table.h"

#include <algorithm>

namespace content_check {

namespace {

using content::fields::FileKind;
using content::fields::Target;
using content::fields::TFileKind;
using content::fields::file_kind;

TTableShape shape_of(const TFileKind& kind) {
    return {kind.file_name, kind.capacity, kind.width, kind.fields_written};
}

// What a table offers to the records that refer to it.
TTargetState target_of(const TTableShape& shape, const TTableContent& content) {
    TTargetState target;
    target.file = shape.file;
    target.present = runtime::file_exists(shape.file);
    if (!target.present) target.count = 0;
    else if (content.readable) target.count = content.count;
    return target;
}

// Checks every value of every record that the file's lines give.
void check_record_values(TFieldChecker& checker, const TFileKind& kind, const TTableContent& table) {
    for (int r = 1; r <= table.count; ++r)
        if (const auto* values = table.record(r))
            checker.check_record(kind, kind.file_name, TTableContent::line_of(r), *values);
}

// A names file whose table is missing: the editor's Load stops at the table
// and never reads the names.
void check_names_have_their_table(TReport& report, const std::string& names_file, const TFileKind& table) {
    if (!runtime::file_exists(names_file) || runtime::file_exists(table.file_name)) return;
    report.error(names_file, 1, 0,
                 {"названия без таблицы: в папке нет " + table.file_name + ", " + table.program.ru +
                      " не загрузит их",
                  "names without their table: the folder holds no " + table.file_name + ", and the " +
                      table.program.en + " does not load them"});
}

// A table file whose program also reads a name file, line r naming record
// r: the name file must be there, and every record should have a name and
// every name a record.
void check_record_names(TReport& report, const TFileKind& kind, const TTableContent& table) {
    const TFileKind& names_kind = file_kind(*kind.names->file);
    const std::string& names_file = names_kind.file_name;
    const TNameLines names = read_name_file(report, names_file, kind.capacity);
    check_names_have_their_table(report, names_file, kind);
    if (!table.readable) return;
    if (!runtime::file_exists(names_file)) {
        report.error(kind.file_name, 1, 0,
                     {"нет файла " + names_file + ": " + kind.program.ru + " прервёт загрузку",
                      "there is no " + names_file + ": the " + kind.program.en + " stops its load"});
        return;
    }
    if (!names.present) return;
    for (int r = 1; r <= table.count; ++r)
        if (names.line(r).empty())
            report.warning(names_file, r, 0,
                           {"у записи " + num(r) + " нет названия", "record " + num(r) + " has no name"});
    for (int k = table.count + 1; k <= names.size(); ++k)
        if (!names.line(k).empty())
            report.warning(names_file, k, 0,
                           {"название без записи: в " + kind.file_name + " записей " + num(table.count) +
                                ", при сохранении оно пропадёт",
                            "a name without a record: " + kind.file_name + " holds " + num(table.count) +
                                " records, and a save drops it"});
}

// The loot names file as the loot editor reads it: its first 50 lines, and
// the loot name every loot shows.
void check_loot_names(TReport& report, const TTableContent& loots, const TNameLines& loot_names) {
    if (const int extra = loot_names.first_text_after(content::kLootNames))
        report.error(content::kLootNamesFile, extra, 0,
                     {"строки после 50-й не читаются: названий лута 50",
                      "the lines after the 50th are not read: there are 50 loot names"});
    if (loots.readable && !loot_names.present && !runtime::file_exists(content::kLootNamesFile)) {
        report.error(content::kLootFile, 1, 0,
                     {std::string("нет файла ") + content::kLootNamesFile + ": редактор лута прервёт загрузку",
                      std::string("there is no ") + content::kLootNamesFile + ": the loot editor stops its load"});
        return;
    }
    if (!loot_names.present) return;
    for (int r = 1; r <= loots.count; ++r) {
        const auto* values = loots.record(r);
        if (!values || values->empty()) continue;
        const std::int32_t name = values->front();
        if (name >= 1 && name <= std::min(loot_names.size(), content::kLootNames) && loot_names.line(name).empty())
            report.warning(content::kLootFile, TTableContent::line_of(r), content::kLootNameField,
                           {"название лута " + num(name) + " пусто: у лута нет названия",
                            "loot name " + num(name) + " is empty: the loot has no name"});
    }
}

TTargetState loot_names_target(const TNameLines& loot_names) {
    TTargetState target;
    target.file = content::kLootNamesFile;
    target.present = loot_names.present;
    if (loot_names.present) target.count = loot_names.size();  // a missing file is reported on its own
    target.unit = {"строк", "lines"};
    return target;
}

// About the characters of a hint that the quest editor's hint box shows
// in five lines: a hint that the box wraps into more loses the rest once
// it is edited and saved. How many fit depends on the letters and on the
// font; in the box as it is laid out here, Russian prose wraps at about 52
// characters a line (a sample hint of 154 characters takes three lines),
// so about 260 fill five. The checker has no fonts: the figure is an
// estimate, and a hint of wide letters may wrap sooner.
constexpr std::size_t kHintCharactersShown = 260;

void check_quest_texts(TReport& report, const TTableContent& quests) {
    constexpr int kStored = content::TQuestTable::kStoredTexts;
    const TNameLines names = read_name_file(report, content::kQuestNamesFile, kStored);
    const TNameLines hints = read_name_file(report, content::kQuestHintsFile, kStored);
    const TFileKind& quest_kind = file_kind(FileKind::Quests);
    for (const char* file : {content::kQuestNamesFile, content::kQuestHintsFile})
        check_names_have_their_table(report, file, quest_kind);
    if (quests.readable)
        for (const char* file : {content::kQuestHintsFile, content::kQuestNamesFile})
            if (!runtime::file_exists(file)) {
                report.error(content::kQuestsFile, 1, 0,
                             {std::string("нет файла ") + file + ": редактор квестов прервёт загрузку",
                              std::string("there is no ") + file + ": the quest editor stops its load"});
                return;
            }
    for (const TNameLines* texts : {&names, &hints}) {
        const std::string& file = texts == &names ? content::kQuestNamesFile : content::kQuestHintsFile;
        if (const int beyond = texts->first_text_after(kStored))
            report.warning(file, beyond, 0,
                           {"строки после 5-й не читаются: названия и подсказки хранятся только у квестов 1-5",
                            "the lines after the 5th are not read: only quests 1 to 5 keep their names and hints"});
        if (!quests.readable || !texts->present) continue;
        for (int k = quests.count + 1; k <= kStored; ++k)
            if (!texts->line(k).empty())
                report.warning(file, k, 0,
                               {"текст без квеста: в " + std::string(content::kQuestsFile) + " квестов " +
                                    num(quests.count),
                                "a text without a quest: " + std::string(content::kQuestsFile) + " holds " +
                                    num(quests.count) + " quests"});
    }
    if (quests.readable && names.present)
        for (int k = 1; k <= std::min(quests.count, kStored); ++k)
            if (names.line(k).empty())
                report.warning(content::kQuestNamesFile, k, 0,
                               {"у квеста " + num(k) + " нет названия", "quest " + num(k) + " has no name"});
    for (int k = 1; k <= std::min(hints.size(), kStored); ++k)
        if (hints.line(k).size() > kHintCharactersShown)
            report.warning(content::kQuestHintsFile, k, 0,
                           {"подсказка длиннее пяти строк окна: после правки сохранятся только первые пять",
                            "the hint is longer than the window's five lines: once edited, only the first five "
                            "are saved"});
}

}  // namespace

void check_tables(TReport& report) {
    const TFileKind& item_kind = file_kind(FileKind::Items);
    const TFileKind& loot_kind = file_kind(FileKind::Loots);
    const TFileKind& monster_kind = file_kind(FileKind::Monsters);
    const TFileKind& quest_kind = file_kind(FileKind::Quests);

    const TTableContent items = check_table_file(report, shape_of(item_kind));
    check_record_names(report, item_kind, items);
    const TTableContent loots = check_table_file(report, shape_of(loot_kind));
    const TNameLines loot_names = read_name_file(report, content::kLootNamesFile, content::kLootNames);
    const TTableContent monsters = check_table_file(report, shape_of(monster_kind));
    check_record_names(report, monster_kind, monsters);
    const TTableContent quests = check_table_file(report, shape_of(quest_kind));
    check_quest_texts(report, quests);
    check_loot_names(report, loots, loot_names);

    TFieldChecker checker(report, {
                                      {Target::Item, target_of(shape_of(item_kind), items)},
                                      {Target::Loot, target_of(shape_of(loot_kind), loots)},
                                      {Target::LootName, loot_names_target(loot_names)},
                                      {Target::Monster, target_of(shape_of(monster_kind), monsters)},
                                      {Target::Quest, target_of(shape_of(quest_kind), quests)},
                                  });
    check_record_values(checker, item_kind, items);
    check_record_values(checker, loot_kind, loots);
    check_record_values(checker, monster_kind, monsters);
    check_record_values(checker, quest_kind, quests);
}

}  // namespace content_check
