#include "runtime/exceptions.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/testing/window_test.h"
#include "ui/painting/text.h"

#include <QAbstractItemView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace ui;
using ui::testing::MessageRecorder;

// A window whose test makes its controls, then shows it.
class Controls : public ::testing::Test {
protected:
    Controls() { window.resize(400, 300); }
    QWidget window;
    MessageRecorder messages;
};

TEST_F(Controls, EditChangeRunsForUserAndCodeButNotForTheSameText) {
    TEdit edit(&window, {0, 0, 100, 24}, QStringLiteral("1"));
    window.show();
    QStringList seen;
    edit.OnChange = [&] { seen << edit.qtext(); };
    ui::testing::type_text(edit, QStringLiteral("23"));
    edit.set_text(QStringLiteral("abc"));
    edit.set_text(QStringLiteral("abc"));
    EXPECT_EQ(seen, (QStringList{"12", "123", "abc"}));
}

TEST_F(Controls, CodeCausedEventsAreNestedCallsAndFailuresReachTheCaller) {
    TEdit edit(&window, {0, 0, 100, 24}, QStringLiteral("1"));
    window.show();
    edit.OnChange = [] { throw runtime::EConvertError("'x' is not a valid integer value"); };
    EXPECT_THROW(edit.set_text(QStringLiteral("x")), runtime::EConvertError);
    EXPECT_TRUE(messages.errors().isEmpty());
    // Typed by the user, the same failure ends in the message sink.
    ui::testing::type_text(edit, QStringLiteral("y"));
    EXPECT_EQ(messages.errors(), QStringList{"'x' is not a valid integer value"});
}

TEST_F(Controls, ComboPositionFromCodeRunsNoChange) {
    TComboBox combo(&window, {0, 0, 150, 24}, QStringLiteral("initial"));
    window.show();
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.set_items({"a", "b", "c"});
    EXPECT_EQ(combo.item_index(), -1);
    EXPECT_EQ(combo.qtext(), "initial");
    combo.set_item_index(2);
    EXPECT_EQ(combo.qtext(), "c");
    combo.set_item_index(7);  // outside the list
    EXPECT_EQ(combo.item_index(), -1);
    EXPECT_EQ(combo.qtext(), "");
    EXPECT_EQ(changes, 0);
}

TEST_F(Controls, ComboChoosingAndTyping) {
    TComboBox combo(&window, {0, 0, 150, 24}, QString());
    window.show();
    combo.set_items({"alpha", "beta"});
    QList<int> seen;
    combo.OnChange = [&] { seen << combo.item_index(); };
    ui::testing::choose(combo, 1);
    EXPECT_EQ(combo.qtext(), "beta");
    ui::testing::type_into(combo, QStringLiteral("alpha"));  // five keystrokes
    ui::testing::type_into(combo, QStringLiteral("zz"));
    EXPECT_EQ(seen, (QList<int>{1, -1, -1, -1, -1, 0, -1, -1}));
    EXPECT_EQ(combo.item_count(), 2) << "typed text never becomes an entry";
}

// What the user leaves in the edit line selects: the entry of exactly that
// text, the first of two alike; nothing for an empty line, even where the
// list holds empty entries, nor for text that differs from every entry.
TEST_F(Controls, ComboEditLineSelectsTheEntryOfItsText) {
    struct Case {
        const char* what;
        QStringList entries;
        QString typed;  // replaces the whole line; empty: the line is cleared
        int selected;
    };
    const Case cases[] = {
        {"cleared, empty entry first", {"", "a"}, "", -1},
        {"cleared, empty entries after others", {"a", "b", "", ""}, "", -1},
        {"cleared, no empty entry", {"a", "b"}, "", -1},
        {"a non-empty entry", {"", "a", "", "b"}, "b", 3},
        {"an entry of blanks", {"", " ", "z"}, " ", 1},
        {"an entry with a trailing blank", {"a", "a "}, "a ", 1},
        {"two alike", {"x", "x", "z"}, "x", 0},
        {"other letter case", {"a"}, "A", -1},
        {"part of an entry", {"alpha"}, "alp", -1},
    };
    TComboBox combo(&window, {0, 0, 150, 24}, QString());
    window.show();
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        combo.set_items(std::vector<QString>(c.entries.begin(), c.entries.end()));
        // The box shows another text first, so that the keys change it.
        int shown = 0;
        while (c.entries[shown].isEmpty() || c.entries[shown] == c.typed) ++shown;
        combo.set_item_index(shown);
        changes = 0;
        ui::testing::type_into(combo, c.typed);
        EXPECT_EQ(combo.item_index(), c.selected);
        EXPECT_EQ(combo.qtext(), c.typed);
        EXPECT_GT(changes, 0);
    }
    // Deleting the text key by key ends with nothing selected too.
    combo.set_items({"", "ab"});
    combo.set_item_index(1);
    ui::testing::press_key(combo.widget(), Qt::Key_End);
    for (int key = 0; key < 2; ++key) ui::testing::press_key(combo.widget(), Qt::Key_Backspace);
    EXPECT_EQ(combo.qtext(), "");
    EXPECT_EQ(combo.item_index(), -1);
    // An empty entry chosen from the list is a choice all the same.
    ui::testing::choose(combo, 0);
    EXPECT_EQ(combo.item_index(), 0);
}

