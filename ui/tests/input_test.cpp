// The user's mouse and keyboard as the controls take them: what counts as
// a click, where a radio button or check box takes one, what an Alt
// combination does, and what an edit line lets in.

#include "runtime/exceptions.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/cursor.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/paint_box.h"
#include "ui/radio_button.h"
#include "ui/testing/window_test.h"
#include "ui/painting/text.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ui;
using ui::testing::MessageRecorder;
namespace user = ui::testing;

// A window whose test makes its controls, then shows it.
class Input : public ::testing::Test {
protected:
    Input() { window.resize(400, 300); }
    QWidget window;
    MessageRecorder messages;
};

// A click is a press and a release on the control; a double click is one
// click (the spawn editor places one spawn per click on its map).
TEST_F(Input, LabelsAndPaintBoxesCountPressAndReleaseAsOneClick) {
    TLabel label(&window, {10, 10, 120, 20}, QStringLiteral("© credit"), {});
    TPaintBox box(&window, {10, 40, 100, 100});
    window.show();
    struct Control { const char* name; QWidget* widget; std::function<void()>& on_click; };
    for (const Control& c : {Control{"label", label.widget(), label.OnClick},
                             Control{"paint box", box.widget(), box.OnClick}}) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        c.on_click = [&] { ++clicks; };
        user::press_and_release(c.widget, {5, 5}, {c.widget->width() + 30, 5});
        EXPECT_EQ(clicks, 0) << "released outside";
        user::click_at(c.widget, {5, 5});
        EXPECT_EQ(clicks, 1);
        user::double_click_at(c.widget, {6, 6});
        EXPECT_EQ(clicks, 2) << "a double click is one click";
        user::click_at(c.widget, {7, 7});
        EXPECT_EQ(clicks, 3);
    }
}

// The caption is short, the rectangle 105 x 17 as designed: a click on its
// right half checks the button all the same.
TEST_F(Input, RadioButtonTakesAClickAnywhereInItsRectangle) {
    TRadioButton first(&window, {8, 8, 105, 17}, QStringLiteral("Декорации"), true);
    TRadioButton second(&window, {104, 8, 105, 17}, QStringLiteral("Почву"));
    window.show();
    QStringList seen;
    first.OnClick = [&] { seen << "first"; };
    second.OnClick = [&] { seen << "second"; };
    user::click_at(second.widget(), {100, 8});
    user::click_at(first.widget(), {94, 15});
    user::click_at(second.widget(), {2, 1});
    EXPECT_EQ(seen, (QStringList{"second", "first", "second"}));
    EXPECT_TRUE(second.checked());
}

TEST_F(Input, CheckBoxTogglesOnAClickAnywhereAndReportsItThroughTheGuard) {
    TCheckBox box(&window, {8, 8, 97, 17}, QStringLiteral("Стражник?"));
    window.show();
    EXPECT_EQ(box.caption(), "Стражник?");
    EXPECT_FALSE(box.checked());
    QList<bool> seen;
    box.OnClick = [&] {
        seen << box.checked();
        throw runtime::ERefused("refused");
    };
    box.set_checked(true);
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(seen.isEmpty()) << "set from code: no event";
    user::click_at(box.widget(), {92, 8});
    user::click(box);
    user::press_key(box.widget(), Qt::Key_Space);
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));
    EXPECT_EQ(messages.errors(), (QStringList{"refused", "refused", "refused"}));
}

