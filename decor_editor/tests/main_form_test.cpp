#include "decor_editor/main_form.h"
#include "map_files/map_painting.h"
#include "runtime/file_faults.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"
#include "ui/cursor.h"
#include "ui/testing/window_test.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using content::TMapGrid;
using content::decor_map_text;
using content::ground_map_text;

namespace {

using decor_editor::TForm1;
using test_support::read_file;
using test_support::write_file;
using ui::testing::MessageRecorder;

void copy_sample(const std::string& name) { write_file(name, read_file(std::string(SAMPLE_DIR "/") + name)); }

class DecorEditorWindow : public ::testing::Test {
protected:
    ~DecorEditorWindow() override {
        ui::set_cursor_source_for_tests({});
        runtime::set_write_fault_for_tests({});
    }

    // Starts the program in a working folder holding the sample tile
    // sheet (when asked) and map 1.
    TForm1& start(bool with_tile_sheet = true) {
        if (with_tile_sheet) copy_sample("decor_block.bmp");
        copy_sample("map01.prf");
        copy_sample("dec_map01.prf");
        form = std::make_unique<TForm1>();
        form->show();
        return *form;
    }

    // The mouse cursor at a pixel offset from the window's top-left corner.
    void put_cursor(QPoint offset) {
        const QPoint on_screen = form->client_origin() + offset;
        ui::set_cursor_source_for_tests([on_screen] { return on_screen; });
    }

    // A click on the map view with the cursor at offset when it is handled.
    void click_map(QPoint offset) {
        put_cursor(offset);
        const QRect box = form->PaintBox1.widget()->rect();
        ui::testing::click_at(form->PaintBox1.widget(), box.contains(offset) ? offset : QPoint(5, 5));
    }
    void click_cell(int x, int y) { click_map(QPoint(15 * (x - 1) + 7, 15 * (y - 1) + 7)); }

    // Waits for the timer's next tick, which runs its handler first.
    static void tick(ui::TTimer& timer) {
        QSignalSpy spy(timer.timer(), &QTimer::timeout);
        ASSERT_TRUE(spy.wait(2000));
    }

    static void choose_mode(ui::TRadioButton& button) { ui::testing::click(button); }

    // Whether cell [x][y] of the view shows tile `code`, pixel for pixel.
    bool shows_tile(int x, int y, std::int32_t code) const {
        const QImage cell = form->PaintBox1.picture().copy(15 * (x - 1), 15 * (y - 1), 15, 15);
        return cell == form->tile_sheet.picture().copy(15 * (code - 1), 0, 15, 15);
    }
    // Whether it shows the colour of its ground code, outlined in black.
    bool shows_ground(int x, int y, const QColor& colour) const {
        const QImage& view = form->PaintBox1.picture();
        const int left = 15 * (x - 1), top = 15 * (y - 1);
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 15; ++j) {
                const bool outline = i == 0 || j == 0 || i == 14 || j == 14;
                if (view.pixelColor(left + i, top + j) != (outline ? QColor(Qt::black) : colour)) return false;
            }
        return true;
    }

    test_support::WorkingFolder folder;
    MessageRecorder messages;
    std::unique_ptr<TForm1> form;
};

TEST_F(DecorEditorWindow, StartsInDecorationModeWithTheFirstEntriesSelected) {
    TForm1& w = start();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Редактор декораций карт");
    EXPECT_TRUE(ui::testing::menu_icon_is(w.windowIcon(), "rpg-decor-editor"));
    EXPECT_EQ(w.client_origin(), QPoint(279, 109));
    EXPECT_EQ(w.size(), QSize(688, 486));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.RadioButton1.checked());
    EXPECT_FALSE(w.RadioButton2.checked());
    EXPECT_EQ(w.ListBox1.item_count(), 29);
    EXPECT_EQ(w.ListBox1.item(9), "Решётка");
    EXPECT_EQ(w.ListBox2.item(3), "Подьём");
    EXPECT_EQ(w.ListBox1.item_index(), 0);
    EXPECT_EQ(w.ListBox2.item_index(), 0);
    EXPECT_TRUE(w.ListBox1.enabled());
    EXPECT_FALSE(w.ListBox2.enabled());
    EXPECT_EQ(w.tile_sheet.width(), 420);
    EXPECT_EQ(w.ground, TMapGrid());
    EXPECT_TRUE(w.Timer1.enabled() && w.Timer1.interval() == 40);
    EXPECT_TRUE(w.Timer2.enabled() && w.Timer2.interval() == 100);
}

