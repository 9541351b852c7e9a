#include "map_files/map_painting.h"
#include "runtime/random.h"
#include "map_files/spawn_painting.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>

using content::TMapGrid;
using content::TSpawn;
using content::TSpawnList;

namespace {

using map_files::TBox;

const QColor kLand(0, 64, 0);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);

// A map view painted as the window's redraw paints it, and the same view
// with its ground alone, on a map all of ground code 1.
struct Redraw {
    explicit Redraw(const TSpawnList& spawns, runtime::TRandomGenerator generator = runtime::TRandomGenerator(0)) : random(generator) {
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x) ground.at(x, y) = 1;
        ui::TCanvas ground_canvas(ground_only);
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x) map_files::draw_ground_cell(ground_canvas, ground, x, y);
        map_files::draw_spawn_map(canvas, ground, spawns, random);
    }
    // The smallest box holding every pixel that the spawns changed.
    QRect changed_box() const {
        QRect box;
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 450; ++x)
                if (view.pixel(x, y) != ground_only.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }
    QColor at(int x, int y) const { return view.pixelColor(x, y); }

    TMapGrid ground;
    QImage view{450, 450, QImage::Format_RGB32};
    QImage ground_only{450, 450, QImage::Format_RGB32};
    ui::TCanvas canvas{view};
    runtime::TRandomGenerator random;
};

// Boxes in real numbers, truncated toward zero, for any position a file
// can hold.
TEST(SpawnPainting, BoxesAroundTheSpawnPoint) {
    struct Case { std::int32_t position; int circle_from, circle_to, ring_from, ring_to; };
    const Case cases[] = {
        {120, 56, 68, 52, 72},
        {201, 96, 108, 92, 112},
        {-3, -5, 6, -9, 10},
        {-9, -8, 3, -12, 7},
        {-20, -14, -2, -18, 2},
        {INT_MAX, 1073741819, 1073741831, 1073741815, 1073741835},
        {INT_MIN, -1073741828, -1073741816, -1073741832, -1073741812},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const TSpawn spawn{c.position, c.position, 1, 1, 0};
        EXPECT_EQ(map_files::spawn_circle_box(spawn), (TBox{c.circle_from, c.circle_from, c.circle_to, c.circle_to}));
        EXPECT_EQ(map_files::selection_ring_box(spawn), (TBox{c.ring_from, c.ring_from, c.ring_to, c.ring_to}));
    }
}

// The start spawn shows as a yellow circle covering (56, 56) to (67, 67);
// selected, its cyan ring covers (52, 52) to (71, 71) around it.
TEST(SpawnPainting, StartSpawnAndItsRing) {
    TSpawnList spawns;
    const Redraw unselected(spawns);
    EXPECT_EQ(unselected.changed_box(), QRect(QPoint(56, 56), QPoint(67, 67)));
    EXPECT_EQ(unselected.at(61, 61), kYellow);
    EXPECT_EQ(unselected.at(61, 56), QColor(Qt::black));
    EXPECT_EQ(unselected.at(56, 62), QColor(Qt::black));
    EXPECT_EQ(unselected.at(54, 61), kLand) << "no ring while nothing is selected";

    spawns.pick_spawn(60, 60);
    ASSERT_EQ(spawns.selected(), 1);
    const Redraw selected(spawns);
    EXPECT_EQ(selected.changed_box(), QRect(QPoint(52, 52), QPoint(71, 71)));
    EXPECT_EQ(selected.at(52, 61), QColor(Qt::black));
    EXPECT_EQ(selected.at(54, 61), kCyan);
    EXPECT_EQ(selected.at(56, 61), QColor(Qt::black));
    EXPECT_EQ(selected.at(61, 61), kYellow) << "the circle lies over the ring";
}

TEST(SpawnPainting, OddPositionStartsItsCircleAtTheTruncatedBox) {
    TSpawnList spawns;
    spawns.spawn(1).x = 201;
    spawns.spawn(1).y = 201;
    EXPECT_EQ(Redraw(spawns).changed_box(), QRect(QPoint(96, 96), QPoint(107, 107)));
    spawns.spawn(1).x = -4;
    spawns.spawn(1).y = 901;
    EXPECT_EQ(Redraw(spawns).changed_box(), QRect(QPoint(0, 446), QPoint(4, 449))) << "clipped at the view";
}

// The colour of a circle follows its monster count; a count below 0 keeps
// the colour set last: that of the spawn before it, the ring's before the
// first spawn, or the last ground cell's when no ring is drawn.
TEST(SpawnPainting, ColoursByMonsterCount) {
    struct Case { std::int32_t count_before, count; bool ring; QColor colour; };
    const Case cases[] = {
        {1, 1, false, QColor(0, 255, 0)},      {1, 2, false, kYellow},
        {1, 3, false, QColor(255, 125, 0)},    {1, 4, false, QColor(255, 0, 0)},
        {1, 5, false, QColor(255, 255, 255)},  {1, INT_MAX, false, QColor(255, 255, 255)},
        {4, -1, false, QColor(255, 0, 0)},     {3, INT_MIN, true, QColor(255, 125, 0)},
        {-1, -1, true, kCyan},                 {-1, -1, false, kLand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count_before << " then " << c.count << (c.ring ? ", ring" : ""));
        TSpawnList spawns;
        spawns.spawn(1) = TSpawn{300, 300, 1, c.count_before, 0};
        spawns.add_spawn(300, 300);
        spawns.spawn(2).mob_count = c.count;
        spawns.pick_spawn(c.ring ? 150 : 0, c.ring ? 150 : 0);
        ASSERT_EQ(spawns.selected(), c.ring ? 1 : 0);
        const Redraw redraw(spawns);
        EXPECT_EQ(redraw.at(302, 302), c.colour);
        const QRect circles = QRect(QPoint(146, 146), QPoint(157, 157)) | QRect(QPoint(296, 296), QPoint(307, 307));
        EXPECT_EQ(redraw.changed_box(), c.ring ? circles | QRect(QPoint(142, 142), QPoint(161, 161)) : circles);
    }
}

// A spawn without monsters takes three new draws of the program's generator
// at every redraw: blue, then green, then red.
TEST(SpawnPainting, RandomColoursFollowTheGenerator) {
    TSpawnList spawns;
    spawns.spawn(1).mob_count = 0;
    spawns.add_spawn(150, 150);
    spawns.add_spawn(300, 300);
    spawns.spawn(3).mob_count = 1;
    runtime::TRandomGenerator expected(0);
    auto next_colour = [&] {
        const int blue = expected.draw(256), green = expected.draw(256), red = expected.draw(256);
        return QColor(red, green, blue);
    };
    const Redraw first(spawns, runtime::TRandomGenerator(0));
    EXPECT_EQ(first.at(62, 62), next_colour());
    EXPECT_EQ(first.at(152, 152), next_colour());
    EXPECT_EQ(first.at(302, 302), QColor(0, 255, 0));
    EXPECT_EQ(first.random.seed(), expected.seed()) << "six draws";
    EXPECT_EQ(first.at(62, 62), QColor(220, 8, 0)) << "the seeds 1, 134775814, 3698175007 give 0, 8, 220";

    const Redraw second(spawns, first.random);
    EXPECT_EQ(second.at(62, 62), next_colour());
    EXPECT_EQ(second.at(152, 152), next_colour());
}

}  // namespace
