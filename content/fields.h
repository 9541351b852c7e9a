#pragma once
// The catalogue of every file of the suite and of every field in it: one
// declarative table that the content checker, the text form of the files,
// their merge, and the commands that find, insert and delete records read,
// and whose fixed lists the windows' combo boxes and list boxes show.
//
// A file kind (TFileKind) gives the file's name, or how a map number makes
// it; its shape (a record table with a count line, a name list whose line N
// names a record, a 30 x 30 grid, a spawn list, the binary tile sheet); its
// limits; its label in both languages; and its integer fields (TField).
// A field gives its position (from 1), its label as the window shows it and
// in English, its range, its fixed list (TList) and how a value stands for
// an entry, what it refers to (TReference) and which value there means
// "none", whether a save writes it back, and the value "+" gives it.
//
// Iterating:
//     for (const TFileKind& kind : file_kinds())
//         for (const TField& field : kind.fields) ...
// A grid has one field that describes each of its 900 cells (a place in a
// grid is line y, field x); a name list and the tile sheet have none, as
// they hold no integers.
//
// What a value names depends on its record where a kind decides it (a
// quest condition's id names a monster while the condition's kind is 1,
// an item while it is 2; an item ability's power names a loot while the
// ability is 4, "ID лута"):
//     for (const TReference* reference : field.references_for(record_values))
//         ... reference->target, reference->none
// A record's name: kind.names (line N of a names file, or the line or list
// entry that a field's value gives). A list's entries as the window shows
// them, and the value of each: list(ListId), TList::value_of_entry.
//
// Adding a field or changing a range is one line in fields.cpp.

#include "content/field_lists.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content::fields {

// ----------------------------------------------------------- references

// What a field's value may name.
enum class Target {
    Item,      // record N of items_file.prf
    Loot,      // record N of loot_file.prf
    LootName,  // line N of loot_name_file.prf, 1 to 50
    Monster,   // record N of mobs_file.prf
    Quest,     // record N of quest_attr.prf
    Map,       // the map whose files a map number makes
    Tile,      // tile N of decor_block.bmp, the 15 x 15 block at columns 15(N - 1) to 15N - 1
};

struct TTargetInfo {
    Target target;
    TLabel what;  // "предмет" / "item", as a message names one
};
const TTargetInfo& target_info(Target target);

// A field of the same record whose value decides whether a reference holds:
// a quest condition's id names a monster only while its kind is 1.
struct TWhen {
    int field = 0;  // 0: the reference always holds
    std::int32_t value = 0;
};

struct TReference {
    Target target;
    // The value that names nothing, which the delete command sets where a
    // deleted record was named. A conditional reference has none of its
    // own: it is cleared by setting its kind field to 0, the list's
    // "---нет----", and itself to 0.
    std::optional<std::int32_t> none;
    // Whether a field left at "none" deserves a warning (a monster without
    // loot) or is ordinary (a loot pair without an item).
    bool none_is_noteworthy = false;
    TWhen when;
    // Whether the checker checks the number against the target. A quest's
    // "перенести в локацию №" names a location that the game ties to a map
    // in a way no program states (a map number is a text, "1" and "01" being
    // two maps): it is listed where a record is used, and not checked.
    bool checked = true;

    bool holds_for(std::span<const std::int32_t> record) const;
};

// ---------------------------------------------------------------- fields

inline constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

struct TRange {
    std::int32_t low = kLowest;
    std::int32_t high = kHighest;
    bool contains(std::int32_t value) const noexcept { return value >= low && value <= high; }
    bool is_whole() const noexcept { return low == kLowest && high == kHighest; }
};

