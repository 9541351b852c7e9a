// The content checker over a folder of the suite's files. The input is a
// run of files, each a byte choosing one of the suite's file names, two
// bytes of length and that many bytes of content, written into the scratch
// folder. The checker must never crash on any of it, and where it reports a
// file clean, the program's own reader must read that file without a
// failure.

#include "content_check/check_content.h"
#include "content_check/report_output.h"
#include "content/item_table.h"
#include "content/map_grid.h"
#include "content/monster_table.h"
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "content/spawn_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char* const kFiles[] = {
    "items_file.prf", "items_name_file.prf", "loot_file.prf",  "loot_name_file.prf", "mobs_file.prf",
    "mobs_name_file.prf", "quest_attr.prf", "quest_name.prf", "quest_tip.prf",  "decor_block.bmp",
    "map01.prf",      "dec_map01.prf",       "mobs_map_file01.prf", "map02.prf", "mobs_map_file02.prf"};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

void write_files(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 3 <= size) {
        const char* file = kFiles[data[at] % kFileCount];
        const std::size_t length = std::min(std::size_t{data[at + 1]} | (std::size_t{data[at + 2]} << 8), size - at - 3);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + at + 3),
                                                    static_cast<std::streamsize>(length));
        at += 3 + length;
    }
}

bool clean(const content_check::TReport& report, const std::string& file) {
    if (!std::filesystem::exists(file)) return false;
    return std::none_of(report.diagnostics().begin(), report.diagnostics().end(), [&](const auto& d) {
        return d.file == file && d.severity == content_check::Severity::Error;
    });
}

class TNoControls final : public content::TSpawnControls {
public:
    content::TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const content::TSpawnFields&) override {}
};

// The reader must take what the checker calls clean.
template <typename Read>
void must_read(const Read& read) {
    try {
        read();
    } catch (const runtime::Exception&) {
        fuzz::check(false, "a reader failed on a file the checker called clean");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enter_empty_scratch_folder();
    write_files(data, size);
    const content_check::TReport report = content_check::check_content();
    std::ostringstream out;
    content_check::write_report(out, report, content_check::OutputFormat::Text, content_check::Language::Russian);
    content_check::write_report(out, report, content_check::OutputFormat::Json, content_check::Language::English);

    if (clean(report, "items_file.prf") && clean(report, "items_name_file.prf"))
        must_read([] { content::TItemTable().load_items(); });
    if (clean(report, "mobs_file.prf") && clean(report, "mobs_name_file.prf"))
        must_read([] { content::TMonsterTable().load_monsters(); });
    content::TMapGrid grid;
    if (clean(report, "map01.prf")) must_read([&] { content::read_ground_map("1", grid); });
    if (clean(report, "dec_map01.prf")) must_read([&] { content::read_decor_map("1", grid); });
    if (clean(report, "map02.prf") && clean(report, "mobs_map_file02.prf"))
        must_read([&] {
            TNoControls controls;
            content::TSpawnList().load_spawns("2", grid, controls);
        });
    return 0;
}
