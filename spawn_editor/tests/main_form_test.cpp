#include "map_files/map_painting.h"
#include "runtime/random.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "spawn_editor/main_form.h"
#include "map_files/spawn_painting.h"
#include "test_support/working_folder.h"
#include "ui/painting/colours.h"
#include "ui/cursor.h"
#include "ui/testing/window_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using content::TMapGrid;
using content::TSpawn;
using content::TSpawnFields;
using content::kSpawnMonsterKinds;

namespace {

using spawn_editor::TForm1;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;
using ui::testing::MessageRecorder;

// The message for a monster count typed as TEXT, which is no integer: the
// platform's line, then which box it is.
QString count_message(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value\n").arg(text) + QStringLiteral("Поле числа монстров (справа от вида монстра): введите целое число.");
}

const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 125, 0);
const QColor kCyan(0, 255, 255);

void copy_sample(const std::string& name) { write_file(name, read_file(std::string(SAMPLE_DIR "/") + name)); }

class SpawnEditorWindow : public ::testing::Test {
protected:
    ~SpawnEditorWindow() override {
        form.reset();
        ui::set_cursor_source_for_tests({});
        runtime::set_write_fault_for_tests({});
    }

    // Starts the program in a working folder holding sample map 1 and, when
    // asked, its spawn file.
    TForm1& start(bool with_spawns = true) {
        copy_sample("map01.prf");
        if (with_spawns) copy_sample("mobs_map_file01.prf");
        form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // The mouse cursor at a pixel offset from the window's top-left corner.
    void put_cursor(QPoint offset) {
        const QPoint on_screen = form->client_origin() + offset;
        ui::set_cursor_source_for_tests([on_screen] { return on_screen; });
    }

    // A click on the map view with the mouse cursor where it clicks. Clicks
    // and keys reach the window's controls through its own hit testing.
    void click_map(int px, int py) {
        put_cursor(QPoint(px, py));
        ui::testing::click_at(form->PaintBox1.widget(), QPoint(px, py));
    }
    // The guard box, at a point of its rectangle.
    void click_guard_box(QPoint at) { ui::testing::click_at(form->CheckBox1.widget(), at); }

    // Waits for the timer's next tick, which runs its handler first.
    static void tick(ui::TTimer& timer) {
        QSignalSpy spy(timer.timer(), &QTimer::timeout);
        ASSERT_TRUE(spy.wait(2000));
    }

    void load(const QString& number = QStringLiteral("1")) {
        ui::testing::replace_text(form->Edit3, number);
        ui::testing::click(form->Button1);
    }
    void type_count(const QString& text) { ui::testing::replace_text(form->count_form1, text); }

    TSpawnFields shown() const { return form->spawn_fields(); }
    QColor view_at(int x, int y) const { return form->PaintBox1.picture().pixelColor(x, y); }

    test_support::WorkingFolder folder;
    MessageRecorder messages;
    std::unique_ptr<TForm1> form;
};

TEST_F(SpawnEditorWindow, WindowAsDesigned) {
    TForm1& w = start();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Редактор точек появления монстров");
    EXPECT_TRUE(ui::testing::menu_icon_is(w.windowIcon(), "rpg-spawn-editor"));
    EXPECT_EQ(w.client_origin(), QPoint(302, 78));
    EXPECT_EQ(w.size(), QSize(688, 486));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_EQ(w.palette().color(QPalette::Window), ui::colours::clBtnFace);

    struct Control { const char* name; QWidget* widget; QRect bounds; QString caption; };
    auto caption = [](QWidget* widget) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
        return QString();
    };
    const Control controls[] = {
        {"PaintBox1", w.PaintBox1.widget(), {0, 0, 450, 450}, {}},
        {"Bevel2", w.Bevel2.widget(), {456, 24, 217, 65}, {}},
        {"Label1", w.Label1.widget(), {464, 32, 65, 20}, "Карта №"},
        {"Edit3", w.Edit3.widget(), {544, 32, 33, 21}, "1"},
        {"Button1", w.Button1.widget(), {464, 56, 75, 25}, "Загрузить"},
        {"Button3", w.Button3.widget(), {592, 56, 75, 25}, "Сохранить"},
        {"Bevel1", w.Bevel1.widget(), {456, 96, 217, 57}, {}},
        {"type_form1", w.type_form1.widget(), {464, 104, 145, 21}, ""},
        {"count_form1", w.count_form1.widget(), {616, 104, 49, 21}, "0"},
        {"CheckBox1", w.CheckBox1.widget(), {464, 128, 97, 17}, "Стражник?"},
        {"Button2", w.Button2.widget(), {600, 128, 75, 25}, "Удалить"},
        {"Bevel3", w.Bevel3.widget(), {472, 288, 209, 129}, {}},
        {"Button4", w.Button4.widget(), {504, 296, 25, 25}, "UP"},
        {"Button6", w.Button6.widget(), {480, 320, 25, 25}, "LF"},
        {"Button7", w.Button7.widget(), {528, 320, 25, 25}, "RG"},
        {"Button5", w.Button5.widget(), {504, 344, 25, 25}, "DN"},
        {"ScrollBar1", w.ScrollBar1.widget(), {560, 288, 121, 25}, {}},
        {"ScrollBar2", w.ScrollBar2.widget(), {560, 320, 121, 25}, {}},
        {"ScrollBar3", w.ScrollBar3.widget(), {560, 352, 121, 25}, {}},
        {"Button8", w.Button8.widget(), {592, 384, 75, 25}, "Перекрасить"},
        {"Edit1", w.Edit1.widget(), {8, 456, 49, 21}, "Edit1"},
        {"Edit2", w.Edit2.widget(), {64, 456, 49, 21}, "Edit1"},
        {"Edit4", w.Edit4.widget(), {168, 456, 49, 21}, "Edit1"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->geometry(), c.bounds);
        EXPECT_EQ(caption(c.widget), c.caption);
        if (QString(c.name).startsWith("Bevel")) continue;  // frames lie beneath the controls they hold
        QWidget* hit = w.childAt(c.bounds.center());
        EXPECT_TRUE(hit == c.widget || c.widget->isAncestorOf(hit)) << "the control a click at its centre reaches";
    }
    EXPECT_EQ(w.Label1.widget()->font().pixelSize(), 16);
    for (ui::TScrollBar* bar : {&w.ScrollBar1, &w.ScrollBar2, &w.ScrollBar3}) {
        EXPECT_EQ(bar->kind(), Qt::Horizontal);
        EXPECT_EQ(bar->min(), 0);
        EXPECT_EQ(bar->max(), 255);
        EXPECT_EQ(bar->page_size(), 0);
    }
    EXPECT_EQ(w.ScrollBar1.position(), 255);
    EXPECT_EQ(w.ScrollBar2.position(), 0);
    EXPECT_EQ(w.ScrollBar3.position(), 0);

