// The loot names window: rows 1 to 22 read from "loot_name_file.prf", then
// "OK" with an existing or a missing "loot_name_file.cer". Checked: after
// "OK" the copy holds rows 1 to 25 one per line, read back as they were, and
// the loot names 1 to 25 are those rows; an "OK" that fails leaves the copy
// as it was (or absent).
#include "fuzz_support.h"
#include "content/loot_name_rows.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "table_files/table_file.h"

using content::TLootTable;
using content::TNameRows;
using content::kLootNamesCopyFile;
using content::kLootNamesFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::as_text(data, size);
    fuzz::enter_empty_scratch_folder();
    const auto files = fuzz::split_files(input, 2);
    fuzz::write_files(input, {kLootNamesFile, kLootNamesCopyFile});
    const bool copy_there = files.size() > 1;

    TNameRows rows;
    rows.read_name_rows();
    TLootTable loots;
    try {
        rows.apply_name_rows(loots);
    } catch (const runtime::Exception&) {
        if (copy_there) fuzz::check(fuzz::read_file(kLootNamesCopyFile) == files[1], "a failed OK changed the copy");
        else fuzz::check(!runtime::file_exists(kLootNamesCopyFile), "a failed OK made the copy");
        return 0;
    }
    fuzz::check(copy_there, "OK wrote a copy that was not there");
    table_files::TNameList copied(TNameRows::kRowsApplied);
    table_files::read_names(kLootNamesCopyFile, copied, TNameRows::kRowsApplied);
    for (int row = 1; row <= TNameRows::kRowsApplied; ++row) {
        fuzz::check(copied.name(row) == rows.name(row), "the copy reads back other names than the rows");
        fuzz::check(loots.loot_names().name(row) == rows.name(row), "a loot name is not its row");
    }
    fuzz::check(fuzz::read_file(kLootNamesCopyFile) ==
                    table_files::names_file_text(copied, TNameRows::kRowsApplied),
                "the copy is no fixed point");
    return 0;
}
