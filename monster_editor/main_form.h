/*
 * Declares the editor window: controls at fixed places, the table of monsters behind them, and the
 * handlers that move values between the two. A Load fills the table and shows the current record;
 * a save takes the boxes back through the bindings in fields_ into that record and then writes the
 * files. Selecting another list entry saves the shown record first, so moving through the list
 * also writes. The TEditorWindow overrides let the closing window find out whether typed text
 * would be lost.
 */
#pragma once
// The monster editor's window: every field of one monster, the list of all
// monsters on the right, and Load, Save and "+".

#include "content/monster_table.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/looks.h"
#include "ui/program/editor_window.h"
#include "ui/program/record_binding.h"
#include "ui/program/typed_texts.h"

#include <array>
#include <vector>

namespace monster_editor {

namespace looks = ui::looks;

// Members are built in the order written and destroyed in reverse. The table comes before the
// controls and fields_ after them, so the bindings can refer to controls that exist, and they go
// before the controls do.
class TForm1 : public ui::TForm, public ui::TEditorWindow {
public:
    TForm1();

    // monsters.current counts from 1 while list entries count from 0, so entry 2 is record 3. It
    // is 1 even before a Load, when the count is still 0.
    content::TMonsterTable monsters;

    // Controls, in the order of the window's design (bevels first).
    ui::TBevel Bevel2{this, {8, 8, 297, 401}};
    ui::TBevel Bevel3{this, {8, 416, 297, 161}};
    ui::TLabel Label1{this, {16, 16, 145, 25}, QStringLiteral("Название"), looks::kLabel};
    ui::TEdit name_form{this, {160, 16, 137, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label15{this, {16, 40, 145, 25}, QStringLiteral("Вид"), looks::kLabel};
    ui::TEdit model_form{this, {160, 40, 137, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label4{this, {16, 64, 145, 25}, QStringLiteral("Тип"), looks::kLabel};
    // Entry and field differ by kRankOffset: entry 2 is stored as 3. Typed text that matches no
    // entry is stored as 0.
    ui::TComboBox type_form{this, {160, 64, 137, 24}, QStringLiteral("Обычный"), looks::kComboFont};
    ui::TLabel Label2{this, {16, 104, 89, 25}, QStringLiteral("Уровень"), looks::kLabel};
    ui::TEdit lvl_form{this, {104, 104, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label20{this, {16, 128, 89, 25}, QStringLiteral("Опыт"), looks::kLabel};
    ui::TEdit xp_form{this, {104, 128, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label21{this, {16, 152, 89, 25}, QStringLiteral("Золото"), looks::kLabel};
    ui::TEdit gold_form{this, {104, 152, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label22{this, {16, 176, 89, 25}, QStringLiteral("ID лута"), looks::kLabel};
    ui::TEdit id_loot_form{this, {104, 176, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label3{this, {16, 208, 89, 25}, QStringLiteral("Здоровье"), looks::kLabel};
    ui::TEdit hp_form{this, {104, 208, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label7{this, {16, 232, 89, 25}, QStringLiteral("Защита"), looks::kLabel};
    ui::TEdit defend_form{this, {104, 232, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label8{this, {16, 256, 89, 25}, QStringLiteral("Уклон"), looks::kLabel};
    ui::TEdit miss_form{this, {104, 256, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label14{this, {16, 280, 89, 25}, QStringLiteral("Атака"), looks::kLabel};
    ui::TEdit attack_form{this, {104, 280, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label16{this, {16, 304, 89, 25}, QStringLiteral("Задержка"), looks::kLabel};
    ui::TEdit attack_speed_form{this, {104, 304, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label17{this, {16, 328, 89, 25}, QStringLiteral("Крит"), looks::kLabel};
    ui::TEdit crit_form{this, {104, 328, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label18{this, {16, 352, 89, 25}, QStringLiteral("Дальность"), looks::kLabel};
    ui::TEdit range_form{this, {104, 352, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label19{this, {16, 376, 89, 25}, QStringLiteral("Бег"), looks::kLabel};
    ui::TEdit speed_form{this, {104, 376, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label9{this, {16, 424, 153, 25}, QStringLiteral("Тип"), looks::kLabel};
    ui::TLabel Label5{this, {168, 424, 81, 25}, QStringLiteral("Значение"), looks::kLabel};
    // Ability and power n share a row, each 24 below the last: the fifth is at 448 + 4 * 24 = 544.
    // In a record they alternate, from fields 16 and 17 for the first pair to 24 and 25 for the
    // fifth.
    ui::TComboBox abil_type1{this, {16, 448, 153, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type2{this, {16, 472, 153, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type3{this, {16, 496, 153, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type4{this, {16, 520, 153, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type5{this, {16, 544, 153, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TEdit power1{this, {168, 448, 81, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power2{this, {168, 472, 81, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power3{this, {168, 496, 81, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power4{this, {168, 520, 81, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power5{this, {168, 544, 81, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TButton Button1{this, {304, 8, 113, 25}, QStringLiteral("Загрузить")};
    ui::TButton button_save{this, {304, 32, 113, 25}, QStringLiteral("&Сохранить")};
    ui::TButton Button2{this, {312, 96, 105, 25}, QStringLiteral("+")};
    ui::TListBox ListBox1{this, {424, 8, 185, 569}, 13};

    // Copies record current and its name into the controls and refreshes
    // the list.
    void loader();

    void FormCreate();
    void Button1Click();
    void button_saveClick();
    // The count goes up before the shown record is saved, so a box without an integer stops the
    // save but leaves the added record in the table.
    void Button2Click();
    void ListBox1Click();
    // Changes the list entry only; the stored name waits for a save.
    void Name_formChange();

    bool has_unsaved_edits() const noexcept override;
    void save_unsaved_edits() override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;

private:
    content::TMonsterValues window_values() const;
    std::array<ui::TComboBox*, 5> ability_boxes();

    // Which control shows which field, in the order a save stores them.
    std::vector<ui::TFieldBinding> fields_;
    // What the boxes showed when the window last showed a record.
    ui::TTypedTexts shown_texts_;
};

}  // namespace monster_editor