    EXPECT_EQ(w.type_form1.item_count(), kSpawnMonsterKinds);
    EXPECT_EQ(w.type_form1.item(0), "---нет---");
    EXPECT_EQ(w.type_form1.item(7), "///_КИБЕР_МАСТЕР_\\\\\\");
    EXPECT_EQ(w.type_form1.item(18), "Надзиратель");
    EXPECT_EQ(w.type_form1.item(19), "16");
    EXPECT_EQ(w.type_form1.item(28), "25");
    EXPECT_EQ(w.type_form1.item(32), "");
    EXPECT_EQ(w.type_form1.item_index(), -1);
    EXPECT_FALSE(w.CheckBox1.checked());
    EXPECT_TRUE(w.Timer1.enabled() && w.Timer1.interval() == 40);
    EXPECT_TRUE(w.Timer2.enabled() && w.Timer2.interval() == 100);
    EXPECT_EQ(w.spawns.count(), 1);
    EXPECT_EQ(w.spawns.spawn(1), (TSpawn{120, 120, 1, 2, 0}));
    EXPECT_EQ(w.spawns.selected(), 0);
}

// Save before any load or click writes the start spawn where no file is.
TEST_F(SpawnEditorWindow, StartStateSavedBeforeAnyLoad) {
    TForm1& w = start(false);
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"1", "120,120,1,2,0,"}));
}

TEST_F(SpawnEditorWindow, CursorFieldsShowSpawnUnitsAnywhereAndTheCount) {
    struct Case { QPoint offset; const char* x; const char* y; };
    const Case cases[] = {
        {{100, 50}, "200", "100"}, {{-10, 5}, "-20", "10"}, {{0, 0}, "0", "0"}, {{700, -78}, "1400", "-156"},
    };
    TForm1& w = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x() << ", " << c.offset.y());
        put_cursor(c.offset);
        tick(w.Timer1);
        EXPECT_EQ(w.Edit1.qtext(), c.x);
        EXPECT_EQ(w.Edit2.qtext(), c.y);
        EXPECT_EQ(w.Edit4.qtext(), "1");
    }
    load();
    tick(w.Timer1);
    EXPECT_EQ(w.Edit4.qtext(), "12");
}

// A click 14.5 pixels from a spawn picks it and shows it; 15 pixels away it
// places a new spawn there; of two at the same distance the lower number
// wins.
TEST_F(SpawnEditorWindow, ClicksPickOrPlaceSpawns) {
    TForm1& w = start();
    write_file("mobs_map_file07.prf", crlf({"3", "201,100,3,4,1,", "180,200,5,1,0,", "220,200,6,2,0,"}));
    write_file("map07.prf", read_file("map01.prf"));
    load(QStringLiteral("7"));
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();

    click_map(115, 50);  // dx 14.5: d 210, dist 14
    EXPECT_EQ(w.spawns.selected(), 1);
    EXPECT_EQ(w.type_form1.qtext(), "Призрак");
    EXPECT_EQ(w.count_form1.qtext(), "4");
    EXPECT_TRUE(w.CheckBox1.checked());

    click_map(100, 100);  // 10 pixels from spawns 2 and 3
    EXPECT_EQ(w.spawns.selected(), 2);
    EXPECT_EQ(w.spawns.count(), 3);
    EXPECT_EQ(w.type_form1.qtext(), "Вампир");
    EXPECT_FALSE(w.CheckBox1.checked());

    click_map(125, 100);  // spawn 3 lies at (110, 100): dx 15, d 225, dist 15
    EXPECT_EQ(w.spawns.count(), 4);
    EXPECT_EQ(w.spawns.selected(), 4);
    EXPECT_EQ(w.spawns.spawn(4), (TSpawn{250, 200, 0, 0, 0}));
    EXPECT_EQ(w.type_form1.qtext(), "---нет---");
    EXPECT_EQ(w.count_form1.qtext(), "0");
    EXPECT_EQ(w.spawns.spawn(1), (TSpawn{201, 100, 3, 4, 1})) << "picking stored the shown values back unchanged";
    EXPECT_TRUE(messages.errors().isEmpty());
}