// Without its tile sheet the program still opens, with nothing selected and
// both lists enabled. A click in ground mode then stores -1, which the
// ground file cannot hold: the save is refused before either file is
// written, though the decorations alone could be.
// A tile sheet that holds no picture is named, with where a good one comes
// from, and the program opens as without one.
TEST_F(DecorEditorWindow, StartWithATileSheetThatIsNoPictureNamesIt) {
    test_support::write_file("decor_block.bmp", "not a picture");
    TForm1& w = start(false);
    EXPECT_EQ(messages.take_errors(),
              "Bitmap image is not valid\nФайл «decor_block.bmp» в папке «" + ui::testing::folder_path() +
                  "» — не рисунок BMP. Это лист плиток декораций, его не пишет ни одна программа: нарисуйте свой "
                  "(один ряд плиток 15 × 15 точек, плитка d — рисунок декорации d).");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ListBox1.item_index(), -1);
}

TEST_F(DecorEditorWindow, StartWithoutTileSheetLeavesListsUnselectedAndSaveRefusesTheClickedCell) {
    TForm1& w = start(false);
    EXPECT_EQ(messages.take_errors(),
              "File not found\nФайл «decor_block.bmp» не найден в папке «" + ui::testing::folder_path() +
                  "». Это лист плиток декораций, его не пишет ни одна программа: нарисуйте свой (один ряд плиток "
                  "15 × 15 точек, плитка d — рисунок декорации d).");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ListBox1.item_index(), -1);
    EXPECT_EQ(w.ListBox2.item_index(), -1);
    EXPECT_TRUE(w.ListBox1.enabled());
    EXPECT_TRUE(w.ListBox2.enabled());
    choose_mode(w.RadioButton2);
    click_cell(4, 6);
    EXPECT_EQ(w.ground.at(4, 6), -1);
    tick(w.Timer2);
    EXPECT_TRUE(shows_ground(4, 6, QColor(0, 0, 0))) << "the colour of the cell before it";
    ui::testing::replace_text(w.Edit3, QStringLiteral("5"));
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.take_errors().startsWith("Карта не сохранена: клетка [4][6] хранит код почвы -1"));
    EXPECT_FALSE(test_support::exists("dec_map05.prf"));
    EXPECT_FALSE(test_support::exists("map05.prf"));
}

TEST_F(DecorEditorWindow, CursorFieldsShowTheCellUnderTheCursorAnywhere) {
    struct Case { QPoint offset; const char* column; const char* row; };
    const Case cases[] = {
        {{0, 0}, "1", "1"},   {{449, 449}, "30", "30"}, {{450, 10}, "31", "1"},    {{14, 15}, "1", "2"},
        {{-20, 0}, "0", "1"}, {{-30, 0}, "-1", "1"},    {{-44, -45}, "-1", "-2"}, {{-1, -14}, "0", "0"},
        {{0, 700}, "1", "47"},
    };
    TForm1& w = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x() << ", " << c.offset.y());
        put_cursor(c.offset);
        tick(w.Timer1);
        EXPECT_EQ(w.Edit1.qtext(), c.column);
        EXPECT_EQ(w.Edit2.qtext(), c.row);
    }
}

// A click stores the entry chosen in the list of the edit mode: in ground
// mode "Подьём" as 9. The redraw shows ground only in ground mode and the
// tiles again in decoration mode; "---НЕТ----" clears a decoration.
TEST_F(DecorEditorWindow, ClicksPaintTheCodeOfTheEditModeAndTheRedrawShowsIt) {
    TForm1& w = start();
    ui::testing::select_entry(w.ListBox1, 5);
    click_cell(3, 4);
    EXPECT_EQ(w.decorations.at(3, 4), 5);
    EXPECT_EQ(w.ground, TMapGrid());

    choose_mode(w.RadioButton2);
    ASSERT_TRUE(w.RadioButton2.checked());
    EXPECT_FALSE(w.RadioButton1.checked());
    EXPECT_FALSE(w.ListBox1.enabled());
    EXPECT_TRUE(w.ListBox2.enabled());
    ui::testing::select_entry(w.ListBox2, 3);
    click_cell(3, 4);
    ui::testing::select_entry(w.ListBox2, 2);
    click_cell(4, 4);
    EXPECT_EQ(w.ground.at(3, 4), 9);
    EXPECT_EQ(w.ground.at(4, 4), 2);
    EXPECT_EQ(w.decorations.at(3, 4), 5);
    EXPECT_EQ(w.ListBox1.item_index(), 5) << "the selections stay";
    tick(w.Timer2);
    EXPECT_TRUE(shows_ground(3, 4, QColor(128, 128, 0)));
    EXPECT_TRUE(shows_ground(4, 4, QColor(64, 128, 84)));

    choose_mode(w.RadioButton1);
    EXPECT_TRUE(w.ListBox1.enabled());
    EXPECT_FALSE(w.ListBox2.enabled());
    tick(w.Timer2);
    EXPECT_TRUE(shows_tile(3, 4, 5));
    ui::testing::select_entry(w.ListBox1, 0);
    click_cell(3, 4);
    EXPECT_EQ(w.decorations.at(3, 4), 0);
    tick(w.Timer2);
    EXPECT_TRUE(shows_ground(3, 4, QColor(128, 128, 0)));
}

