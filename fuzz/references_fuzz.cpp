// The reference commands over a folder of the suite's files. The input
// begins with four bytes: the kind (item, loot, loot-name, monster, quest,
// map, tile), a number, a count, and flags (clear references, the ground
// layer, one map); then files packed as content_check_fuzz.cpp packs them.
// refs, insert, delete and replace-tile are planned on it; none may crash,
// and every file a plan would write must read back whole, with nothing in
// it that a rewrite would lose.

#include "content_check/references/content_files.h"
#include "content_check/references/folder_edits.h"
#include "content_check/references/listed_references.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

using content::fields::FileKind;
using content::fields::Target;
using namespace content_check::references;

const char* const kFiles[] = {
    "items_file.prf", "items_name_file.prf", "loot_file.prf",  "loot_name_file.prf", "mobs_file.prf",
    "mobs_name_file.prf", "quest_attr.prf", "quest_name.prf", "quest_tip.prf",  "decor_block.bmp",
    "map01.prf",      "dec_map01.prf",       "dec_map02.prf",  "map02.prf"};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

void write_files(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 3 <= size) {
        const char* file = kFiles[data[at] % kFileCount];
        const std::size_t length = std::min(std::size_t{data[at + 1]} | (std::size_t{data[at + 2]} << 8), size - at - 3);
        fuzz::write_file(file, std::string(reinterpret_cast<const char*>(data + at + 3), length));
        at += 3 + length;
    }
}

// Writes what the edit changes, as its save would, and reads it back.
void written_files_read_whole(const TFolderEdit& edit) {
    if (edit.verdict != Verdict::Done) return;
    std::set<FileKind> kinds;
    std::set<std::string> written;
    for (const TFileChange& change : edit.files) {
        if (!change.changed) continue;
        fuzz::write_file(change.file, change.content);
        written.insert(change.file);
        if (const auto named = content::fields::kind_of_file(change.file)) kinds.insert(named->kind);
    }
    const TContentFiles files(kinds);
    for (const TContentFile& file : files.all()) {
        if (!written.count(file.name)) continue;
        fuzz::check(file.readable, "a file an edit wrote cannot be read whole");
        fuzz::check(file.findings.empty(), "a file an edit wrote holds what a rewrite would lose");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    fuzz::enter_empty_scratch_folder();
    write_files(data + 4, size - 4);
    const auto target = static_cast<Target>(data[0] % 7);
    const int number = data[1] % 110;
    const int count = 1 + data[2] % 25;
    const bool clear = data[3] & 1;
    const FileKind layer = data[3] & 2 ? FileKind::Ground : FileKind::Decorations;
    const std::optional<std::string> map = data[3] & 4 ? std::optional<std::string>("1") : std::nullopt;

    list_references(target, number, layer);
    written_files_read_whole(plan_insert(target, number, count));
    written_files_read_whole(plan_delete(target, number, clear));
    written_files_read_whole(plan_replace_code(layer, number % 100, data[2] % 30, map));
    return 0;
}