struct TField {
    int position = 0;  // from 1
    TLabel label;      // as the window labels the control that shows it, with the row number of a repeated row
    TRange range;      // the values the field takes; for a list field, those its file format can hold
    std::optional<ListId> list;
    std::vector<TReference> references;
    // What a save writes when the window's selector has no entry chosen: a
    // "none" that the program itself writes, so a warning, never an error.
    std::optional<std::int32_t> no_choice;
    bool shown = true;    // false: no control shows it; read and written back as it is
    bool written = true;  // false: read, but never written back (a save drops it)
    // The value "+" gives the field in a new record. Where "+" does not set
    // it, the new record keeps what its row held earlier in the run: in a
    // fresh row (and so for the insert command) that is new_value, 0.
    std::int32_t new_value = 0;
    bool set_by_add = true;

    // The references that hold for this field in a record.
    std::vector<const TReference*> references_for(std::span<const std::int32_t> record) const;
};

// ------------------------------------------------------------ file kinds

enum class FileKind {
    Items,
    ItemNames,
    Loots,
    LootNames,
    LootNamesCopy,  // loot_name_file.cer, which the names window writes and no program reads
    Monsters,
    MonsterNames,
    Quests,
    QuestNames,
    QuestHints,
    Ground,
    Decorations,
    Spawns,
    TileSheet,
};

enum class Shape {
    RecordTable,  // a count line, then one line of comma-ended integers a record
    NameList,     // one text a line, no count line
    MapGrid,      // 30 lines of 30 codes of code_width digits
    SpawnList,    // a count line (at most 50), then x,y,kind,count,guard, a line
    Bitmap,       // the tile sheet, binary
};

// How many lines of a name list a program reads or writes.
inline constexpr int kAsManyAsTheCount = -1;  // the count of the table it names

// Where the name of a record of a table comes from.
struct TRecordNames {
    // The names file; nothing when the name is the entry of a field's list.
    std::optional<FileKind> file;
    // 0: line N of the file names record N. Otherwise the line, or the list
    // entry, that this field's value gives (a loot's name is line "field 1").
    int by_field = 0;
    // Only records 1 to this keep a name in the file (quests: 5); 0: all.
    int stored = 0;
};

struct TFileKind {
    FileKind kind;
    Shape shape;
    TLabel label;    // "Предметы" / "Items"
    TLabel program;  // the program that owns it, as a message names it: "редактор предметов"
    // A fixed file name; empty for a map's file, which is map_prefix + the
    // map number text + ".prf".
    std::string file_name;
    std::string map_prefix;

    // Record tables and spawn lists.
    int capacity = 0;        // the most records (spawns) a program holds
    int width = 0;           // the values of a record a read stores
    int fields_written = 0;  // the values of a record a save writes
    std::optional<TRecordNames> names;

    // Name lists.
    std::optional<FileKind> names_of;  // the table whose records its lines name
    int lines_read = 0;                // kAsManyAsTheCount, or a fixed number; 0: no program reads it
    int lines_written = 0;             // the same for a save; 0: no program writes it
    TLabel line_label;                 // what one line holds: "Название" / "Name"

    // Map grids.
    int code_width = 0;  // characters a cell

    std::vector<TField> fields;

    bool is_map_file() const noexcept { return !map_prefix.empty(); }
    // The file's name: the fixed one, or the map's for that number.
    std::string file_name_for(const std::string& map_number = {}) const;
    const TField* field(int position) const;
};

// Every file kind, in the order the checker reports them.
const std::vector<TFileKind>& file_kinds();
const TFileKind& file_kind(FileKind kind);

// The kind of a file of the folder by its name, and for a map's file the
// map number its name holds; nothing for a file that is not the suite's.
struct TNamedFile {
    FileKind kind;
    std::string map_number;
};
std::optional<TNamedFile> kind_of_file(std::string_view file_name);

// The table kind whose records a target names (Items for Target::Item);
// nothing for a map, a tile or a loot name.
std::optional<FileKind> table_of(Target target);

// A field of a file kind that may name a target, with the reference.
struct TReferringField {
    FileKind kind;
    const TField* field;
    const TReference* reference;
};
// Every field of every file kind that may name the target, in the order of
// the catalogue: where a record is used, and what the insert and delete
// commands renumber or clear.
std::vector<TReferringField> fields_referring_to(Target target);

}  // namespace content::fields