TEST_F(DecorEditorWindow, ClickWithTheCursorOffTheMapChangesNothing) {
    TForm1& w = start();
    ui::testing::select_entry(w.ListBox1, 7);
    for (QPoint offset : {QPoint(-20, 5), QPoint(5, -1), QPoint(450, 10), QPoint(10, 450), QPoint(-30, -30)}) {
        click_map(offset);
        EXPECT_EQ(w.decorations, TMapGrid()) << offset.x() << ", " << offset.y();
    }
    EXPECT_TRUE(messages.errors().isEmpty());
}

// The loaded sample map in both modes: every cell shows its tile or its
// ground colour; the screenshots show the same.
TEST_F(DecorEditorWindow, MapViewShowsTheLoadedMapInEachMode) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
    const TMapGrid decorations = w.decorations;
    auto expect_view = [&](bool with_tiles) {
        int tiles = 0;
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x) {
                const std::int32_t code = w.decorations.at(x, y);
                if (with_tiles && code != 0) {
                    ++tiles;
                    EXPECT_TRUE(shows_tile(x, y, code)) << x << ", " << y;
                } else {
                    EXPECT_TRUE(shows_ground(x, y, *map_files::ground_colour(w.ground.at(x, y)))) << x << ", " << y;
                }
            }
        return tiles;
    };
    tick(w.Timer2);
    EXPECT_GT(expect_view(true), 20);
    ui::testing::save_screenshot(&w, "decor_editor_decorations");

    choose_mode(w.RadioButton2);
    tick(w.Timer2);
    expect_view(false);
    ui::testing::save_screenshot(&w, "decor_editor_ground");
    EXPECT_EQ(w.decorations, decorations);

    choose_mode(w.RadioButton1);
    tick(w.Timer2);
    expect_view(true);
}

