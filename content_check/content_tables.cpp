#include "content_tables.h"

#include "name_files.h"
#include "record_files.h"
#include "runtime/text_file.h"

#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/monster_table.h"
#include "content/quest_table.h"

#include <optional>

namespace content_check {

namespace {

using content::TItemTable;
using content::TLootTable;
using content::TMonsterTable;
using content::TQuestTable;

// What one table offers to the records that refer to it.
struct TTarget {
    std::string file;
    const char* what_ru;  // "предмет"
    const char* what_en;  // "item"
    std::optional<std::int32_t> count;  // nothing when the file is refused: nothing is checked against it
    bool present = false;
};

TTarget target(const TTableShape& shape, const TTableContent& content, const char* what_ru, const char* what_en) {
    const bool present = runtime::file_exists(shape.file);
    std::optional<std::int32_t> count;
    if (!present) count = 0;
    else if (content.readable) count = content.count;
    return {shape.file, what_ru, what_en, count, present};
}

// Reports a reference to record `number` of the target that it does not
// hold; `none` is a number that stands for no record.
void check_reference(TReport& report, const std::string& file, int line, int field, std::int32_t number,
                     const TTarget& to, std::optional<std::int32_t> none = std::nullopt) {
    if (!to.count || number == none) return;
    if (number >= 1 && number <= *to.count) return;
    if (!to.present)
        report.error(file, line, field,
                     {std::string(to.what_ru) + " " + num(number) + ": в папке нет " + to.file,
                      std::string(to.what_en) + " " + num(number) + ": the folder holds no " + to.file});
    else
        report.error(file, line, field,
                     {std::string(to.what_ru) + " " + num(number) + ", а в " + to.file + " записей " + num(*to.count),
                      std::string(to.what_en) + " " + num(number) + ", but " + to.file + " holds " +
                          num(*to.count) + " records"});
}

// The value of field f (from 1) of a record, when its line holds it.
std::optional<std::int32_t> field_of(const std::vector<std::int32_t>& values, int f) {
    if (f < 1 || static_cast<std::size_t>(f) > values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(f - 1)];
}

// A table file whose program also reads a name file, line r naming record
// r: the name file must be there, and every record should have a name and
// every name a record.
void check_record_names(TReport& report, const TTableShape& shape, const TTableContent& table,
                        const std::string& names_file, int names_read, const char* program_ru,
                        const char* program_en) {
    const TNameLines names = read_name_file(report, names_file, names_read);
    if (!table.readable) return;
    if (!runtime::file_exists(names_file)) {
        report.error(shape.file, 1, 0,
                     {"нет файла " + names_file + ": " + program_ru + " прервёт загрузку",
                      "there is no " + names_file + ": the " + program_en + " stops its load"});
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
                           {"название без записи: в " + shape.file + " записей " + num(table.count) +
                                ", при сохранении оно пропадёт",
                            "a name without a record: " + shape.file + " holds " + num(table.count) +
                                " records, and a save drops it"});
}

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
    for (int r = 1; r <= loots.count; ++r) {
        const auto* values = loots.record(r);
        if (!values) continue;
        const auto name = field_of(*values, content::kLootNameField);
        if (!name) continue;
        const int line = TTableContent::line_of(r);
        if (*name < 1 || *name > content::kLootNames)
            report.error(content::kLootFile, line, content::kLootNameField,
                         {"название лута " + num(*name) + " не из 50: у лута не будет названия",
                          "loot name " + num(*name) + " is not one of the 50: the loot shows no name"});
        else if (loot_names.present && *name > loot_names.size())
            report.error(content::kLootFile, line, content::kLootNameField,
                         {"название лута " + num(*name) + ", а в " + content::kLootNamesFile + " строк " +
                              num(loot_names.size()),
                          "loot name " + num(*name) + ", but " + content::kLootNamesFile + " holds " +
                              num(loot_names.size()) + " lines"});
        else if (loot_names.present && loot_names.line(*name).empty())
            report.warning(content::kLootFile, line, content::kLootNameField,
                           {"название лута " + num(*name) + " пусто: у лута нет названия",
                            "loot name " + num(*name) + " is empty: the loot has no name"});
    }
}

void check_loot_items(TReport& report, const TTableContent& loots, const TTarget& items) {
    for (int r = 1; r <= loots.count; ++r)
        if (const auto* values = loots.record(r))
            for (int pair = 1; pair <= content::kLootPairs; ++pair)
                if (const auto item = field_of(*values, content::loot_item_field(pair)))
                    check_reference(report, content::kLootFile, TTableContent::line_of(r),
                                    content::loot_item_field(pair), *item, items, 0);
}

void check_monster_loots(TReport& report, const TTableContent& monsters, const TTarget& loots) {
    constexpr int kLootField = 7;
    for (int r = 1; r <= monsters.count; ++r)
        if (const auto* values = monsters.record(r))
            if (const auto loot = field_of(*values, kLootField))
                check_reference(report, content::kMonstersFile, TTableContent::line_of(r), kLootField, *loot,
                                loots);
}

// The condition kinds and action kinds whose id names a record.
constexpr std::int32_t kKillMonster = 1;
constexpr std::int32_t kFindItem = 2;
constexpr std::int32_t kOpenQuest = 1;
constexpr std::int32_t kGiveItem = 2;

void check_quest_ids(TReport& report, const TTableContent& quests, const TTarget& monsters, const TTarget& items,
                     const TTarget& all_quests) {
    for (int r = 1; r <= quests.count; ++r) {
        const auto* values = quests.record(r);
        if (!values) continue;
        const int line = TTableContent::line_of(r);
        const auto check_step = [&](content::TQuestStepFields step, std::int32_t names_monster_or_quest,
                                    const TTarget& first, std::int32_t names_item) {
            const auto kind = field_of(*values, step.kind);
            const auto id = field_of(*values, step.id);
            if (!kind || !id) return;
            if (*kind == names_monster_or_quest) check_reference(report, content::kQuestsFile, line, step.id, *id, first);
            if (*kind == names_item) check_reference(report, content::kQuestsFile, line, step.id, *id, items);
        };
        for (int n = 1; n <= 5; ++n) {
            check_step(content::condition_fields(n), kKillMonster, monsters, kFindItem);
            check_step(content::action_fields(n), kOpenQuest, all_quests, kGiveItem);
        }
    }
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
    const TTableShape item_shape{content::kItemsFile, content::TItemTable::kCapacity, content::TItemTable::kWidth,
                                 content::TItemTable::kFieldsWritten};
    const TTableShape loot_shape{content::kLootFile, content::TLootTable::kCapacity, content::TLootTable::kWidth,
                                 content::TLootTable::kFieldsWritten};
    const TTableShape monster_shape{content::kMonstersFile, content::TMonsterTable::kCapacity, content::TMonsterTable::kWidth,
                                    content::TMonsterTable::kFieldsWritten};
    const TTableShape quest_shape{content::kQuestsFile, content::TQuestTable::kCapacity, content::TQuestTable::kWidth,
                                  content::TQuestTable::kFieldsWritten};

    const TTableContent items = check_table_file(report, item_shape);
    check_record_names(report, item_shape, items, content::kItemNamesFile, content::TItemTable::kCapacity,
                       "редактор предметов", "item editor");
    const TTableContent loots = check_table_file(report, loot_shape);
    const TNameLines loot_names = read_name_file(report, content::kLootNamesFile, content::kLootNames);
    const TTableContent monsters = check_table_file(report, monster_shape);
    check_record_names(report, monster_shape, monsters, content::kMonsterNamesFile, content::TMonsterTable::kCapacity,
                       "редактор монстров", "monster editor");
    const TTableContent quests = check_table_file(report, quest_shape);
    check_quest_texts(report, quests);

    const TTarget item_target = target(item_shape, items, "предмет", "item");
    check_loot_names(report, loots, loot_names);
    check_loot_items(report, loots, item_target);
    check_monster_loots(report, monsters, target(loot_shape, loots, "лут", "loot table"));
    check_quest_ids(report, quests, target(monster_shape, monsters, "монстр", "monster"), item_target,
                    target(quest_shape, quests, "квест", "quest"));
}

}  // namespace content_check
