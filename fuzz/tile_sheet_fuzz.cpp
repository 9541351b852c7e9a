// The tile sheet "decor_block.bmp" through Qt's image reader, then a whole
// map painted with every decoration code over every ground code.
#include "fuzz_support.h"
#include "map_files/map_painting.h"
#include "runtime/exceptions.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enter_empty_scratch_folder();
    fuzz::write_file("decor_block.bmp", fuzz::as_text(data, size));
    ui::TBitmap sheet;
    try {
        sheet = map_files::load_tile_sheet();
    } catch (const runtime::Exception&) {
        return 0;
    }
    content::TMapGrid ground, decorations;
    for (int x = 1; x <= content::TMapGrid::kSide; ++x)
        for (int y = 1; y <= content::TMapGrid::kSide; ++y) {
            ground.at(x, y) = (x + y) % 11;
            decorations.at(x, y) = (x + content::TMapGrid::kSide * y) % 101;
        }
    const int side = map_files::kCellPixels * content::TMapGrid::kSide;
    QImage picture(side, side, QImage::Format_RGB32);
    ui::TCanvas canvas(picture);
    map_files::draw_decor_map(canvas, ground, decorations, sheet, true);
    return 0;
}