// Each redraw shows on the screen, pixel for pixel, what painting the whole
// map gives, whether it repeats the redraw before it or not: after a
// change of a cell or of the mode, on the first cell that takes the brush
// colour the previous redraw left (ground code 3 has no colour of its
// own), and over the tile sheet drawn on the window.
TEST_F(DecorEditorWindow, ScreenShowsWhatEveryRedrawPaints) {
    TForm1& w = start();
    w.Timer2.set_enabled(false);
    ui::testing::click(w.Button1);
    w.ground.at(1, 1) = 3;
    w.ground.at(30, 30) = 9;
    auto in_full = std::make_unique<ui::testing::PaintedInFull>(w.PaintBox1);
    auto redraw = [&] {
        w.Timer2Timer();
        map_files::draw_decor_map(in_full->canvas(), w.ground, w.decorations, w.tile_sheet,
                                     w.RadioButton1.checked());
        ASSERT_EQ(ui::testing::shown(w.PaintBox1.widget()), in_full->picture());
        ASSERT_EQ(w.PaintBox1.picture(), in_full->picture());
    };
    struct Step { const char* what; std::function<void()> change; };
    const Step steps[] = {
        {"the loaded map", [] {}},
        {"the same map again", [] {}},
        {"a decoration placed", [&] {
             ui::testing::select_entry(w.ListBox1, 7);
             click_cell(5, 6);
         }},
        {"a decoration cleared", [&] {
             ui::testing::select_entry(w.ListBox1, 0);
             click_cell(5, 6);
         }},
        {"ground mode", [&] { choose_mode(w.RadioButton2); }},
        {"a ground cell changed", [&] {
             ui::testing::select_entry(w.ListBox2, 3);
             click_cell(30, 30);
         }},
        {"the tile sheet over the map", [&] {
             ui::testing::click(w.Button2);
             in_full = std::make_unique<ui::testing::PaintedInFull>(w.PaintBox1);
         }},
        {"decoration mode", [&] { choose_mode(w.RadioButton1); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (int i = 0; i < 3; ++i) redraw();
    }
    EXPECT_NE(in_full->picture().pixelColor(7, 7), QColor(Qt::white)) << "cell [1][1] in the colour left last";
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// Load reads the ground file, then the decoration file; a failure stops it
// where it happens.
TEST_F(DecorEditorWindow, LoadReadsTheGroundFirst) {
    struct Case { const char* what; bool ground_file, decor_file; bool ground_replaced; const char* error; };
    const Case cases[] = {
        {"both files", true, true, true, nullptr},
        {"no decoration file", true, false, true, "File not found"},
        {"no ground file", false, true, false, "File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1& w = start();
        ui::testing::click(w.Button1);  // map 1
        const TMapGrid map1_ground = w.ground, map1_decorations = w.decorations;
        std::string ground7(30 * 32, '0'), decor7;
        for (int y = 0; y < 30; ++y) ground7.replace(32 * static_cast<std::size_t>(y) + 30, 2, "\r\n");
        ground7[0] = '9';
        for (int y = 0; y < 30; ++y) decor7 += std::string(60, '1') + "\r\n";
        if (c.ground_file) write_file("map07.prf", ground7);
        if (c.decor_file) write_file("dec_map07.prf", decor7);
        ui::testing::replace_text(w.Edit3, QStringLiteral("7"));
        ui::testing::click(w.Button1);
        EXPECT_EQ(ui::testing::first_line(messages.take_errors()), c.error ? c.error : "");
        EXPECT_EQ(w.ground.at(1, 1), c.ground_replaced ? 9 : map1_ground.at(1, 1));
        EXPECT_EQ(w.ground.at(2, 1), c.ground_replaced ? 0 : map1_ground.at(2, 1));
        EXPECT_EQ(w.decorations == map1_decorations, c.error != nullptr);
        tick(w.Timer2);
        if (c.error) {  // the decorations of map 1 over whichever ground is loaded
            EXPECT_TRUE(shows_tile(11, 2, 6));
            EXPECT_TRUE(shows_ground(1, 1, *map_files::ground_colour(w.ground.at(1, 1))));
        } else {
            EXPECT_TRUE(shows_tile(1, 1, 11));
        }
        std::remove("map07.prf");
        std::remove("dec_map07.prf");
        form.reset();
    }
}

// Both files of a map are one save: the decoration file first, and neither
// is replaced when the other cannot be written.
TEST_F(DecorEditorWindow, SaveWritesBothMapFilesOrNeither) {
    struct Case { const char* failing; std::size_t files_written; bool replaced; };
    const Case cases[] = {
        {nullptr, 2, true},
        {"dec_map07.prf", 1, false},
        {"map07.prf", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing ? c.failing : "no failure");
        TForm1& w = start();
        const std::string earlier_ground = read_file("map01.prf"), earlier_decorations = read_file("dec_map01.prf");
        write_file("map07.prf", earlier_ground);
        write_file("dec_map07.prf", earlier_decorations);
        ui::testing::replace_text(w.Edit3, QStringLiteral("7"));
        ui::testing::click(w.Button1);
        w.ground = TMapGrid{};
        w.decorations = TMapGrid{};
        ui::testing::select_entry(w.ListBox1, 4);
        click_cell(1, 1);
        std::vector<std::string> written;
        runtime::set_write_fault_for_tests([&](const std::string& name) {
            written.push_back(name);
            return c.failing && name == c.failing ? ENOSPC : 0;
        });
        ui::testing::click(w.Button3);
        runtime::set_write_fault_for_tests({});
        EXPECT_EQ(ui::testing::first_line(messages.take_errors()), c.failing ? "I/O error 112" : "");
        const std::vector<std::string> order{"dec_map07.prf", "map07.prf"};
        EXPECT_EQ(written, std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(c.files_written)));
        std::string new_decor = "04" + std::string(58, '0') + "\r\n", new_ground;
        for (int y = 2; y <= 30; ++y) new_decor += std::string(60, '0') + "\r\n";
        for (int y = 1; y <= 30; ++y) new_ground += std::string(30, '0') + "\r\n";
        EXPECT_EQ(read_file("dec_map07.prf"), c.replaced ? new_decor : earlier_decorations);
        EXPECT_EQ(read_file("map07.prf"), c.replaced ? new_ground : earlier_ground);
        EXPECT_EQ(test_support::list_folder(), "dec_map01.prf dec_map07.prf decor_block.bmp map01.prf map07.prf");
        form.reset();
    }
}

TEST_F(DecorEditorWindow, MapNumberLeadingOutOfTheFolderIsRefused) {
    TForm1& w = start();
    const std::string files = test_support::list_folder();
    for (const QString& number : {QStringLiteral("../1"), QStringLiteral("..\\1")}) {
        SCOPED_TRACE(number.toStdString());
        ui::testing::replace_text(w.Edit3, number);
        ui::testing::click(w.Button1);
        EXPECT_TRUE(messages.take_errors().startsWith("Номер карты не может содержать"));
        ui::testing::click(w.Button3);
        EXPECT_TRUE(messages.take_errors().startsWith("Номер карты не может содержать"));
    }
    EXPECT_EQ(w.ground, TMapGrid());
    EXPECT_EQ(test_support::list_folder(), files);
}

TEST_F(DecorEditorWindow, AMapNumberThatNoFileCanBearIsAReadFailureOnLoad) {
    TForm1& w = start();
    ui::testing::replace_text(w.Edit3, QStringLiteral("1ä"));
    ui::testing::click(w.Button1);
    EXPECT_TRUE(messages.take_errors().startsWith("Файл не прочитан: в «1ä» есть символ «ä» (U+00E4)"));
}

// A map this run has not loaded whole under a number is never saved over
// files of that number that hold a map.
TEST_F(DecorEditorWindow, SaveNeverReplacesAMapThatWasNotLoaded) {
    TForm1& w = start();
    const std::string ground = read_file("map01.prf"), decorations = read_file("dec_map01.prf");
    const auto map_1_is_unchanged = [&] {
        EXPECT_EQ(read_file("map01.prf"), ground);
        EXPECT_EQ(read_file("dec_map01.prf"), decorations);
    };
    // Save at start: the empty grids would wipe map 1.
    ui::testing::click(w.Button3);
    QString refusal = messages.take_errors();
    EXPECT_TRUE(refusal.startsWith("Карта 1 не сохранена: файл dec_map01.prf уже содержит карту")) << refusal.toStdString();
    map_1_is_unchanged();

    // A Load that stopped half-way: the new ground, the old decorations.
    write_file("dec_map01.prf", "0x\r\n");
    ui::testing::click(w.Button1);
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "'0x' is not a valid integer value");
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.take_errors().startsWith("Карта 1 не сохранена"));
    EXPECT_EQ(read_file("dec_map01.prf"), "0x\r\n");
    write_file("dec_map01.prf", decorations);

    // A map loaded whole saves under its own number, and a new map where no
    // files are; a loaded map is not saved over another map's files.
    ui::testing::click(w.Button1);
    ui::testing::click(w.Button3);
    EXPECT_EQ(messages.take_errors(), "");
    map_1_is_unchanged();
    ui::testing::replace_text(w.Edit3, QStringLiteral("2"));
    ui::testing::click(w.Button3);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("map02.prf"), ground);
    write_file("map03.prf", ground);
    ui::testing::replace_text(w.Edit3, QStringLiteral("3"));
    ui::testing::click(w.Button3);
    EXPECT_TRUE(messages.take_errors().startsWith("Карта 3 не сохранена: файл map03.prf"));
    EXPECT_FALSE(test_support::exists("dec_map03.prf"));
}

