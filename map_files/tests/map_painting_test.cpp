/*
 * Checks the painting of cells and tiles pixel by pixel on a small in-memory picture. Most
 * expectations follow from the cell size of 15: cell [x][y] starts at pixel (15(x - 1), 15(y -
 * 1)). The sheets are generated so that a copied pixel shows which column and row it came from,
 * and the last two tests read a sheet from a file in a working folder instead. Each case gets a
 * fresh view, since a brush colour left by an earlier one would change the result.
 */
#include "map_files/map_painting.h"
#include "runtime/exceptions.h"
#include "test_support/working_folder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using content::TMapGrid;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// A 450 x 450 map view, white at first.
struct MapView {
    MapView() { picture.fill(kWhite); }
    QImage picture{450, 450, QImage::Format_RGB32};
    // Declared after the picture it paints on, as members are initialised in the order of their
    // declaration.
    ui::TCanvas canvas{picture};
    QColor at(int x, int y) const { return picture.pixelColor(x, y); }
};

// A sheet whose every pixel tells where it lies.
QImage numbered_sheet(int width) {
    QImage sheet(width, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < width; ++x) sheet.setPixel(x, y, qRgb(x % 256, 16 * y, 100 + x / 256));
    return sheet;
}

TEST(CellPainting, CellCoversItsFifteenPixelsOutlineIncluded) {
    struct Case { int x, y, left, top; };
    // The two opposite corners of the map, then the right neighbour of the first cell and the
    // bottom cell of the first column.
    for (const Case& c : {Case{1, 1, 0, 0}, Case{30, 30, 435, 435}, Case{2, 1, 15, 0}, Case{1, 30, 0, 435}}) {
        SCOPED_TRACE(testing::Message() << "cell [" << c.x << "][" << c.y << "]");
        MapView view;
        content::TMapGrid ground;
        ground.at(c.x, c.y) = 1;
        map_files::draw_ground_cell(view.canvas, ground, c.x, c.y);
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(view.at(c.left + i, c.top), kBlack);
            EXPECT_EQ(view.at(c.left + i, c.top + 14), kBlack);
            EXPECT_EQ(view.at(c.left, c.top + i), kBlack);
            EXPECT_EQ(view.at(c.left + 14, c.top + i), kBlack);
        }
        EXPECT_EQ(view.at(c.left + 1, c.top + 1), QColor(0, 64, 0));
        EXPECT_EQ(view.at(c.left + 13, c.top + 13), QColor(0, 64, 0));
        // Outside the cell nothing changed; the view clips at 450.
        EXPECT_EQ(view.canvas.pixel(c.left + 15, c.top + 7), c.left + 15 < 450 ? kWhite : QColor());
        // Reading beyond the picture yields an invalid QColor(). For cell [1][30] the row below is
        // 435 + 15 = 450, already outside.
        EXPECT_EQ(view.canvas.pixel(c.left + 7, c.top + 15), c.top + 15 < 450 ? kWhite : QColor());
        EXPECT_EQ(view.canvas.pixel(c.left - 1, c.top + 7), c.left > 0 ? kWhite : QColor());
    }
}

// Each cell draws its full outline: column 14 is the last of cell [1][1] and column 15 the first
// of cell [2][1], so the two lines lie side by side.
TEST(CellPainting, NeighboursShowATwoPixelBlackLine) {
    MapView view;
    content::TMapGrid ground;
    ground.at(1, 1) = 2;
    ground.at(2, 1) = 2;
    map_files::draw_ground_cell(view.canvas, ground, 1, 1);
    map_files::draw_ground_cell(view.canvas, ground, 2, 1);
    const QColor inside(64, 128, 84);
    EXPECT_EQ(view.at(13, 7), inside);
    EXPECT_EQ(view.at(14, 7), kBlack);
    EXPECT_EQ(view.at(15, 7), kBlack);
    EXPECT_EQ(view.at(16, 7), inside);
}

// Codes without a colour of their own take the brush colour set last on
// the canvas, white on a fresh one.
TEST(CellPainting, GroundColoursAndTheColourSetLast) {
    // A before of -1 means that no cell is painted first, so the brush is still that of a fresh
    // canvas.
    struct Case { std::int32_t before, code; QColor inside; };
    const Case cases[] = {
        {-1, 0, QColor(0, 0, 0)},     {-1, 1, QColor(0, 64, 0)},     {-1, 2, QColor(64, 128, 84)},
        {-1, 9, QColor(128, 128, 0)}, {-1, 3, kWhite},               {2, 3, QColor(64, 128, 84)},
        {9, 8, QColor(128, 128, 0)},  {1, -1, QColor(0, 64, 0)},     {0, 10, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.code);
        MapView view;
        content::TMapGrid ground;
        ground.at(1, 1) = c.before;
        ground.at(2, 1) = c.code;
        if (c.before >= 0) map_files::draw_ground_cell(view.canvas, ground, 1, 1);
        map_files::draw_ground_cell(view.canvas, ground, 2, 1);
        // Column 22 is 15 + 7, the middle of cell [2][1].
        EXPECT_EQ(view.at(22, 7), c.inside);
        EXPECT_EQ(view.at(15, 7), kBlack);
    }
}