// A click on empty map at (100, 50) places a spawn of kind 0, count 0 at
// x 200, y 100; it flickers until typing 3 into the count turns it orange
// at the next redraw, without a click.
TEST_F(SpawnEditorWindow, NewSpawnFlickersUntilItsCountIsTyped) {
    TForm1& w = start(false);
    click_map(100, 50);
    ASSERT_EQ(w.spawns.count(), 2);
    EXPECT_EQ(w.spawns.spawn(2), (TSpawn{200, 100, 0, 0, 0}));
    EXPECT_EQ(w.spawns.selected(), 2);

    w.Timer1.set_enabled(false);  // nothing but the redraw draws from the generator
    const runtime::TRandomGenerator before = runtime::program_random();
    tick(w.Timer2);
    runtime::TRandomGenerator expected = before;
    const int blue = expected.draw(256), green = expected.draw(256), red = expected.draw(256);
    EXPECT_EQ(view_at(102, 52), QColor(red, green, blue));
    EXPECT_EQ(runtime::program_random().seed(), expected.seed()) << "three draws a redraw";
    EXPECT_EQ(view_at(94, 52), kCyan) << "the new spawn is selected";
    EXPECT_EQ(view_at(62, 62), kYellow);

    type_count(QStringLiteral("3"));
    EXPECT_EQ(w.spawns.spawn(2).mob_count, 3);
    tick(w.Timer2);
    EXPECT_EQ(view_at(102, 52), kOrange);
    EXPECT_EQ(runtime::program_random().seed(), expected.seed()) << "no draws for a spawn with monsters";
}