// Button2 draws the whole sheet at the window's top-left corner, without its
// transparent colour; the next redraw paints the map over it.
TEST_F(DecorEditorWindow, TileSheetShowsOverTheMapUntilTheNextRedraw) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    tick(w.Timer2);
    const QImage map = w.PaintBox1.picture().copy();
    w.Timer2.set_enabled(false);
    ui::testing::click(w.Button2);
    const QImage shown = w.PaintBox1.picture();
    const QColor left_out = w.tile_sheet.transparent_colour();
    int sheet_pixels = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 420; ++x) {
            const QColor sheet = w.tile_sheet.pixel(x, y);
            const QColor expected = sheet == left_out ? map.pixelColor(x, y) : sheet;
            ASSERT_EQ(shown.pixelColor(x, y), expected) << x << ", " << y;
            sheet_pixels += sheet != left_out;
        }
    EXPECT_GT(sheet_pixels, 0);
    EXPECT_EQ(shown.copy(0, 15, 450, 435), map.copy(0, 15, 450, 435));
    EXPECT_EQ(ui::testing::grab(&w).pixelColor(0, 0), shown.pixelColor(0, 0));
    w.Timer2.set_enabled(true);
    tick(w.Timer2);
    EXPECT_EQ(w.PaintBox1.picture(), map);
}

