#pragma once
// The spawn editor's window: the map view on the left, with the ground of
// the loaded map and every spawn redrawn ten times a second; the map number
// with Load and Save, the selected spawn's kind, count and guard flag with
// Delete, and the four nudge buttons on the right; the cursor position in
// spawn units and the number of spawns below the map.

#include "content/map_grid.h"
#include "spawn_edits.h"
#include "content/spawn_list.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/paint_box.h"
#include "ui/program/editor_window.h"
#include "ui/scroll_bar.h"
#include "ui/timer.h"

#include <QPoint>

#include <string>

namespace spawn_editor {

// How the message of a monster count that is no integer names its box.
inline constexpr char kCountBoxName[] = "числа монстров (справа от вида монстра)";

namespace looks {
inline const ui::LabelLook kMapNumberLabel{{"MS Sans Serif", 16}};
}  // namespace looks

class TForm1 : public ui::TForm, public content::TSpawnControls, public ui::TEditorWindow {
public:
    TForm1();

    content::TSpawnList spawns;
    content::TMapGrid ground;

    ui::TPaintBox PaintBox1{this, {0, 0, 450, 450}};
    ui::TBevel Bevel2{this, {456, 24, 217, 65}};
    ui::TLabel Label1{this, {464, 32, 65, 20}, QStringLiteral("Карта №"), looks::kMapNumberLabel};
    ui::TEdit Edit3{this, {544, 32, 33, 21}, QStringLiteral("1")};
    ui::TButton Button1{this, {464, 56, 75, 25}, QStringLiteral("Загрузить")};
    ui::TButton Button3{this, {592, 56, 75, 25}, QStringLiteral("Сохранить")};
    ui::TBevel Bevel1{this, {456, 96, 217, 57}};
    ui::TComboBox type_form1{this, {464, 104, 145, 21}, QString()};
    ui::TEdit count_form1{this, {616, 104, 49, 21}, QStringLiteral("0")};
    ui::TCheckBox CheckBox1{this, {464, 128, 97, 17}, QStringLiteral("Стражник?")};
    ui::TButton Button2{this, {600, 128, 75, 25}, QStringLiteral("Удалить")};
    ui::TBevel Bevel3{this, {472, 288, 209, 129}};
    ui::TButton Button4{this, {504, 296, 25, 25}, QStringLiteral("UP")};
    ui::TButton Button6{this, {480, 320, 25, 25}, QStringLiteral("LF")};
    ui::TButton Button7{this, {528, 320, 25, 25}, QStringLiteral("RG")};
    ui::TButton Button5{this, {504, 344, 25, 25}, QStringLiteral("DN")};
    ui::TScrollBar ScrollBar1{this, {560, 288, 121, 25}, {0, 255, 255, 0}};
    ui::TScrollBar ScrollBar2{this, {560, 320, 121, 25}, {0, 255, 0, 0}};
    ui::TScrollBar ScrollBar3{this, {560, 352, 121, 25}, {0, 255, 0, 0}};
    ui::TButton Button8{this, {592, 384, 75, 25}, QStringLiteral("Перекрасить")};
    ui::TEdit Edit1{this, {8, 456, 49, 21}, QStringLiteral("Edit1")};
    ui::TEdit Edit2{this, {64, 456, 49, 21}, QStringLiteral("Edit1")};
    ui::TEdit Edit4{this, {168, 456, 49, 21}, QStringLiteral("Edit1")};
    ui::TTimer Timer1{this, 40};
    ui::TTimer Timer2{this, 100};

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void PaintBox1Click();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void count_form1Change();

    // The three spawn controls, as the spawn list reads and sets them.
    content::TSpawnFields spawn_fields() const override;
    void show_spawn_fields(const content::TSpawnFields& fields) override;

    // Spawn changes that the map's spawn file does not hold. Closing asks
    // about them naming the file "Сохранить" writes: that of the map they
    // were made on, whatever number the box shows now (map_close_question.h).
    bool has_unsaved_edits() const noexcept override;
    void save_unsaved_edits() override;
    QString unsaved_edits_question() const override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;
    std::vector<ui::TFollowedList> followed_lists() override;

private:
    // Load's work for a map number.
    void load_map(const std::string& map_number);
    // The pixel on the map view of a screen position of the mouse cursor,
    // anywhere on the screen.
    QPoint on_map(QPoint cursor) const;
    void nudge(std::int32_t dx, std::int32_t dy);
    // Save's work for a map number: the kind and guard flag shown stored,
    // then the spawns into that number's spawn file.
    void save_spawns_of(const std::string& map_number);

    // The spawn changes since the last Load, and whether any is unsaved.
    TSpawnEdits edits_{spawns};
};

}  // namespace spawn_editor