// Each redraw shows on the screen, pixel for pixel, what painting the whole
// map gives: a spawn without monsters in new colours at every redraw, and
// every change of the spawns in the redraw after it, which the redraws
// after that repeat.
TEST_F(SpawnEditorWindow, ScreenShowsWhatEveryRedrawPaints) {
    TForm1& w = start();
    w.Timer1.set_enabled(false);
    w.Timer2.set_enabled(false);
    load();
    ui::testing::PaintedInFull in_full(w.PaintBox1);
    auto redraw = [&] {
        runtime::TRandomGenerator random = runtime::program_random();
        w.Timer2Timer();
        map_files::draw_spawn_map(in_full.canvas(), w.ground, w.spawns, random);
        ASSERT_EQ(ui::testing::shown(w.PaintBox1.widget()), in_full.picture());
        ASSERT_EQ(w.PaintBox1.picture(), in_full.picture());
    };
    struct Step { const char* what; std::function<void()> change; };
    const Step steps[] = {
        {"the loaded spawns", [] {}},
        {"a new spawn without monsters", [&] {
             click_map(100, 50);
             EXPECT_EQ(w.spawns.count(), 13);
             EXPECT_EQ(w.spawns.spawn(13).mob_count, 0);
         }},
        {"its count typed", [&] { type_count(QStringLiteral("3")); }},
        {"nudged", [&] { ui::testing::click(w.Button6); }},
        {"another spawn selected", [&] { click_map(127, 172); }},
        {"deleted", [&] { ui::testing::click(w.Button2); }},
        {"loaded again", [&] { load(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (int i = 0; i < 3; ++i) redraw();
    }
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// A double click on empty map places one spawn, not two.
TEST_F(SpawnEditorWindow, DoubleClickPlacesOneSpawn) {
    TForm1& w = start(false);
    put_cursor(QPoint(200, 300));
    ui::testing::double_click_at(w.PaintBox1.widget(), QPoint(200, 300));
    EXPECT_EQ(w.spawns.count(), 2);
    EXPECT_EQ(w.spawns.selected(), 2);
    EXPECT_EQ(w.spawns.spawn(2), (TSpawn{400, 600, 0, 0, 0}));
}

// With nothing selected the count text, the nudges and Delete change no
// spawn, and no ring is drawn.
TEST_F(SpawnEditorWindow, NothingSelectedChangesNothing) {
    TForm1& w = start(false);
    type_count(QStringLiteral("4"));
    for (ui::TButton* nudge : {&w.Button4, &w.Button5, &w.Button6, &w.Button7}) ui::testing::click(*nudge);
    ui::testing::click(w.Button2);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(w.spawns.count(), 1);
    EXPECT_EQ(w.spawns.spawn(1), (TSpawn{120, 120, 1, 2, 0}));
    tick(w.Timer2);
    EXPECT_EQ(view_at(61, 61), kYellow);
    EXPECT_EQ(view_at(53, 61), map_files::ground_colour(0)) << "no ring while nothing is selected";
}

TEST_F(SpawnEditorWindow, NudgesMoveTheSelectedSpawnByFiveUnits) {
    TForm1& w = start(false);
    click_map(100, 50);
    for (int i = 0; i < 3; ++i) ui::testing::click(w.Button6);
    EXPECT_EQ(w.spawns.spawn(2).x, 185);
    ui::testing::click(w.Button7);
    EXPECT_EQ(w.spawns.spawn(2).x, 190);
    ui::testing::click(w.Button4);
    ui::testing::click(w.Button4);
    ui::testing::click(w.Button5);
    EXPECT_EQ(w.spawns.spawn(2).y, 95);
    EXPECT_EQ(w.spawns.spawn(1), (TSpawn{120, 120, 1, 2, 0}));
}

// Delete moves the last spawn into the slot and shows it; the count field
// shows one less at the next tick. Deleting the last spawn leaves nothing
// selected; a single spawn stays.
TEST_F(SpawnEditorWindow, DeleteShowsTheSpawnMovedIntoTheSlot) {
    TForm1& w = start();
    write_file("mobs_map_file01.prf", crlf({"4", "20,20,1,1,0,", "60,20,2,2,0,", "100,20,3,3,0,", "140,20,4,4,1,"}));
    load();
    click_map(30, 10);
    ASSERT_EQ(w.spawns.selected(), 2);
    ui::testing::click(w.Button2);
    EXPECT_EQ(w.spawns.count(), 3);
    EXPECT_EQ(w.spawns.spawn(2), (TSpawn{140, 20, 4, 4, 1}));
    EXPECT_EQ(w.spawns.spawn(4), (TSpawn{140, 20, 4, 4, 1}));
    EXPECT_EQ(w.type_form1.qtext(), "Спайдер");
    EXPECT_EQ(w.count_form1.qtext(), "4");
    EXPECT_TRUE(w.CheckBox1.checked());
    tick(w.Timer1);
    EXPECT_EQ(w.Edit4.qtext(), "3");

    click_map(50, 10);  // spawn 3, now the last
    ui::testing::click(w.Button2);
    EXPECT_EQ(w.spawns.count(), 2);
    EXPECT_EQ(w.spawns.selected(), 0);
    EXPECT_EQ(shown(), TSpawnFields());
    ui::testing::choose(w.type_form1, 9);
    ui::testing::click(w.Button3);
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"2", "20,20,1,1,0,", "140,20,4,4,1,"}));

    ui::testing::click(w.Button2);
    click_map(10, 10);
    ui::testing::click(w.Button2);
    ui::testing::click(w.Button2);
    EXPECT_EQ(w.spawns.count(), 1);
    EXPECT_EQ(w.spawns.spawn(1), (TSpawn{140, 20, 4, 4, 1}));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// After a load nothing is selected and the three controls show their design
// state: what they showed for the spawn selected before reaches no loaded
// spawn.
TEST_F(SpawnEditorWindow, LoadLeavesNothingSelected) {
    TForm1& w = start();
    click_map(60, 60);
    ui::testing::choose(w.type_form1, 13);
    type_count(QStringLiteral("9"));
    click_guard_box(QPoint(91, 8));  // right of its caption
    ASSERT_TRUE(w.CheckBox1.checked());
    load();
    EXPECT_EQ(w.spawns.selected(), 0);
    EXPECT_EQ(w.type_form1.item_index(), -1);
    EXPECT_EQ(w.type_form1.qtext(), "");
    EXPECT_EQ(w.count_form1.qtext(), "0");
    EXPECT_FALSE(w.CheckBox1.checked());
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(read_file("mobs_map_file01.prf"), read_file(SAMPLE_DIR "/mobs_map_file01.prf"))
        << "the loaded map is written back byte for byte";
}

// The kind and the guard box reach the spawn at the next click or Save;
// guard 2 shows unticked and is written back as 0 once its spawn was shown.
// A kind outside the list shows its number and is stored back as it was
// read.
TEST_F(SpawnEditorWindow, ControlsReachTheSpawnAtTheNextClickOrSave) {
    TForm1& w = start();
    write_file("mobs_map_file01.prf", crlf({"3", "20,20,40,1,2,", "100,20,2,2,2,", "200,200,1,1,0,"}));
    load();
    click_map(10, 10);
    EXPECT_EQ(w.type_form1.item_index(), -1);
    EXPECT_EQ(w.type_form1.qtext(), "40");
    EXPECT_FALSE(w.CheckBox1.checked());
    click_map(100, 100);
    ui::testing::choose(w.type_form1, 7);
    EXPECT_EQ(w.type_form1.qtext(), "///_КИБЕР_МАСТЕР_\\\\\\") << "a chosen entry shows whole";
    click_guard_box(QPoint(6, 8));  // on the box itself
    EXPECT_EQ(w.spawns.spawn(3), (TSpawn{200, 200, 1, 1, 0})) << "not yet";
    ui::testing::click(w.Button3);
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"3", "20,20,40,1,0,", "100,20,2,2,2,", "200,200,7,1,1,"}));
    click_map(10, 10);
    click_map(100, 100);
    EXPECT_EQ(w.type_form1.qtext(), "///_КИБЕР_МАСТЕР_\\\\\\") << "an entry shown by code shows whole";
}