// Ctrl+Z takes back the painted cells from the latest, Ctrl+Y and
// Ctrl+Shift+Z paint them again, in any keyboard layout and wherever the
// focus is; the view shows it at the next redraw. Save keeps the history
// and writes the map as undone; Load clears it.
TEST_F(DecorEditorWindow, UndoAndRedoOfPaintedCells) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    const TMapGrid loaded_ground = w.ground, loaded_decorations = w.decorations;
    QWidget* focus = w.Edit3.widget();
    ui::testing::select_entry(w.ListBox1, 5);
    click_cell(2, 3);
    choose_mode(w.RadioButton2);
    ui::testing::select_entry(w.ListBox2, 3);
    click_cell(4, 5);
    click_cell(4, 6);
    ASSERT_EQ(w.ground.at(4, 6), 9);

    ui::testing::press_ctrl_key(focus, u'Z');
    EXPECT_EQ(w.ground.at(4, 6), loaded_ground.at(4, 6));
    EXPECT_EQ(w.ground.at(4, 5), 9);
    ui::testing::press_ctrl_key(focus, u'Я');  // the same key in a Russian layout
    EXPECT_EQ(w.ground, loaded_ground);
    EXPECT_EQ(w.decorations.at(2, 3), 5);
    choose_mode(w.RadioButton1);
    tick(w.Timer2);
    EXPECT_TRUE(shows_tile(2, 3, 5));
    ui::testing::press_ctrl_key(focus, u'Z');
    EXPECT_EQ(w.decorations, loaded_decorations);
    tick(w.Timer2);
    EXPECT_FALSE(shows_tile(2, 3, 5));
    ui::testing::press_ctrl_key(focus, u'Z');  // nothing left to undo
    EXPECT_EQ(w.ground, loaded_ground);

    ui::testing::press_ctrl_key(focus, u'Y');
    EXPECT_EQ(w.decorations.at(2, 3), 5);
    tick(w.Timer2);
    EXPECT_TRUE(shows_tile(2, 3, 5));
    ui::testing::press_ctrl_key(focus, u'Z', true);
    EXPECT_EQ(w.ground.at(4, 5), 9);
    EXPECT_EQ(w.ground.at(4, 6), loaded_ground.at(4, 6));

    ui::testing::click(w.Button3);
    TMapGrid expected_ground = loaded_ground, expected_decorations = loaded_decorations;
    expected_ground.at(4, 5) = 9;
    expected_decorations.at(2, 3) = 5;
    EXPECT_EQ(read_file("map01.prf"), ground_map_text(expected_ground));
    EXPECT_EQ(read_file("dec_map01.prf"), decor_map_text(expected_decorations));
    ui::testing::press_ctrl_key(focus, u'Z');
    EXPECT_EQ(w.ground, loaded_ground) << "Save keeps the history";

    ui::testing::click(w.Button1);
    EXPECT_EQ(w.ground, expected_ground);
    ui::testing::press_ctrl_key(focus, u'Z');
    ui::testing::press_ctrl_key(focus, u'Y');
    EXPECT_EQ(w.ground, expected_ground) << "Load clears the history";
    EXPECT_EQ(w.decorations, expected_decorations);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// Closing asks only when cells differ from the map as last loaded or
