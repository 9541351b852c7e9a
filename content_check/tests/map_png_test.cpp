// map-png paints a map, and its spawns when asked, into a picture. (That
// its pixels are those of the decoration editor's view, the editor's window
// tests show.)

#include "content_folders.h"
#include "test_support/working_folder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

int map_png(const std::string& arguments) {
    return std::system((std::string(CONTENT_CHECK_PROGRAM) + " map-png " + arguments + " 2>/dev/null").c_str());
}

QImage picture_file(const char* file) { return QImage(file).convertToFormat(QImage::Format_RGB32); }

class MapPng : public ::testing::Test {
protected:
    MapPng() { content_check::testing::copy_sample_folder(); }
    test_support::WorkingFolder folder;
};

TEST_F(MapPng, DrawsTheSpawnsOverTheMapWhenAsked) {
    ASSERT_EQ(map_png("1 map.png"), 0);
    ASSERT_EQ(map_png("1 spawns.png --spawns"), 0);
    const QImage map = picture_file("map.png"), spawns = picture_file("spawns.png");
    ASSERT_EQ(spawns.size(), map.size());
    // Spawn 1 of the sample, 3 monsters at (135, 404): an orange circle
    // from pixel (63, 198) to (75, 210).
    EXPECT_EQ(spawns.pixelColor(69, 204), QColor(255, 125, 0));
    EXPECT_NE(map.pixelColor(69, 204), QColor(255, 125, 0));
    EXPECT_EQ(spawns.copy(0, 0, 60, 60), map.copy(0, 0, 60, 60)) << "no spawn there";
}

TEST_F(MapPng, AMapThatCannotBeReadWritesNoPicture) {
    EXPECT_NE(map_png("2 map.png"), 0);
    EXPECT_FALSE(test_support::exists("map.png"));
}

}  // namespace
