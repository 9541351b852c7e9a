// The catalogue's tables: a row a file kind, a line a field (a loop makes
// the rows that a window repeats). Lookups are in field_lookups.cpp, the
// lists in field_lists.cpp.

#include "fields.h"

#include "content/file_names.h"
#include "content/item_table.h"
#include "content/loot_name_rows.h"
#include "content/loot_tables.h"
#include "content/monster_table.h"
#include "content/quest_table.h"
#include "content/spawn_list.h"

namespace content::fields {

namespace {

// ------------------------------------------------------ field builders

// A plain integer field, shown and written, that "+" sets to `added`.
TField number(int position, TLabel label, std::int32_t added = 0) {
    // The start of every field in the tables. What is not set here keeps TField's defaults, and
    // the builders below take a field by value and return the changed copy, so they can be nested
    // around this one.
    TField field;
    field.position = position;
    field.label = label;
    field.new_value = added;
    return field;
}

// Both ends are allowed values: the guard field takes 0 to 1, a spawn position 0 to 899.
TField with_range(TField field, std::int32_t low, std::int32_t high) {
    field.range = {low, high};
    return field;
}

// A field shown by a selector of a fixed list; `no_choice` is what a save
// writes when the selector has no entry chosen.
TField choice(int position, TLabel label, ListId list, std::int32_t no_choice, std::int32_t added = 0) {
    // `no_choice` must lie outside the list's own values. Lists that count from 1 are given 0 and
    // lists that count from 0 are given -1, which is in both cases what position -1 would come to.
    TField field = number(position, label, added);
    field.list = list;
    field.no_choice = no_choice;
    return field;
}

// `none` is the one value that refers to nothing, such as 0 in a loot's item field. Left out, no
// value is set aside that way.
TReference to(Target target, std::optional<std::int32_t> none = std::nullopt, bool none_is_noteworthy = false) {
    TReference reference;
    reference.target = target;
    reference.none = none;
    reference.none_is_noteworthy = none_is_noteworthy;
    return reference;
}

// A reference that holds only while field `kind_field` holds `kind`.
TReference when(int kind_field, std::int32_t kind, TReference reference) {
    // Replaces any condition set before, since a reference carries just one. `kind_field` is a
    // field position counted from 1, which TReference::holds_for looks up in the record.
    reference.when = {kind_field, kind};
    return reference;
}

// Among these tables only the map number of a quest's move action is marked so.
TReference unchecked(TReference reference) {
    reference.checked = false;
    return reference;
}

TField refers(TField field, TReference reference) {
    // Adds to the references already there, so a field can be wrapped more than once.
    field.references.push_back(reference);
    return field;
}

// Drops the `added` value given earlier, so this belongs outside the builder that set it.
TField not_set_by_add(TField field) {
    field.set_by_add = false;
    field.new_value = 0;
    return field;
}

// A field no control shows, that a save writes back as it was read.
TField reserved(int position, std::int32_t added) {
    // Only `shown` is cleared here; a field that a save leaves out altogether comes from
    // add_unwritten, which clears `written` too.
    TField field = number(position, {"Резерв", "Reserved"}, added);
    field.shown = false;
    return field;
}

// The fields a record line may fill beyond those a save writes.
void add_unwritten(std::vector<TField>& fields, int from, int to) {
    // Both ends are included: 25 to 25 adds one field, and a `from` above `to` adds none.
    for (int position = from; position <= to; ++position) {
        TField field = not_set_by_add(number(position, {"Не используется", "Unused"}));
        field.shown = false;
        field.written = false;
        fields.push_back(field);
    }
}

// A label with a row number: "Способность 2", "Ability 2".
TLabel numbered(const char* ru, const char* en, int n, const char* ru_after = "", const char* en_after = "") {
    // The space before the number is put in here, but the text after it is joined as given, so
    // callers bring their own: n = 2 with ": значение" and " power" makes "Способность 2:
    // значение" and "Ability 2 power".
    return {std::string(ru) + " " + std::to_string(n) + ru_after, std::string(en) + " " + std::to_string(n) + en_after};
}

// --------------------------------------------------------- the tables

constexpr std::int32_t kLootIdAbility = 4;  // "ID лута": the power is a loot number
// Values of a quest step's kind field. The kind lists store positions from 0, so kind 1 is the
// second entry; reordering the texts of those lists would break these numbers.
constexpr std::int32_t kKillMonster = 1, kFindItem = 2;
// Counted in the action list, not the condition list: 1 is a quest to open here but a monster to
// kill above.
constexpr std::int32_t kOpenQuest = 1, kGiveItem = 2, kMoveToLocation = 5;

// Names the full edition's lists; in_edition() gives the ones to use for the basic edition.
std::vector<TField> item_fields() {
    std::vector<TField> fields{
        reserved(1, 1),
        number(2, {"Иконка", "Icon"}, 1),
        choice(3, {"Тип", "Type"}, ListId::ItemTypes, 0, 1),
        number(4, {"Уровень", "Level"}, 1),
        number(5, {"Уровень +", "Level plus"}, 1),
        choice(6, {"Качество", "Quality"}, ListId::Qualities, 0, 1),
        number(7, {"Качество +", "Quality plus"}, 1),
    };
    // Three fields an ability, right after the seven above: ability 1 takes 8, 9 and 10, ability 5
    // takes 20, 21 and 22, which leaves 23 as the next free position.
    for (int n = 1; n <= 5; ++n) {
        const int type_field = 5 + 3 * n;
        fields.push_back(choice(type_field, numbered("Способность", "Ability", n), ListId::ItemAbilities, -1));
        // The power is a loot number only while the type field of the same ability holds 4. With
        // another type no reference holds and the power is a plain number.
        fields.push_back(refers(number(6 + 3 * n, numbered("Способность", "Ability", n, ": значение", " power")),
                                when(type_field, kLootIdAbility, to(Target::Loot))));
        fields.push_back(number(7 + 3 * n, numbered("Способность", "Ability", n, ": +", " plus")));
    }
    fields.push_back(not_set_by_add(number(23, {"Случ. способность", "Random ability power"})));
    fields.push_back(not_set_by_add(number(24, {"Случ. способность +", "Random ability plus"})));
    add_unwritten(fields, 25, 25);
    return fields;
}

std::vector<TField> loot_fields() {
    // The name selector shows the 50 lines of the loot names file.
    TField name = with_range(number(kLootNameField, {"Название", "Name"}, 1), 1, kLootNames);
    // Names count from 1, so 0 is free to mean that none is chosen.
    name.no_choice = 0;
    std::vector<TField> fields{refers(name, to(Target::LootName))};
    for (int pair = 1; pair <= kLootPairs; ++pair) {
        // The range starts at 0 because the selector's first entry stands for no item. That is
        // also why the reference below takes 0 as its `none`, and why an empty selector has to be
        // saved as -1 and not as 0.
        TField item = with_range(number(loot_item_field(pair), numbered("Предмет", "Item", pair)), 0,
                                 TItemChoices::kItems);
        item.no_choice = -1;
        fields.push_back(refers(item, to(Target::Item, 0)));
        fields.push_back(number(loot_chance_field(pair), numbered("Шанс", "Chance", pair)));
    }
    // The name and two fields a pair fill positions 1 to 2 * kLootPairs + 1, so the unwritten ones
    // begin one further on.
    add_unwritten(fields, 2 * kLootPairs + 2, TLootTable::kWidth);
    return fields;
}

// Loot number 0 in field 7 means no loot table. It is marked noteworthy, unlike the 0 of a loot's
// item field.
std::vector<TField> monster_fields() {
    std::vector<TField> fields{
        reserved(1, 1),
        number(2, {"Вид", "Model"}, 1),
        choice(3, {"Тип", "Rank"}, ListId::MonsterRanks, 0, 1),
        number(4, {"Уровень", "Level"}, 1),
        number(5, {"Опыт", "Experience"}, 1),
        number(6, {"Золото", "Gold"}, 1),
        refers(number(7, {"ID лута", "Loot table"}, 1),
               to(Target::Loot, 0, true)),
        number(8, {"Здоровье", "Health"}),
        number(9, {"Защита", "Defence"}),
        number(10, {"Уклон", "Dodge"}),
        number(11, {"Атака", "Attack"}),
        number(12, {"Задержка", "Attack delay"}),
        number(13, {"Крит", "Critical strike"}),
        number(14, {"Дальность", "Attack range"}),
        number(15, {"Бег", "Running speed"}),
    };
    // Two fields an ability: ability 1 takes 16 and 17, ability 4 takes 22 and 23, ability 5 takes
    // 24 and 25. The limit of 22 further down therefore falls between ability 4's kind and its
    // power.
    for (int n = 1; n <= 5; ++n) {
        fields.push_back(choice(14 + 2 * n, numbered("Способность", "Ability", n), ListId::MonsterAbilities, -1));
        fields.push_back(number(15 + 2 * n, numbered("Способность", "Ability", n, ": значение", " power")));
    }
    // "+" sets fields 1 to 22 only: ability 4's power and ability 5 keep
    // what their row held.
    for (TField& field : fields)
        if (field.position > 22) field = not_set_by_add(field);
    return fields;
}

std::vector<TField> quest_fields() {
    std::vector<TField> fields;
    // Adds the three fields of one condition or action. Their positions come from
    // condition_fields() or action_fields(), so the layout of the record is not repeated here.
    const auto step = [&](TQuestStepFields at, TLabel kind, TLabel id, TLabel amount, ListId list,
                          std::vector<TReference> references) {
        fields.push_back(choice(at.kind, kind, list, -1));
        TField id_field = number(at.id, id);
        // The id can mean several things, so it gets all its references at once, each tied to a
        // different value of the same kind field. At most one of them holds for a given record.
        id_field.references = std::move(references);
        fields.push_back(id_field);
        fields.push_back(number(at.amount, amount));
    };
    // Kind 1 makes the id a monster and kind 2 an item; with any other kind the id refers to
    // nothing.
    for (int n = 1; n <= 5; ++n) {
        const TQuestStepFields at = condition_fields(n);
        step(at, numbered("Требование", "Condition", n), numbered("Требование", "Condition", n, ": ID", " id"),
             numbered("Требование", "Condition", n, ": кол-во", " amount"), ListId::ConditionKinds,
             {when(at.kind, kKillMonster, to(Target::Monster)), when(at.kind, kFindItem, to(Target::Item))});
    }
    // Kind 1 makes the id a quest, kind 2 an item and kind 5 a map. A record with kind 3, say,
    // gets an empty list from references_for.
    for (int n = 1; n <= 5; ++n) {
        const TQuestStepFields at = action_fields(n);
        step(at, numbered("Действие", "Action", n), numbered("Действие", "Action", n, ": ID", " id"),
             numbered("Действие", "Action", n, ": значение", " value"), ListId::ActionKinds,
             {when(at.kind, kOpenQuest, to(Target::Quest)), when(at.kind, kGiveItem, to(Target::Item)),
              when(at.kind, kMoveToLocation, unchecked(to(Target::Map)))});
    }
    // "+" only raises the count: a new quest keeps what its row held.
    for (TField& field : fields) field = not_set_by_add(field);
    // Starts right after the last field a save writes, so the steps above must fill exactly the
    // positions 1 to kFieldsWritten.
    add_unwritten(fields, TQuestTable::kFieldsWritten + 1, TQuestTable::kWidth);
    return fields;
}

// Spawn positions are half pixels of the 450 x 450 pixel map view.
constexpr std::int32_t kMapUnits = 900;

// A spawn made by a click on the map takes the click's position (twice its
// pixel), kind 0, no monsters and no guard; the insert command, which has
// no click, places it at 0, 0.
std::vector<TField> spawn_fields() {
    // A click on the last pixel, 449, gives 898, so the highest allowed position, 899, is reached
    // only by half a pixel. The `added` values are left at 0, which gives the new spawn described
    // above.
    return {
        with_range(number(1, {"X", "X"}), 0, kMapUnits - 1),
        with_range(number(2, {"Y", "Y"}), 0, kMapUnits - 1),
        choice(3, {"Монстр", "Monster"}, ListId::SpawnMonsters, -1),
        number(4, {"Количество", "Count"}),
        with_range(number(5, {"Стражник?", "Guard?"}), 0, 1),
    };
}

std::vector<TField> ground_fields() {
    // The range is wider than the list: 5 lies within 0 to 9 but is not one of the ground codes,
    // so entry_of finds no entry for it. The list is set directly, without choice(), and
    // `no_choice` keeps its default.
    TField cell = with_range(number(1, {"Почва", "Ground"}), 0, 9);
    cell.list = ListId::Grounds;
    return {cell};
}

std::vector<TField> decoration_fields() {
    TField cell = with_range(number(1, {"Декорация", "Decoration"}), 0, 99);
    cell.list = ListId::Decorations;
    // Decoration 0 refers to no tile; any other value is taken as a tile number.
    cell.references.push_back(to(Target::Tile, 0));
    return {cell};
}

// The part that all shapes share. A file with a fixed name passes `file` and no prefix; a map file
// passes an empty `file` and a prefix, to which file_name_for adds the map number.
TFileKind file_kind_of(FileKind kind, Shape shape, TLabel label, TLabel program, std::string file,
                       std::string map_prefix = {}) {
    TFileKind made;
    made.kind = kind;
    made.shape = shape;
    made.label = std::move(label);
    made.program = std::move(program);
    made.file_name = std::move(file);
    made.map_prefix = std::move(map_prefix);
    return made;
}

// `width` covers the whole record line and `written` the part that a save fills, so `fields` must
// agree with both: positions above `written` are those made by add_unwritten.
TFileKind table(FileKind kind, TLabel label, TLabel program, const char* file, int capacity, int width,
                int written, TRecordNames names, std::vector<TField> fields) {
    TFileKind table = file_kind_of(kind, Shape::RecordTable, label, program, file);
    table.capacity = capacity;
    table.width = width;
    table.fields_written = written;
    table.names = names;
    table.fields = std::move(fields);
    return table;
}

// `names_of` is the table whose records the lines belong to. `read` and `written` are separate
// because they can differ: the loot names are read but written as 0 lines, and their edited copy
// is the reverse.
TFileKind name_list(FileKind kind, TLabel label, TLabel program, const char* file, FileKind names_of, int read,
                    int written, TLabel line_label) {
    TFileKind list = file_kind_of(kind, Shape::NameList, label, program, file);
    list.names_of = names_of;
    list.lines_read = read;
    list.lines_written = written;
    list.line_label = line_label;
    return list;
}

// One field describes every cell of the map. `code_width` has to fit the field's highest value: 1
// for the ground's 9, 2 for the decorations' 99.
TFileKind grid(FileKind kind, TLabel label, const char* prefix, int code_width, std::vector<TField> fields) {
    TFileKind grid = file_kind_of(kind, Shape::MapGrid, label, {"редактор декораций", "decoration editor"}, "", prefix);
    grid.code_width = code_width;
    grid.fields = std::move(fields);
    return grid;
}

// Each FileKind needs a row here, or file_kind() throws. The order of the rows is free for the
// lookups: they search by kind or name, and none of the three map prefixes begins with another.
std::vector<TFileKind> make_file_kinds() {
    using enum FileKind;
    const TLabel items_program{"редактор предметов", "item editor"};
    const TLabel loots_program{"редактор лута", "loot editor"};
    const TLabel monsters_program{"редактор монстров", "monster editor"};
    const TLabel quests_program{"редактор квестов", "quest editor"};
    std::vector<TFileKind> kinds{
        table(Items, {"Предметы", "Items"}, items_program, kItemsFile, TItemTable::kCapacity, TItemTable::kWidth,
              TItemTable::kFieldsWritten, {ItemNames}, item_fields()),
        // The loot editor reads lines 1 to 100 too, as the names of its item
        // selectors' entries 1 to 100.
        name_list(ItemNames, {"Названия предметов", "Item names"}, items_program, kItemNamesFile, Items,
                  kAsManyAsTheCount, kAsManyAsTheCount, {"Название", "Name"}),
        table(Loots, {"Лут", "Loots"}, loots_program, kLootFile, TLootTable::kCapacity, TLootTable::kWidth,
              TLootTable::kFieldsWritten, {LootNames, kLootNameField}, loot_fields()),
        name_list(LootNames, {"Названия лута", "Loot names"}, loots_program, kLootNamesFile, Loots, kLootNames, 0,
                  {"Название", "Name"}),
        // The names window's rows 1 to 25 as applied: loot names as edited,
        // which no program reads back.
        name_list(LootNamesCopy, {"Правленые названия лута", "Edited loot names"}, loots_program,
                  kLootNamesCopyFile, Loots, 0, TNameRows::kRowsApplied, {"Имя", "Name"}),
        table(Monsters, {"Монстры", "Monsters"}, monsters_program, kMonstersFile, TMonsterTable::kCapacity,
              TMonsterTable::kWidth, TMonsterTable::kFieldsWritten, {MonsterNames}, monster_fields()),
        name_list(MonsterNames, {"Названия монстров", "Monster names"}, monsters_program, kMonsterNamesFile,
                  Monsters, kAsManyAsTheCount, kAsManyAsTheCount, {"Название", "Name"}),
        table(Quests, {"Квесты", "Quests"}, quests_program, kQuestsFile, TQuestTable::kCapacity, TQuestTable::kWidth,
              TQuestTable::kFieldsWritten, {QuestNames, 0, TQuestTable::kStoredTexts}, quest_fields()),
        name_list(QuestNames, {"Названия квестов", "Quest names"}, quests_program, kQuestNamesFile, Quests,
                  TQuestTable::kStoredTexts, TQuestTable::kStoredTexts, {"Название", "Name"}),
        name_list(QuestHints, {"Подсказки квестов", "Quest hints"}, quests_program, kQuestHintsFile, Quests,
                  TQuestTable::kStoredTexts, TQuestTable::kStoredTexts, {"Подсказка", "Hint"}),
        grid(Ground, {"Почва карты", "Map ground"}, "map0", 1, ground_fields()),
        grid(Decorations, {"Декорации карты", "Map decorations"}, "dec_map0", 2, decoration_fields()),
    };
    // Filled by hand because table() would give it the shape of a record table and no map prefix.
    TFileKind spawns = file_kind_of(Spawns, Shape::SpawnList, {"Места появления", "Spawns"},
                                    {"редактор мест появления", "spawn editor"}, "", "mobs_map_file0");
    spawns.capacity = TSpawnList::kCapacity;
    // This count and the next must follow spawn_fields(), which makes five fields, all of them
    // written.
    spawns.width = 5;
    spawns.fields_written = 5;
    // Spawns have no file of names; field 3, the monster, is given in its place.
    spawns.names = TRecordNames{std::nullopt, 3};
    spawns.fields = spawn_fields();
    kinds.push_back(std::move(spawns));
    // A picture has no records, so no fields are set: field() returns null for it and
    // fields_referring_to passes it by.
    kinds.push_back(file_kind_of(TileSheet, Shape::Bitmap, {"Лист плиток", "Tile sheet"},
                                 {"редактор декораций", "decoration editor"}, kTileSheetFile));
    return kinds;
}

}  // namespace

const std::vector<TFileKind>& file_kinds() {
    // Built on the first call and constant from then on. The lookups hand out pointers to its
    // rows' fields and references, which stay good only because the vector never changes.
    static const std::vector<TFileKind> kinds = make_file_kinds();
    return kinds;
}

}  // namespace content::fields