// saved: "Сохранить" saves with every check and closes only when the save
// went through, "Не сохранять" closes, "Отмена" keeps the window.
TEST_F(DecorEditorWindow, ClosingAsksOnlyWhenCellsWouldBeLost) {
    using ui::CloseAnswer;
    struct Case {
        const char* what;
        std::function<void(TForm1&)> edit;
        CloseAnswer answer;
        bool asked;
        bool closes;
        bool saved;
        bool disk_full = false;
    };
    const auto paint = [this](TForm1& w) {
        ui::testing::select_entry(w.ListBox1, 7);
        click_cell(1, 1);
    };
    const Case cases[] = {
        {"loaded, untouched", [](TForm1&) {}, CloseAnswer::Cancel, false, true, false},
        {"painted, then undone", [&](TForm1& w) { paint(w); ui::testing::press_ctrl_key(w.Edit3.widget(), u'Z'); },
         CloseAnswer::Cancel, false, true, false},
        {"painted, then saved", [&](TForm1& w) { paint(w); ui::testing::click(w.Button3); }, CloseAnswer::Cancel,
         false, true, true},
        {"painted, cancel", paint, CloseAnswer::Cancel, true, false, false},
        {"painted, don't save", paint, CloseAnswer::DontSave, true, true, false},
        {"painted, save", paint, CloseAnswer::Save, true, true, true},
        {"painted, save fails", paint, CloseAnswer::Save, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1& w = start();
        ui::testing::click(w.Button1);
        c.edit(w);
        const std::string before_close = read_file("dec_map01.prf");
        ui::testing::CloseAnswers answers(c.answer);
        {
            std::optional<runtime::FileFaultScope> disk_full;
            if (c.disk_full) disk_full.emplace(runtime::FileFault{runtime::FileOperation::Write, 1, ENOSPC, true});
            EXPECT_EQ(ui::testing::close_window(w), c.closes);
        }
        EXPECT_EQ(answers.asked(), c.asked ? 1 : 0);
        EXPECT_EQ(w.isVisible(), !c.closes);
        EXPECT_EQ(read_file("dec_map01.prf") != read_file(SAMPLE_DIR "/dec_map01.prf"), c.saved);
        const bool saves_on_close = c.asked && c.answer == CloseAnswer::Save;
        if (saves_on_close && !c.closes) {
            EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "I/O error 112");
        }
        if (!saves_on_close) {
            EXPECT_EQ(read_file("dec_map01.prf"), before_close) << "closing itself writes nothing more";
        }
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
        form.reset();
    }
}

