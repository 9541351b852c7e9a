#pragma once
// The decoration editor's window: the map view on the left, redrawn from
// the ground and decoration grids ten times a second; the map number, Load
// and Save, the decoration list, the edit mode and the ground list on the
// right; the cell under the mouse cursor below the map.

#include "map_files/map_edits.h"
#include "content/map_grid.h"
#include "table_files/save_guard.h"
#include "ui/bevel.h"
#include "ui/painting/bitmap.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_canvas.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/paint_box.h"
#include "ui/program/editor_window.h"
#include "ui/radio_button.h"
#include "ui/timer.h"

#include <QPoint>

#include <string>

namespace decor_editor {

namespace looks {
inline const ui::LabelLook kMapNumberLabel{{"MS Sans Serif", 16}};
}  // namespace looks

class TForm1 : public ui::TForm, public ui::TEditorWindow {
public:
    TForm1();

    content::TMapGrid ground;
    content::TMapGrid decorations;
    ui::TBitmap tile_sheet;

    ui::TPaintBox PaintBox1{this, {0, 0, 450, 450}};
    ui::TBevel Bevel2{this, {456, 8, 217, 65}};
    ui::TLabel Label1{this, {464, 16, 65, 20}, QStringLiteral("Карта №"), looks::kMapNumberLabel};
    ui::TEdit Edit3{this, {544, 16, 33, 21}, QStringLiteral("1")};
    ui::TButton Button1{this, {464, 40, 75, 25}, QStringLiteral("Загрузить")};
    ui::TButton Button3{this, {592, 40, 75, 25}, QStringLiteral("Сохранить")};
    ui::TListBox ListBox1{this, {456, 88, 217, 161}};
    ui::TRadioGroup RadioGroup1{this, {456, 256, 217, 41}, QStringLiteral("Редактировать...")};
    ui::TRadioButton RadioButton1{this, {464, 272, 105, 17}, QStringLiteral("Декорации"), true};
    ui::TRadioButton RadioButton2{this, {560, 272, 105, 17}, QStringLiteral("Почву")};
    ui::TListBox ListBox2{this, {456, 304, 217, 161}};
    ui::TEdit Edit1{this, {8, 456, 49, 21}, QStringLiteral("Edit1")};
    ui::TEdit Edit2{this, {64, 456, 49, 21}, QStringLiteral("Edit1")};
    ui::TButton Button2{this, {344, 456, 75, 25}, QStringLiteral("Button2")};
    ui::TTimer Timer1{this, 40};
    ui::TTimer Timer2{this, 100};

    // The window's own canvas.
    ui::TFormCanvas Canvas{this};

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void PaintBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Button3Click();
    void Button2Click();

    // Painted cells that the map's files do not hold. Closing asks about
    // them naming the files "Сохранить" writes: those of the map they were
    // painted on, whatever number the box shows now (map_close_question.h).
    bool has_unsaved_edits() const noexcept override;
    void save_unsaved_edits() override;
    QString unsaved_edits_question() const override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;
    std::vector<ui::TFollowedList> followed_lists() override;

private:
    // Load's work for a map number.
    void load_map(const std::string& map_number);
    // Column and row of the map cell under a screen position of the mouse
    // cursor, anywhere on the screen.
    QPoint cell_at(QPoint cursor) const;
    void enable_list_of_edit_mode();
    // Save's work for a map number: both layers into that number's files.
    void save_map(const std::string& map_number);
    [[noreturn]] void refuse_save(const std::string& map_number, const std::string& file_name) const;

    // Which map files this run holds whole in its grids.
    table_files::TSaveGuard guard_;
    // The cells painted since the last Load, and whether any is unsaved.
    map_files::TMapEdits edits_{ground, decorations};
};

}  // namespace decor_editor
