// The merge driver's merge of three versions of a file of the suite. The
// input is the file's name (which says its kind), then the common version,
// ours and theirs, joined by fuzz::kFileSeparator. Checked: the merge
// never crashes; a clean merge's result is in the programs' own form and
// the program's own reader reads it; a merge with conflicts holds git's
// marks, so that every program refuses it; and where both sides agree,
// the merge is ours, byte for byte.

#include "content_check/git/file_versions.h"
#include "content_check/git/merge_versions.h"
#include "content/fields.h"
#include "content/map_grid.h"
#include "content/spawn_list.h"
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "runtime/merge_conflict.h"
#include "table_files/name_list.h"
#include "table_files/record_table.h"
#include "table_files/table_file.h"

#include <algorithm>
#include <string>

namespace {

using content::fields::FileKind;
using content::fields::Shape;
using content::fields::TFileKind;

class TNoControls final : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

// The merged file, read by the program that reads its kind, as map 1's
// where it is a map's.
void read_as_the_program_does(const TFileKind& kind, const std::string& text) {
    const std::string name = kind.file_name_for("1");
    fuzz::write_file(name, text);
    switch (kind.shape) {
        case Shape::RecordTable: {
            table_files::TRecordTable table(kind.capacity, kind.width);
            table_files::read_table(name, table);
            break;
        }
        case Shape::NameList: {
            const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
            table_files::TNameList names(lines);
            table_files::read_names(name, names, lines);
            break;
        }
        case Shape::MapGrid: {
            content::TMapGrid grid;
            if (kind.kind == FileKind::Ground)
                content::read_ground_map("1", grid);
            else
                content::read_decor_map("1", grid);
            break;
        }
        case Shape::SpawnList: {
            content::TMapGrid ground;
            fuzz::write_file(content::ground_map_file_name("1"), content::ground_map_text(ground));
            TNoControls controls;
            content::TSpawnList().load_spawns("1", ground, controls);
            break;
        }
        case Shape::Bitmap: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_files(fuzz::as_text(data, size), 4);
    if (parts.size() < 4) return 0;
    const auto named = content::fields::kind_of_file(parts[0]);
    if (!named) return 0;
    const TFileKind& kind = content::fields::file_kind(named->kind);
    const content_check::git::TMergeOutcome outcome =
        content_check::git::merge_versions(kind, parts[1], parts[2], parts[3], content_check::git::TNamesAtHand());
    if (!outcome.merged) return 0;
    const std::string& text = outcome.merged->text;
    if (parts[2] == parts[3]) fuzz::check(text == parts[2], "the sides agree, and the merge is not ours");
    if (!outcome.merged->conflicts.empty()) {
        fuzz::check(runtime::first_merge_conflict_line(text).has_value(), "a conflict without git's marks");
        return 0;
    }
    fuzz::check(!runtime::first_merge_conflict_line(text), "a clean merge holds conflict marks");
    fuzz::check(std::holds_alternative<content_check::git::TVersion>(content_check::git::read_version(kind, text)),
                "a clean merge is not in the programs' form");
    fuzz::enter_empty_scratch_folder();
    try {
        read_as_the_program_does(kind, text);
    } catch (const runtime::Exception& failure) {
        fuzz::check(false, std::string("the program's reader refused a clean merge: ") + failure.what());
    }
    return 0;
}