// The close question names the files its "Сохранить" writes: those of the
// map the cells were painted on (the one last loaded whole or saved),
// whatever number the box shows now; before any map, the box's number.
TEST_F(DecorEditorWindow, TheCloseQuestionSavesTheMapThatWasEdited) {
    const auto paint = [this](TForm1& w) {
        ui::testing::select_entry(w.ListBox1, 7);
        click_cell(1, 1);
    };
    const auto type_number = [](TForm1& w, const char* number) {
        ui::testing::replace_text(w.Edit3, QString::fromUtf8(number));
    };
    const struct {
        const char* what;
        std::function<void(TForm1&)> edit;
        const char* question;
        const char* saved;       // the map number whose files the Save writes
        const char* not_written; // a map number with no files afterwards
    } cases[] = {
        {"map 1 loaded, 7 typed",
         [&](TForm1& w) {
             ui::testing::click(w.Button1);
             paint(w);
             type_number(w, "7");
         },
         "Изменения карты 1 не сохранены. «Сохранить» запишет их в файлы dec_map01.prf и map01.prf.", "1", "7"},
        {"map 1 saved as a new map 7, then 3 typed",
         [&](TForm1& w) {
             ui::testing::click(w.Button1);
             type_number(w, "7");
             ui::testing::click(w.Button1);  // "File not found": map 1 stays
             ui::testing::click(w.Button3);
             paint(w);
             type_number(w, "3");
         },
         "Изменения карты 7 не сохранены. «Сохранить» запишет их в файлы dec_map07.prf и map07.prf.", "7", "3"},
        {"nothing loaded, 5 typed",
         [&](TForm1& w) {
             paint(w);
             type_number(w, "5");
         },
         "Изменения не сохранены. «Сохранить» запишет их в файлы dec_map05.prf и map05.prf, по номеру 5 из поля "
         "«Карта №».",
         "5", "1x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1& w = start();
        c.edit(w);
        messages.take_errors();
        const std::string decor_file = std::string("dec_map0") + c.saved + ".prf";
        ui::testing::CloseAnswers answers(ui::CloseAnswer::Save);
        EXPECT_TRUE(ui::testing::close_window(w));
        ASSERT_EQ(answers.asked(), 1);
        EXPECT_EQ(answers.questions()[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(messages.take_errors(), "");
        EXPECT_EQ(read_file(decor_file).substr(0, 2), "07") << "the painted cell";
        EXPECT_FALSE(test_support::exists(std::string("dec_map0") + c.not_written + ".prf"));
        EXPECT_FALSE(test_support::exists(std::string("map0") + c.not_written + ".prf"));
        form.reset();
        for (const char* number : {"5", "7"})
            for (const char* prefix : {"map0", "dec_map0"})
                std::remove((std::string(prefix) + number + ".prf").c_str());
        copy_sample("dec_map01.prf");
    }
}

// Ctrl+S presses "Сохранить" (the map of the box), in either layout.
TEST_F(DecorEditorWindow, CtrlSSaves) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    for (const QChar letter : {QChar(u'S'), QChar(u'Ы')}) {
        ui::testing::select_entry(w.ListBox1, letter == u'S' ? 7 : 8);
        click_cell(1, 1);
        ui::testing::press_ctrl_key(w.Edit3.widget(), letter);
        EXPECT_EQ(read_file("dec_map01.prf").substr(0, 2), letter == u'S' ? "07" : "08");
        EXPECT_FALSE(w.has_unsaved_edits());
    }
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(" | ").toStdString();
}

// Before any Load the grids are all 0: a click there is an edit too.
TEST_F(DecorEditorWindow, ClosingAsksForCellsPaintedBeforeAnyLoad) {
    TForm1& w = start();
    ui::testing::CloseAnswers answers(ui::CloseAnswer::Cancel);
    EXPECT_TRUE(ui::testing::close_window(w));
    EXPECT_EQ(answers.asked(), 0);
    w.show();
    ui::testing::select_entry(w.ListBox1, 4);
    click_cell(3, 3);
    EXPECT_FALSE(ui::testing::close_window(w));
    EXPECT_EQ(answers.asked(), 1);
}

// A map file that holds text where a code belongs stops the Load at that
// cell; the message names the file, the line and the cell. The cells read
// before it hold their new codes, the others the codes they held.
TEST_F(DecorEditorWindow, LoadStoppedAtACellThatIsNoCodeNamesIt) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    const TMapGrid loaded_decorations = w.decorations;
    std::string decor;
    for (int y = 1; y <= 30; ++y) decor += std::string(60, '0').replace(0, 2, "05") + "\r\n";
    decor.replace(11 * 62 + 12, 2, "1x");  // row 12, cell 7
    write_file("dec_map01.prf", decor);
    ui::testing::click(w.Button1);
    EXPECT_EQ(messages.take_errors(), "'1x' is not a valid integer value\nФайл «dec_map01.prf» в папке «" +
                                          ui::testing::folder_path() +
                                          "», строка 12, клетка 7: здесь должно быть целое число.");
    EXPECT_EQ(w.decorations.at(1, 12), 5);
    EXPECT_EQ(w.decorations.at(7, 12), loaded_decorations.at(7, 12));
    EXPECT_EQ(w.decorations.at(1, 13), loaded_decorations.at(1, 13));
}

// A Load that fails before any cell changed forgets nothing: the painted
// cells can still be undone, and closing still asks. One that replaced the
// ground but found no decoration file forgets the steps; the decorations it
// left alone still hold their unsaved cell.
TEST_F(DecorEditorWindow, AFailedLoadKeepsTheEditsOfWhatItLeftAlone) {
    TForm1& w = start();
    ui::testing::click(w.Button1);
    const TMapGrid loaded_decorations = w.decorations;
    ui::testing::select_entry(w.ListBox1, 4);
    click_cell(1, 1);
    ui::testing::replace_text(w.Edit3, QStringLiteral("9"));
    ui::testing::click(w.Button1);
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "File not found");
    EXPECT_EQ(ui::testing::close_answering(w, ui::CloseAnswer::Cancel), (ui::testing::CloseOutcome{true, false}));
    ui::testing::press_ctrl_key(w.Edit3.widget(), u'Z');
    EXPECT_EQ(w.decorations, loaded_decorations);
    ui::testing::press_ctrl_key(w.Edit3.widget(), u'Y');

    write_file("map03.prf", std::string(30, '1') + "\r\n");  // one row, then the read stops
    ui::testing::replace_text(w.Edit3, QStringLiteral("3"));
    ui::testing::click(w.Button1);
    EXPECT_FALSE(messages.take_errors().isEmpty());
    ASSERT_EQ(w.ground.at(30, 1), 1);
    ui::testing::press_ctrl_key(w.Edit3.widget(), u'Z');
    EXPECT_EQ(w.decorations.at(1, 1), 4) << "the steps are forgotten";
    EXPECT_EQ(ui::testing::close_answering(w, ui::CloseAnswer::Cancel), (ui::testing::CloseOutcome{true, false}));
    ui::testing::select_entry(w.ListBox1, 0);
    click_cell(1, 1);
    EXPECT_EQ(ui::testing::close_answering(w, ui::CloseAnswer::Cancel), (ui::testing::CloseOutcome{false, true}))
        << "the decorations are back as loaded, the ground as read";
}

}  // namespace