// A kind box whose text the user cleared holds no kind, though the list
// ends in empty entries.
TEST_F(SpawnEditorWindow, AClearedKindIsSavedAsNone) {
    TForm1& w = start();
    load();
    click_map(67, 202);  // spawn 1 of the sample
    ui::testing::type_into(w.type_form1, QString());
    EXPECT_EQ(w.type_form1.item_index(), -1);
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_TRUE(read_file("mobs_map_file01.prf").starts_with("12\r\n135,404,-1,3,0,\r\n"));
}

// A count text that is not an integer shows the conversion message, with a
// line that names the count box, and blocks clicks on the map and Save until
// it is corrected; the view, Load, Delete and the nudges go on.
TEST_F(SpawnEditorWindow, CountTextThatIsNotANumberBlocksClicksAndSave) {
    TForm1& w = start();
    load();
    click_map(67, 202);  // spawn 1 of the sample
    ASSERT_EQ(w.spawns.selected(), 1);
    const TSpawn first = w.spawns.spawn(1);
    type_count(QStringLiteral("-"));
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("-")));
    EXPECT_EQ(w.spawns.spawn(1), first);
    click_map(300, 300);
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("-")));
    ui::testing::click(w.Button3);
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("-")));
    EXPECT_EQ(w.spawns.count(), 12);
    ui::testing::click(w.Button7);
    EXPECT_EQ(w.spawns.spawn(1).x, first.x + 5);
    tick(w.Timer2);
    EXPECT_TRUE(messages.errors().isEmpty());

    ui::testing::choose(w.type_form1, 9);
    ui::testing::click(w.CheckBox1);
    const TSpawn before_kind = w.spawns.spawn(1);
    type_count(QStringLiteral("ä"));
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("ä"))) << "no 8-bit text holds it";
    ui::testing::click(w.Button3);
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("ä")));
    EXPECT_EQ(w.spawns.spawn(1).mob_type, 9) << "the kind is stored before the count is read";
    EXPECT_EQ(w.spawns.spawn(1).mob_count, before_kind.mob_count);
    EXPECT_EQ(w.spawns.spawn(1).guard, before_kind.guard) << "the guard flag comes after the count";
    ui::testing::clear_text(w.count_form1);
    EXPECT_TRUE(messages.errors().isEmpty()) << "an empty text stores nothing";
    ui::testing::click(w.Button3);
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("")));
    type_count(QStringLiteral("-2"));
    EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("-"))) << "on the way to -2";
    EXPECT_EQ(w.spawns.spawn(1).mob_count, -2);
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// Load of a map whose spawn file is missing shows the file error with the
// new ground drawn and the old spawns still on it.
TEST_F(SpawnEditorWindow, LoadWithoutSpawnFileKeepsTheSpawnsOnTheNewGround) {
    TForm1& w = start(false);
    click_map(60, 60);
    load();
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «mobs_map_file01.prf» не найден в папке «" +
                                          ui::testing::folder_path() +
                                          "». Его пишет «Редактор точек появления монстров» (кнопка «Сохранить» "
                                          "при номере карты «1»).");
    EXPECT_EQ(w.spawns.count(), 1);
    EXPECT_EQ(w.spawns.selected(), 1);
    tick(w.Timer2);
    EXPECT_EQ(view_at(7, 7), map_files::ground_colour(1));
    EXPECT_EQ(view_at(61, 61), kYellow);
    EXPECT_EQ(view_at(53, 61), kCyan);

    load(QStringLiteral("5"));
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "File not found");
    EXPECT_EQ(w.ground.at(1, 1), 1) << "no ground file: nothing changes";
}

// A save over a spawn file that holds spawns this run has not loaded is
// refused before anything is written; after Load it goes on, and a new
// file may be created under any number.
TEST_F(SpawnEditorWindow, SaveOverSpawnsNeverLoadedIsRefused) {
    TForm1& w = start();
    const std::string sample = read_file("mobs_map_file01.prf");
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено: файл mobs_map_file01.prf"));
    EXPECT_EQ(read_file("mobs_map_file01.prf"), sample);
    ui::testing::replace_text(w.Edit3, QStringLiteral("2"));
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(read_file("mobs_map_file02.prf"), crlf({"1", "120,120,1,2,0,"}));
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << "this run's own file";

    load();
    click_map(300, 300);
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(test_support::list_folder(), "map01.prf mobs_map_file01.prf mobs_map_file02.prf");
    EXPECT_TRUE(read_file("mobs_map_file01.prf").starts_with("13\r\n"));
}

