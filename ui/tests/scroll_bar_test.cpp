/*
 * Checks that a scroll bar keeps its range and moves by one step for each click, by asking the
 * widget's style where an arrow or the trough lies and clicking at its centre.
 */
#include "ui/scroll_bar.h"
#include "ui/testing/window_test.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

namespace user = ui::testing;

// Where the style puts a part of the scroll bar.
QPoint centre_of(const ui::TScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar.widget());
    // The style places the parts by range, position and page step, so the option has to repeat the
    // bar's present state.
    option.orientation = bar.kind();
    option.minimum = bar.min();
    option.maximum = bar.max();
    option.sliderPosition = option.sliderValue = bar.position();
    option.pageStep = bar.widget()->pageStep();
    option.singleStep = bar.widget()->singleStep();
    return bar.widget()->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar.widget()).center();
}

TEST(ScrollBar, HoldsItsRangeAndMovesByOneStep) {
    QWidget window;
    ui::TScrollBar full(&window, {560, 288, 121, 25}, {0, 255, 255, 0});
    ui::TScrollBar empty(&window, {560, 320, 121, 25}, {0, 255, 0, 0});
    window.resize(688, 486);
    window.show();
    EXPECT_EQ(full.kind(), Qt::Horizontal);
    EXPECT_EQ(full.bounds(), QRect(560, 288, 121, 25));
    EXPECT_EQ(full.min(), 0);
    EXPECT_EQ(full.max(), 255);
    EXPECT_EQ(full.position(), 255);
    EXPECT_EQ(full.page_size(), 0);
    EXPECT_EQ(empty.position(), 0);

    user::click_at(empty.widget(), centre_of(empty, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(empty.position(), 1);
    // The centre is worked out anew, because the first click moved the slider. From 0, the arrow
    // gives 1 and the trough gives 2.
    user::click_at(empty.widget(), centre_of(empty, QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(empty.position(), 2) << "a click in the trough moves by one";
    // This bar starts at 255, its maximum, so the click has nowhere to go.
    user::click_at(full.widget(), centre_of(full, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(full.position(), 255) << "the end of the range holds";
}

}  // namespace
