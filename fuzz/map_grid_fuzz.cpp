// Map 1's two layers as the decoration editor loads and saves them. Checked:
// layers that read and whose codes fit write files that read back into the
// same grids, each file the writer's form of the grid read back; a layer
// with a code its file cannot hold is refused and its file keeps its bytes.
#include "fuzz_support.h"
#include "content/map_grid.h"
#include "runtime/exceptions.h"

#include <functional>

namespace {

struct TLayer {
    std::function<void(const std::string&, content::TMapGrid&)> read;
    std::function<void(const std::string&, const content::TMapGrid&)> write;
    std::function<std::string(const content::TMapGrid&)> text;
    std::string file_name;
};

void load_save_and_reload(const TLayer& layer, std::string_view input) {
    content::TMapGrid first;
    try {
        layer.read("1", first);
    } catch (const runtime::Exception&) {
        return;
    }
    try {
        layer.write("1", first);
    } catch (const runtime::ERefused&) {
        fuzz::check(fuzz::read_file(layer.file_name) == input, "a refused map save changed its file");
        return;
    }
    content::TMapGrid second;
    layer.read("1", second);
    fuzz::check(first == second, "a map layer reads back otherwise from its written form");
    fuzz::check(fuzz::read_file(layer.file_name) == layer.text(second), "a written map layer is no fixed point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TLayer ground{content::read_ground_map, content::write_ground_map, content::ground_map_text,
                        content::ground_map_file_name("1")};
    const TLayer decorations{content::read_decor_map, content::write_decor_map, content::decor_map_text,
                             content::decor_map_file_name("1")};
    fuzz::enter_empty_scratch_folder();
    const auto files = fuzz::split_files(fuzz::as_text(data, size), 2);
    fuzz::write_files(fuzz::as_text(data, size), {ground.file_name, decorations.file_name});
    load_save_and_reload(ground, files[0]);
    if (files.size() > 1) load_save_and_reload(decorations, files[1]);
    return 0;
}