// A Load that stops before the spawn file is read whole takes back what the
// earlier whole Load of that map allowed: Save then keeps the file as it is
// now, whatever it holds. A missing spawn file may be created again.
TEST_F(SpawnEditorWindow, LoadThatStopsLetsNoSaveReplaceTheSpawnFile) {
    struct Case {
        const char* what;
        std::function<void()> change_folder;
        const char* load_message;
    };
    std::string fifty_one{"51\r\n"};
    for (int k = 0; k < 51; ++k) fifty_one += "20,20,1,1,0,\r\n";
    const Case cases[] = {
        {"51 spawns", [&] { write_file("mobs_map_file01.prf", fifty_one); },
         "mobs_map_file01.prf: число записей 51"},
        {"count not an integer", [] { write_file("mobs_map_file01.prf", crlf({"3 ", "20,20,1,1,0,"})); },
         "'3 ' is not a valid integer value"},
        {"ground file removed", [] { std::remove("map01.prf"); }, "File not found"},
    };
    TForm1& w = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copy_sample("map01.prf");
        copy_sample("mobs_map_file01.prf");
        load();
        ASSERT_EQ(messages.take_errors(), "");
        c.change_folder();
        const std::string spawn_file = read_file("mobs_map_file01.prf");
        load();
        EXPECT_TRUE(messages.take_errors().startsWith(QString::fromUtf8(c.load_message)));
        ui::testing::click(w.Button3);
        EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено: файл mobs_map_file01.prf"));
        EXPECT_EQ(read_file("mobs_map_file01.prf"), spawn_file);
    }

    copy_sample("map01.prf");
    load();
    ASSERT_EQ(messages.take_errors(), "");
    const int loaded = w.spawns.count();
    std::remove("mobs_map_file01.prf");
    load();
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "File not found");
    EXPECT_EQ(w.spawns.count(), loaded) << "the list stays";
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(read_file("mobs_map_file01.prf"), read_file(SAMPLE_DIR "/mobs_map_file01.prf"))
        << "a spawn file where there is none is made from the list";
}

// A failure while the spawn file is replaced shows the system's message and
// leaves the earlier file whole, with no temporary file beside it.
TEST_F(SpawnEditorWindow, FailedSaveLeavesTheEarlierFile) {
    TForm1& w = start();
    load();
    const std::string sample = read_file("mobs_map_file01.prf");
    click_map(300, 300);
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    ui::testing::click(w.Button3);
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(messages.take_errors(), "I/O error 112\nФайл «mobs_map_file01.prf» в папке «" + ui::testing::folder_path() +
                                          "» не сохранён: на диске нет места. Ни один файл не изменён.");
    EXPECT_EQ(read_file("mobs_map_file01.prf"), sample);
    EXPECT_EQ(test_support::list_folder(), "map01.prf mobs_map_file01.prf");
    ui::testing::click(w.Button3);
    EXPECT_TRUE(read_file("mobs_map_file01.prf").starts_with("13\r\n"));
}

// A map number that leads out of the folder, or that holds a character no
// file name of the folder can bear, reads nothing and writes nothing.
TEST_F(SpawnEditorWindow, MapNumberNoSpawnFileCanBearIsRefused) {
    struct Case {
        QString number;
        const char* on_load;
        const char* on_save;
    };
    const Case cases[] = {
        {QStringLiteral("../1"), "Номер карты не может содержать", "Номер карты не может содержать"},
        {QStringLiteral("..\\1"), "Номер карты не может содержать", "Номер карты не может содержать"},
        {QStringLiteral("1ä"), "Файл не прочитан: в «1ä» есть символ «ä» (U+00E4)", "Символ «ä» (U+00E4) нельзя записать"},
    };
    TForm1& w = start();
    const std::string files = test_support::list_folder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        load(c.number);
        const QString on_load = messages.take_errors();
        EXPECT_TRUE(on_load.startsWith(QString::fromUtf8(c.on_load))) << on_load.toStdString();
        ui::testing::click(w.Button3);
        const QString on_save = messages.take_errors();
        EXPECT_TRUE(on_save.startsWith(QString::fromUtf8(c.on_save))) << on_save.toStdString();
    }
    EXPECT_EQ(w.ground, TMapGrid());
    EXPECT_EQ(test_support::list_folder(), files);
}

// Sample map 1 with its spawns, one of them selected: every spawn shows its
// circle on the ground, the selected one inside its ring.
TEST_F(SpawnEditorWindow, MapViewShowsTheSampleMapWithItsSpawns) {
    TForm1& w = start();
    load();
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    ASSERT_EQ(w.spawns.count(), 12);
    click_map(127, 172);  // the guards
    ASSERT_EQ(w.spawns.selected(), 9);
    EXPECT_TRUE(w.CheckBox1.checked());
    put_cursor(QPoint(330, 180));
    tick(w.Timer1);
    tick(w.Timer2);
    for (int k = 1; k <= w.spawns.count(); ++k) {
        const TSpawn& s = w.spawns.spawn(k);
        SCOPED_TRACE(k);
        const QColor centre = view_at(s.x / 2 + 2, s.y / 2 + 2);
        runtime::TRandomGenerator unused;
        if (s.mob_count != 0) {
            EXPECT_EQ(centre, map_files::spawn_colour(s.mob_count, unused));
        }
        EXPECT_EQ(view_at(s.x / 2 - 4, s.y / 2 + 2), QColor(Qt::black)) << "the left of the circle";
    }
    EXPECT_EQ(view_at(121, 174), kCyan);
    const TSpawn& far_cell = w.spawns.spawn(1);
    EXPECT_EQ(view_at(far_cell.x / 2 + 10, far_cell.y / 2 + 2), map_files::ground_colour(1));
    ui::testing::save_screenshot(&w, "spawn_editor");
}

