#pragma once
// The commands that change a content folder, planned in memory before any
// file is touched: inserting records, deleting one, and replacing a code on
// the maps. A plan reads the files as the programs read them, refuses what
// would break a reference or lose data, and gives the whole new content of
// every file it changes, in the programs' own form; commit() then writes
// them all as one save, or none.

#include "content_files.h"
#include "listed_references.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content_check::references {

enum class Verdict {
    Done,       // the files below are what the folder becomes
    Refused,    // it would break a reference, pass a limit or lose a text: the message says which
    CannotRun,  // the folder cannot be read or rewritten as asked: the message says why
};

struct TFileChange {
    std::string file;        // 8-bit, in the working folder
    std::string map_number;  // a map's file
    content::fields::Shape shape = content::fields::Shape::RecordTable;
    bool changed = false;    // a map layer that holds no cell to replace is listed unchanged
    std::string content;     // the new bytes, when it changed
    TEditCounts counts;
};

struct TFolderEdit {
    Verdict verdict = Verdict::Done;
    TText message;  // why it was refused or cannot run
    // The references that stopped a delete, or those it cleared (each with
    // the fields it set), as they stood before.
    std::vector<TListedReference> references;
    // What stopped it in the files: what they hold that a rewrite would lose,
    // why they cannot be read, the texts an insert would push out.
    std::vector<TDiagnostic> findings;
    std::vector<TFileChange> files;  // in the catalogue's order

    int files_changed() const;
};

// Inserts `count` empty records before record `at` of the target (at most
// one past the last), and moves every reference to record `at` and above
// by `count`.
TFolderEdit plan_insert(content::fields::Target target, int at, int count);

// Deletes record `number` and moves every reference above it down by one.
// While anything else names it, it is refused with those references, or,
// with clear_references, they are set to what names nothing and listed.
TFolderEdit plan_delete(content::fields::Target target, int number, bool clear_references);

// Replaces the code `from` by `to` in every cell of the layer, of one map or
// of every map. `to` must be a code its list offers and, for decorations,
// a tile of the tile sheet (or 0, none).
TFolderEdit plan_replace_code(content::fields::FileKind layer, std::int32_t from, std::int32_t to,
                              const std::optional<std::string>& map_number);

// Writes every file the edit changes as one save (runtime::TSaveTransaction);
// a failure raises runtime::EInOutError.
void commit(const TFolderEdit& edit);

}  // namespace content_check::references