// Alt with a letter types nothing in any control; it answers the access
// key on that key in either layout: Alt+С in a Russian one, Alt+C in a
// Latin one.
TEST_F(Input, AltCombinationsTypeNothingAndAnswerTheAccessKeyInAnyLayout) {
    TEdit edit(&window, {8, 8, 100, 24}, QStringLiteral("Меч"));
    TComboBox combo(&window, {8, 40, 100, 24}, QString());
    TListBox list(&window, {8, 72, 100, 60});
    TButton save(&window, {120, 8, 100, 25}, QStringLiteral("&Сохранить"));
    window.show();
    combo.set_items({QStringLiteral("Обычное"), QStringLiteral("Редкое")});
    combo.set_item_index(1);
    list.set_items({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list.set_item_index(0);
    int saves = 0, changes = 0, list_clicks = 0;
    save.OnClick = [&] { ++saves; };
    edit.OnChange = combo.OnChange = [&] { ++changes; };
    list.OnClick = [&] { ++list_clicks; };

    for (QWidget* focus : {static_cast<QWidget*>(edit.widget()), static_cast<QWidget*>(combo.widget()),
                           static_cast<QWidget*>(list.widget())}) {
        user::press_access_key(focus, u'c');       // a Latin layout
        user::press_access_key(focus, u'С');       // a Russian one
        user::press_access_key(focus, u'b');       // no access key on it
        user::press_access_key(focus, QChar(u'и'));  // nor on this one (the same key, Russian)
    }
    EXPECT_EQ(saves, 6);
    EXPECT_EQ(edit.qtext(), "Меч");
    EXPECT_EQ(combo.qtext(), "Редкое");
    EXPECT_EQ(list.item_index(), 0);
    EXPECT_EQ(changes + list_clicks, 0);

    save.set_enabled(false);
    user::press_access_key(edit.widget(), u'c');
    EXPECT_EQ(saves, 6) << "a disabled button does not answer";
    EXPECT_EQ(edit.qtext(), "Меч");
    EXPECT_TRUE(messages.errors().isEmpty());
}

// A paste keeps its text up to the first line break; a text set by code
// is cut there too.
TEST_F(Input, EditLineNeverHoldsALineBreak) {
    TEdit edit(&window, {8, 8, 200, 24}, QStringLiteral("abcd"));
    TComboBox combo(&window, {8, 40, 200, 24}, QString());
    window.show();
    QStringList seen;
    edit.OnChange = [&] { seen << edit.qtext(); };
    edit.widget()->setFocus();
    edit.widget()->setCursorPosition(2);
    user::paste(edit.widget(), QStringLiteral("X\r\nY"));
    EXPECT_EQ(edit.qtext(), "abXcd");
    edit.widget()->setCursorPosition(5);
    user::paste(edit.widget(), QStringLiteral("\nZ"));
    EXPECT_EQ(edit.qtext(), "abXcd") << "nothing before the line break: nothing pasted";
    edit.set_text(QStringLiteral("one\rtwo"));
    EXPECT_EQ(edit.qtext(), "one");
    EXPECT_EQ(seen, (QStringList{"abXcd", "one"}));

    user::type_into(combo, QStringLiteral("x"));
    user::paste(combo.widget(), QStringLiteral("yz\nw"));
    EXPECT_EQ(combo.qtext(), "xyz");
}

// Nothing cuts a long line: not a text set by code, not a paste.
TEST_F(Input, EditLineHoldsAnyLength) {
    TEdit edit(&window, {8, 8, 200, 24}, QString());
    window.show();
    std::string long_name(40000, '\xE0');
    long_name.replace(39999, 1, "\x98");
    edit.set_text(long_name);
    EXPECT_EQ(edit.text(), long_name);
    const QString pasted(40001, u'б');
    user::replace_text(edit, QString());
    user::paste(edit.widget(), pasted);
    EXPECT_EQ(edit.qtext(), pasted);
}

const QString kLongEntry = QStringLiteral("///_КИБЕР_МАСТЕР_\\\\\\");  // 20 characters

// The typed-text limit limits typing only: an entry chosen from the list
// or set by code shows whole, and the user may shorten it but not make it
// longer.
TEST_F(Input, ComboTypingLimitLimitsTypingOnly) {
    ASSERT_EQ(kLongEntry.size(), 20);
    TComboBox combo(&window, {8, 8, 200, 24}, QString());
    window.show();
    combo.set_max_length(15);
    combo.set_items({QStringLiteral("short"), kLongEntry});
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    user::choose(combo, 1);
    EXPECT_EQ(combo.qtext(), kLongEntry);
    EXPECT_EQ(combo.item_index(), 1);
    combo.set_item_index(0);
    combo.set_item_index(1);
    EXPECT_EQ(combo.qtext(), kLongEntry);
    combo.set_item_index(0);
    user::press_key(combo.widget(), Qt::Key_Down);  // the next entry, by the keyboard
    EXPECT_EQ(combo.qtext(), kLongEntry);

    changes = 0;
    combo.widget()->lineEdit()->end(false);
    user::press_key(combo.widget(), Qt::Key_A);
    EXPECT_EQ(combo.qtext(), kLongEntry) << "no room for a typed character";
    EXPECT_EQ(changes, 0);
    user::press_key(combo.widget(), Qt::Key_Backspace);
    EXPECT_EQ(combo.qtext(), kLongEntry.chopped(1));
    EXPECT_EQ(changes, 1);

    user::type_into(combo, QStringLiteral("0123456789abcdefgh"));
    EXPECT_EQ(combo.qtext(), "0123456789abcde");
    user::type_into(combo, QStringLiteral("01"));
    user::paste(combo.widget(), QStringLiteral("abcdefghijklmnopq"));
    EXPECT_EQ(combo.qtext(), "01abcdefghijklm") << "a paste keeps what fits";
}

// All the entries go in at once, and the box keeps the text it shows.
TEST_F(Input, ComboFillsAllItsEntriesAtOnceAndKeepsItsText) {
    TComboBox combo(&window, {8, 8, 200, 24}, QStringLiteral("---нет-----"));
    window.show();
    std::vector<QString> entries;
    for (int i = 0; i <= 100; ++i) entries.push_back(QStringLiteral("entry %1").arg(i));
    QSignalSpy insertions(combo.widget()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(combo.widget()->model(), &QAbstractItemModel::modelReset);
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.set_items(entries);
    EXPECT_EQ(insertions.count() + resets.count(), 1) << "one change of the list, not one per entry";
    EXPECT_EQ(combo.item_count(), 101);
    EXPECT_EQ(combo.item(100), "entry 100");
    EXPECT_EQ(combo.item_index(), -1);
    EXPECT_EQ(combo.qtext(), "---нет-----");
    combo.set_item_index(5);
    combo.set_items({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(combo.item_index(), -1);
    EXPECT_EQ(combo.qtext(), "entry 5");
    EXPECT_EQ(changes, 0);
}

}  // namespace

namespace {

// The cursor fields that timers refresh take the cursor's place from the
// events that reach the windows while it is over one of them, in whole
// pixels of the display; elsewhere, and for a click, they ask the display.
TEST_F(Input, RecentCursorPositionFollowsTheWindowsEventsWhileTheCursorIsOverThem) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(3000, 3000);  // off every window
    const QPoint display = QCursor::pos();
    QWindow* handle = window.windowHandle();
    auto enter = [&](QPointF global) {
        QEnterEvent event(handle->mapFromGlobal(global), handle->mapFromGlobal(global), global);
        QCoreApplication::sendEvent(handle, &event);
    };
    auto move = [&](QPointF global) {
        QMouseEvent event(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
    };
    auto leave = [&] {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(handle, &event);
    };
    leave();  // of the place where the window opened under the cursor
    EXPECT_EQ(recent_cursor_position(), display);
    enter(QPointF(100.6, 50.2));
    EXPECT_EQ(recent_cursor_position(), QPoint(100, 50));
    EXPECT_EQ(cursor_position(), display) << "a click asks the display";
    move(QPointF(120.9, -0.5));
    EXPECT_EQ(recent_cursor_position(), QPoint(120, -1));
    leave();
    EXPECT_EQ(recent_cursor_position(), display);
    move(QPointF(130, 60));
    EXPECT_EQ(recent_cursor_position(), display) << "moves alone say nothing of where the cursor went after them";
    enter(QPointF(140, 70));
    EXPECT_EQ(recent_cursor_position(), QPoint(140, 70));
    window.hide();
    EXPECT_EQ(recent_cursor_position(), display);
}

}  // namespace