// Each kind of change is undone with Ctrl+Z and redone with Ctrl+Y or
// Ctrl+Shift+Z (in any layout), the selection coming back with it and shown
// in the controls; Save after an undo writes the spawns as undone, and
// Load clears the history.
TEST_F(SpawnEditorWindow, UndoAndRedoOfEveryKindOfSpawnChange) {
    TForm1& w = start();
    write_file("mobs_map_file01.prf", crlf({"2", "20,20,1,1,0,", "100,20,2,2,0,"}));
    load();
    QWidget* focus = w.Edit3.widget();
    const auto undo = [&] { ui::testing::press_ctrl_key(focus, u'Z'); };
    const auto spawn_list = [&] {
        std::vector<TSpawn> list;
        for (int k = 1; k <= w.spawns.count(); ++k) list.push_back(w.spawns.spawn(k));
        return list;
    };
    click_map(10, 10);
    ui::testing::choose(w.type_form1, 9);
    click_guard_box(QPoint(6, 8));
    click_map(50, 10);    // kind and guard stored into spawn 1, spawn 2 selected
    type_count(QStringLiteral("4"));
    ui::testing::click(w.Button7);  // spawn 2 moved
    click_map(200, 200);  // a spawn placed
    click_map(10, 10);
    ui::testing::click(w.Button2);  // spawn 1 deleted, the new one in its slot
    ASSERT_EQ(spawn_list(), (std::vector<TSpawn>{{400, 400, 0, 0, 0}, {105, 20, 2, 4, 0}}));

    undo();
    EXPECT_EQ(spawn_list(), (std::vector<TSpawn>{{20, 20, 9, 1, 1}, {105, 20, 2, 4, 0}, {400, 400, 0, 0, 0}}));
    EXPECT_EQ(w.spawns.selected(), 1);
    EXPECT_EQ(shown(), (TSpawnFields{9, "1", true}));
    tick(w.Timer1);
    EXPECT_EQ(w.Edit4.qtext(), "3");
    undo();
    EXPECT_EQ(w.spawns.count(), 2);
    EXPECT_EQ(w.spawns.selected(), 2);
    EXPECT_EQ(shown(), (TSpawnFields{2, "4", false}));
    ui::testing::press_ctrl_key(focus, u'Я');
    EXPECT_EQ(w.spawns.spawn(2).x, 100);
    undo();
    EXPECT_EQ(w.spawns.spawn(2), (TSpawn{100, 20, 2, 2, 0}));
    EXPECT_EQ(w.count_form1.qtext(), "2");
    undo();
    EXPECT_EQ(spawn_list(), (std::vector<TSpawn>{{20, 20, 1, 1, 0}, {100, 20, 2, 2, 0}}));
    EXPECT_EQ(w.spawns.selected(), 1);
    EXPECT_EQ(shown(), (TSpawnFields{1, "1", false}));
    undo();
    EXPECT_EQ(spawn_list(), (std::vector<TSpawn>{{20, 20, 1, 1, 0}, {100, 20, 2, 2, 0}}));

    ui::testing::press_ctrl_key(focus, u'Y');
    ui::testing::press_ctrl_key(focus, u'Z', true);
    EXPECT_EQ(spawn_list(), (std::vector<TSpawn>{{20, 20, 9, 1, 1}, {100, 20, 2, 4, 0}}));
    ui::testing::click(w.Button3);
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"2", "20,20,9,1,1,", "100,20,2,4,0,"}));
    undo();
    EXPECT_EQ(w.spawns.spawn(2).mob_count, 2) << "Save keeps the history";
    ui::testing::press_ctrl_key(focus, u'Н');  // Ctrl+Y in a Russian layout

    load();
    undo();
    EXPECT_EQ(spawn_list(), (std::vector<TSpawn>{{20, 20, 9, 1, 1}, {100, 20, 2, 4, 0}})) << "Load clears it";
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// A number typed into the count, key by key, is taken back by one Ctrl+Z.
TEST_F(SpawnEditorWindow, ANumberTypedIntoTheCountIsOneUndoStep) {
    TForm1& w = start();
    write_file("mobs_map_file01.prf", crlf({"1", "20,20,1,1,0,"}));
    load();
    click_map(10, 10);
    type_count(QStringLiteral("45"));
    ASSERT_EQ(w.spawns.spawn(1).mob_count, 45);
    ui::testing::press_ctrl_key(w.count_form1.widget(), u'Z');
    EXPECT_EQ(w.spawns.spawn(1).mob_count, 1);
    EXPECT_EQ(w.count_form1.qtext(), "1");
    ui::testing::press_ctrl_key(w.count_form1.widget(), u'Y');
    EXPECT_EQ(w.spawns.spawn(1).mob_count, 45);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// Closing asks only when the spawns as a Save would write them (the kind
// and guard box included) differ from those last loaded or saved.
TEST_F(SpawnEditorWindow, ClosingAsksOnlyWhenSpawnsWouldBeLost) {
    using ui::CloseAnswer;
    struct Case {
        const char* what;
        std::function<void(TForm1&)> edit;
        CloseAnswer answer;
        bool asked;
        bool closes;
        const char* saved_second_line;  // null: the file stays as loaded
    };
    const auto choose_kind = [this](TForm1& w) {
        click_map(10, 10);
        ui::testing::choose(w.type_form1, 5);
    };
    const Case cases[] = {
        {"loaded, a spawn selected", [this](TForm1&) { click_map(10, 10); }, CloseAnswer::Cancel, false, true,
         nullptr},
        {"moved, then undone",
         [this](TForm1& w) {
             click_map(10, 10);
             ui::testing::click(w.Button4);
             ui::testing::press_ctrl_key(w.Edit3.widget(), u'Z');
         },
         CloseAnswer::Cancel, false, true, nullptr},
        {"moved, then saved",
         [this](TForm1& w) {
             click_map(10, 10);
             ui::testing::click(w.Button4);
             ui::testing::click(w.Button3);
         },
         CloseAnswer::Cancel, false, true, "20,15,1,1,0,"},
        {"kind chosen, cancel", choose_kind, CloseAnswer::Cancel, true, false, nullptr},
        {"kind chosen, don't save", choose_kind, CloseAnswer::DontSave, true, true, nullptr},
        {"kind chosen, save", choose_kind, CloseAnswer::Save, true, true, "20,20,5,1,0,"},
        {"count no number, save refused",
         [this](TForm1&) {
             click_map(10, 10);
             type_count(QStringLiteral("x"));
             messages.take_errors();
         },
         CloseAnswer::Save, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1& w = start();
        write_file("mobs_map_file01.prf", crlf({"1", "20,20,1,1,0,"}));
        load();
        c.edit(w);
        ui::testing::CloseAnswers answers(c.answer);
        EXPECT_EQ(ui::testing::close_window(w), c.closes);
        EXPECT_EQ(answers.asked(), c.asked ? 1 : 0);
        EXPECT_EQ(read_file("mobs_map_file01.prf"),
                  crlf({"1", c.saved_second_line ? c.saved_second_line : "20,20,1,1,0,"}));
        if (!c.closes && c.answer == CloseAnswer::Save) {
            EXPECT_EQ(messages.take_errors(), count_message(QStringLiteral("x")));
        }
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
        form.reset();
    }
}

// The close question names the file its "Сохранить" writes: that of the
// map whose spawns were changed (the one last loaded whole or saved),
// whatever number the box shows now; before any map, the box's number.
TEST_F(SpawnEditorWindow, TheCloseQuestionSavesTheSpawnsOfTheMapEdited) {
    const struct {
        const char* what;
        bool load_first;
        const char* question;
        const char* saved_file;
    } cases[] = {
        {"map 1 loaded, 7 typed", true,
         "Изменения спавнов карты 1 не сохранены. «Сохранить» запишет их в файл mobs_map_file01.prf.",
         "mobs_map_file01.prf"},
        {"nothing loaded, 7 typed", false,
         "Изменения спавнов не сохранены. «Сохранить» запишет их в файл mobs_map_file07.prf, по номеру 7 из поля "
         "«Карта №».",
         "mobs_map_file07.prf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1& w = start();
        write_file("mobs_map_file01.prf", crlf({"1", "20,20,1,1,0,"}));
        if (c.load_first) load();
        click_map(200, 200);  // a new spawn
        ui::testing::replace_text(w.Edit3, QStringLiteral("7"));
        ui::testing::CloseAnswers answers(ui::CloseAnswer::Save);
        EXPECT_TRUE(ui::testing::close_window(w));
        ASSERT_EQ(answers.asked(), 1);
        EXPECT_EQ(answers.questions()[0].text, QString::fromUtf8(c.question));
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
        EXPECT_TRUE(read_file(c.saved_file).ends_with("400,400,0,0,0,\r\n"));
        if (c.load_first) {
            EXPECT_FALSE(test_support::exists("mobs_map_file07.prf"));
        }
        form.reset();
        std::remove("mobs_map_file07.prf");
    }
}

// Ctrl+S presses "Сохранить" (the map of the box), in either layout.
TEST_F(SpawnEditorWindow, CtrlSSaves) {
    TForm1& w = start();
    write_file("mobs_map_file01.prf", crlf({"1", "20,20,1,1,0,"}));
    load();
    for (const QChar letter : {QChar(u'S'), QChar(u'Ы')}) {
        click_map(10, 10);
        ui::testing::choose(w.type_form1, letter == u'S' ? 5 : 6);
        ui::testing::press_ctrl_key(w.Edit3.widget(), letter);
        EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"1", letter == u'S' ? "20,20,5,1,0," : "20,20,6,1,0,"}));
        EXPECT_FALSE(w.has_unsaved_edits());
    }
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// The start spawn, shown or not, is nothing to lose; a spawn placed before
// any Load is.
TEST_F(SpawnEditorWindow, ClosingBeforeAnyLoadAsksOnlyForAChange) {
    TForm1& w = start();
    ui::testing::CloseAnswers answers(ui::CloseAnswer::Cancel);
    click_map(60, 60);
    EXPECT_TRUE(ui::testing::close_window(w));
    EXPECT_EQ(answers.asked(), 0);
    w.show();
    click_map(200, 200);
    EXPECT_FALSE(ui::testing::close_window(w));
    EXPECT_EQ(answers.asked(), 1);
}

}  // namespace