// A value held for want of an entry shows as its number and lasts until
// the user chooses or types, or code selects a position.
TEST_F(Controls, ComboHoldsAValueNoEntryNamesUntilItIsChanged) {
    TComboBox combo(&window, {0, 0, 150, 24}, QString());
    window.show();
    combo.set_items({"a", "b"});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"chosen", [&] { ui::testing::choose(combo, 1); }},
        {"typed", [&] { ui::testing::type_into(combo, QStringLiteral("x")); }},
        {"selected by code", [&] { combo.set_item_index(0); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        combo.hold_unnamed_value(13);
        EXPECT_EQ(combo.held_value(), 13);
        EXPECT_EQ(combo.item_index(), -1);
        EXPECT_EQ(combo.qtext(), "13");
        change();
        EXPECT_EQ(combo.held_value(), std::nullopt);
    }
}

// No box completes what is typed, neither the first one made nor those
// made after it.
TEST_F(Controls, CombosCompleteNothing) {
    TComboBox first(&window, {0, 0, 150, 24}, QString());
    TComboBox second(&window, {0, 30, 150, 24}, QString());
    window.show();
    for (TComboBox* combo : {&first, &second}) {
        combo->set_items({"alpha", "beta"});
        EXPECT_EQ(combo->widget()->completer(), nullptr);
        ui::testing::type_into(*combo, QStringLiteral("al"));
        EXPECT_EQ(combo->qtext(), "al");
        EXPECT_EQ(combo->item_index(), -1);
    }
}

// The drop-down list shows the entries in the box's font, each entry the
// height asked for, however early or late the height was asked for.
TEST_F(Controls, ComboListShowsTheBoxFontAtTheEntryHeight) {
    for (const bool height_first : {true, false}) {
        SCOPED_TRACE(height_first ? "height before the first opening" : "height after it");
        QWidget own_window;
        own_window.resize(200, 100);
        TComboBox combo(&own_window, {0, 0, 150, 24}, QString(), FontLook{"MS Sans Serif", 13});
        own_window.show();
        combo.set_items({"alpha", "beta", "gamma"});
        if (height_first) combo.set_item_height(16);
        QComboBox* box = combo.widget();
        QAbstractItemView* list = nullptr;
        for (int opening = 1; opening <= 2; ++opening) {
            ui::testing::click_at(box, QPoint(box->width() - 6, box->height() / 2));
            list = box->view();
            ASSERT_TRUE(list->isVisible());
            EXPECT_EQ(list->font().pixelSize(), 13);
            box->hidePopup();
            if (!height_first) combo.set_item_height(16);
        }
        EXPECT_EQ(list->visualRect(list->model()->index(2, 0)).height(), 16);
        EXPECT_EQ(list->visualRect(list->model()->index(2, 0)).top(), 32);
    }
}

TEST_F(Controls, ComboColour) {
    TComboBox combo(&window, {0, 0, 150, 24}, QString());
    window.show();
    combo.set_colour(QColor(255, 255, 0));
    EXPECT_EQ(combo.colour(), QColor(255, 255, 0));
    const QImage pixels = ui::testing::grab(combo.widget());
    EXPECT_EQ(pixels.pixelColor(10, 12), QColor(255, 255, 0));
}

TEST_F(Controls, ListSetItemReplacesAppendsOrFails) {
    TListBox list(&window, {0, 0, 150, 200});
    window.show();
    list.set_item(0, QStringLiteral("a"));
    list.set_item(1, QStringLiteral("b"));
    list.set_item_index(1);
    list.set_item(0, QStringLiteral("A"));
    EXPECT_THROW(list.set_item(3, QStringLiteral("d")), runtime::EListError);
    EXPECT_EQ(list.item_count(), 2);
    EXPECT_EQ(list.item(0), "A");
    EXPECT_EQ(list.item_index(), 1) << "the selection stays";
}

TEST_F(Controls, ANameChangeRenamesAListEntryWhereOneCanBe) {
    TListBox list(&window, {0, 0, 150, 200});
    list.set_items({"a", "b"});
    ui::rename_list_entry(list, 1, QStringLiteral("B"));
    ui::rename_list_entry(list, 2, QStringLiteral("c"));  // appended
    ui::rename_list_entry(list, 4, QStringLiteral("e"));  // past the end: nothing
    ui::rename_list_entry(list, -1, QStringLiteral("z"));
    EXPECT_EQ(list.item_count(), 3);
    EXPECT_EQ(list.item(1), "B");
    EXPECT_EQ(list.item(2), "c");
}

TEST_F(Controls, ListClickOnlyWhenTheUserMovesTheSelection) {
    TListBox list(&window, {0, 0, 150, 200});
    window.show();
    list.set_items({"a", "b", "c"});
    QList<int> seen;
    list.OnClick = [&] { seen << list.item_index(); };
    list.set_item_index(0);
    ui::testing::select_entry(list, 2);
    ui::testing::select_entry(list, 2);  // no move, no event
    ui::testing::press_key(list.widget(), Qt::Key_Up);
    EXPECT_EQ(seen, (QList<int>{2, 1}));
}

TEST_F(Controls, UnmappableTypedCharacterIsNamed) {
    TEdit edit(&window, {0, 0, 100, 24}, QStringLiteral("Меч ✓"));
    window.show();
    try {
        (void)edit.text();
        FAIL();
    } catch (const runtime::ERefused& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("«✓»"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Символ «✓» (U+2713) нельзя"))) << e.what();
    }
    edit.set_text(std::string("\xCC\xE5\xF7 \x98"));
    EXPECT_EQ(edit.text(), "\xCC\xE5\xF7 \x98");
}

}  // namespace