// A tile is copied with every pixel over the whole cell. Tiles beyond the
// sheet's right edge leave the cell as it was, in part or whole.
TEST(CellPainting, TileIsCopiedFromItsColumnOfTheSheet) {
    // Tile 28 starts at column 405: a sheet of 420 holds all of it, one of 410 only 5 columns.
    // Tile 29 would start at 420, just past the edge, and is not copied at all.
    struct Case { std::int32_t code; int sheet_width; int first_column; int copied_columns; };
    const Case cases[] = {
        {1, 420, 0, 15}, {9, 420, 120, 15}, {28, 420, 405, 15}, {28, 410, 405, 5},
        {29, 420, 0, 0}, {-1, 420, 0, 0},   {99, 420, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", sheet " << c.sheet_width);
        MapView view;
        const ui::TBitmap sheet(numbered_sheet(c.sheet_width));
        map_files::draw_decor_tile(view.canvas, sheet, c.code, 2, 3);
        for (int j = 0; j < 15; ++j) {
            for (int i = 0; i < 15; ++i) {
                const QColor expected = i < c.copied_columns ? sheet.pixel(c.first_column + i, j) : kWhite;
                ASSERT_EQ(view.at(15 + i, 30 + j), expected) << i << ", " << j;
            }
        }
        // The nearest pixels left and right of cell [2][3], which spans columns 15 to 29 and rows
        // 30 to 44.
        EXPECT_EQ(view.at(14, 30), kWhite);
        EXPECT_EQ(view.at(30, 44), kWhite);
    }
}

// The sheet's transparent colour is its pixel at column 1, row 1. A tile
// copies it like any other colour; only drawing the whole sheet leaves it out.
TEST(CellPainting, TransparentColourIsLeftOutOnlyWhenTheWholeSheetIsDrawn) {
    // Set up before the picture is saved, as both the save and load_tile_sheet() use a bare file
    // name.
    test_support::WorkingFolder folder;
    QImage picture = numbered_sheet(420);
    const QColor key(255, 0, 255);
    picture.setPixelColor(1, 1, key);
    // Column 125 is 120 + 5, so this pixel belongs to tile 9 and shows at (5, 4) when the tile is
    // copied to cell [1][1].
    picture.setPixelColor(125, 4, key);
    ASSERT_TRUE(picture.save("decor_block.bmp", "BMP"));
    const ui::TBitmap sheet = map_files::load_tile_sheet();
    EXPECT_TRUE(sheet.transparent());
    EXPECT_EQ(sheet.transparent_colour(), key);

    MapView view;
    map_files::draw_decor_tile(view.canvas, sheet, 9, 1, 1);
    EXPECT_EQ(view.at(5, 4), key);
    // Tile 1 holds the pixel at (1, 1) itself, which moves to column 15 + 1 = 16 in cell [2][1].
    map_files::draw_decor_tile(view.canvas, sheet, 1, 2, 1);
    EXPECT_EQ(view.at(16, 1), key);

    MapView whole;
    whole.canvas.draw(0, 0, sheet);
    EXPECT_EQ(whole.at(1, 1), kWhite);
    EXPECT_EQ(whole.at(125, 4), kWhite);
    // The pixel next to the left-out one must be there, or a sheet that was not drawn at all would
    // pass too.
    EXPECT_EQ(whole.at(124, 4), sheet.pixel(124, 4));
}

TEST(CellPainting, SampleSheetHoldsTwentyEightTiles) {
    test_support::WorkingFolder folder;
    test_support::write_file("decor_block.bmp", test_support::read_file(SAMPLE_DIR "/decor_block.bmp"));
    const ui::TBitmap sheet = map_files::load_tile_sheet();
    // 28 tiles of 15 columns make 420.
    EXPECT_EQ(sheet.width(), 420);
    EXPECT_EQ(sheet.height(), 15);
    EXPECT_EQ(sheet.transparent_colour(), sheet.pixel(1, 1));
}

}  // namespace
