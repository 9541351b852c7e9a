/*
 * Drives the grid with simulated keys and clicks and checks what its cells hold afterwards. The
 * ValueList fixture gives each test a fresh window, so no edit carries over from one test to
 * another. The grid's own calls count rows from 1, whereas the vector from values() and Qt's model
 * count from 0, so values()[4] is row 5.
 */
#include "ui/button.h"
#include "ui/form.h"
#include "ui/testing/window_test.h"
#include "ui/value_list_editor.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ui;
namespace user = ui::testing;

// A window with a grid of ten rows "1=!" ... "10=!" and a button after it.
class ValueList : public ::testing::Test {
public:
    ValueList() {
        window.resize(340, 380);
        std::vector<TValueRow> rows;
        for (int row = 1; row <= 10; ++row) rows.push_back({QString::number(row), QStringLiteral("!")});
        grid.set_rows(rows);
        // Makes the button the control after the grid, which the Tab test relies on.
        set_tab_order({grid.widget(), button.widget()});
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        // Lets pending show and activation events run before a test sends keys.
        QTest::qWait(0);
    }
    std::vector<QString> values() { return grid.values(); }

    QWidget window;
    user::MessageRecorder messages;
    TValueListEditor grid{&window, {8, 8, 306, 300}, {QStringLiteral("№"), QStringLiteral("Имя"), 33, 251}};
    TButton button{&window, {8, 312, 305, 57}, QStringLiteral("OK")};
};

TEST_F(ValueList, ShowsTitledColumnsOfKeysAndValues) {
    EXPECT_EQ(grid.widget()->horizontalHeaderItem(0)->text(), "№");
    EXPECT_EQ(grid.widget()->horizontalHeaderItem(1)->text(), "Имя");
    EXPECT_EQ(grid.widget()->columnWidth(0), 33);
    EXPECT_EQ(grid.widget()->columnWidth(1), 251);
    EXPECT_EQ(grid.row_count(), 10);
    EXPECT_EQ(grid.key(7), "7");
    EXPECT_EQ(grid.value(7), "!");
    EXPECT_EQ(grid.key(11), "") << "no row 11";
}

TEST_F(ValueList, KeysAreNotEdited) {
    user::click_key(grid, 3);
    user::type_in_grid(grid, QStringLiteral("x"));
    // Model row 2 is the grid's row 3. visualRect() answers in viewport coordinates, so the click
    // goes to the viewport and not to the grid widget.
    user::double_click_at(grid.widget()->viewport(),
                          grid.widget()->visualRect(grid.widget()->model()->index(2, 0)).center());
    EXPECT_FALSE(user::is_editing(grid));
    EXPECT_EQ(grid.key(3), "3");
}

// Each way a user ends an edit keeps the typed text; Escape drops it.
TEST_F(ValueList, ACellEditEndsAsAUserExpects) {
    struct Case {
        const char* how;
        // Takes the fixture as an argument, so that lambdas without captures can reach both the
        // grid and the button.
        std::function<void(ValueList&)> end;
        bool kept;
    };
    const Case cases[] = {
        {"Enter", [](ValueList& t) { user::press_grid_key(t.grid, Qt::Key_Return); }, true},
        {"Tab", [](ValueList& t) { user::press_grid_key(t.grid, Qt::Key_Tab); }, true},
        {"Down", [](ValueList& t) { user::press_grid_key(t.grid, Qt::Key_Down); }, true},
        {"a click on another row", [](ValueList& t) { user::click_value(t.grid, 6); }, true},
        {"a click on the button", [](ValueList& t) { user::click(t.button); }, true},
        {"Escape", [](ValueList& t) { user::press_grid_key(t.grid, Qt::Key_Escape); }, false},
    };
    // Each case edits a row of its own, 1 to 6, that still holds "!". The click in the fourth case
    // lands on row 6 while row 4 is being edited, and leaves row 6 unchanged for the Escape case.
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        user::type_into_value(grid, row, QStringLiteral("Меч"));
        ASSERT_TRUE(user::is_editing(grid));
        EXPECT_EQ(user::editor_text(grid), "Меч") << "typing replaces the shown text";
        c.end(*this);
        // Qt's delegate commits on Enter through a queued call, so the value can be read only
        // after the event loop has run.
        QTest::qWait(0);
        EXPECT_EQ(grid.value(row), c.kept ? "Меч" : "!");
        ++row;
    }
}

TEST_F(ValueList, TabLeavesTheGridForTheNextControl) {
    user::type_into_value(grid, 2, QStringLiteral("a"));
    user::press_grid_key(grid, Qt::Key_Tab);
    EXPECT_TRUE(button.widget()->hasFocus());
    EXPECT_EQ(grid.value(2), "a");
}

TEST_F(ValueList, ReadingTheValuesKeepsTheTextBeingTyped) {
    user::type_into_value(grid, 4, QStringLiteral("Лук"));
    ASSERT_TRUE(user::is_editing(grid));
    const std::vector<QString> read = values();
    EXPECT_EQ(read[3], "Лук");
    EXPECT_EQ(read[0], "!");
    // values() commits before it reads, which closes the editor.
    EXPECT_FALSE(user::is_editing(grid));
}

TEST_F(ValueList, ValuesSetByCodeReplaceWhatTheRowShows) {
    grid.set_value(5, QStringLiteral("Топор"));
    // No item exists for row 99, so the call changes nothing and the count below stays 10.
    grid.set_value(99, QStringLiteral("nowhere"));
    EXPECT_EQ(values()[4], "Топор");
    EXPECT_EQ(values().size(), 10u);
}

}  // namespace
