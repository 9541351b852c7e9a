#pragma once
// The calculator's window: strength, agility, intellect and level on the
// left, the fourteen derived values in the middle and right frames, and the
// experience that the level needs. Every change of an input box recomputes
// the derived values at once; a change of the level recomputes the
// experience too.

#include "box_value.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/painting/colours.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace stat_calculator {

namespace looks {
inline const ui::FontLook kEditFont{"MS Sans Serif", 16, false, ui::colours::clOlive};
inline const ui::LabelLook kRedLabel{{"MS Sans Serif", 16, false, ui::colours::clRed}, ui::colours::clWhite};
inline const ui::LabelLook kGreenLabel{{"MS Sans Serif", 16, false, ui::colours::clGreen}, ui::colours::clWhite};
inline const ui::LabelLook kNavyLabel{{"MS Sans Serif", 16, false, ui::colours::clNavy}, ui::colours::clWhite};
inline const ui::LabelLook kBlueLabel{{"MS Sans Serif", 16, false, ui::colours::clBlue}, ui::colours::clWhite};
}  // namespace looks

class TForm1 : public ui::TForm {
public:
    TForm1();

    // Controls, in the order of the window's design.
    ui::TBevel Bevel1{this, {24, 24, 177, 153}};
    ui::TBevel Bevel2{this, {208, 24, 297, 273}};
    ui::TBevel Bevel3{this, {512, 104, 81, 113}};
    ui::TLabel Label1{this, {32, 32, 97, 25}, QStringLiteral("Сила"), looks::kRedLabel};
    ui::TEdit str_form{this, {128, 32, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label2{this, {32, 56, 97, 25}, QStringLiteral("Ловкость"), looks::kGreenLabel};
    ui::TEdit agi_form{this, {128, 56, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label3{this, {32, 80, 97, 25}, QStringLiteral("Разум"), looks::kNavyLabel};
    ui::TEdit int_form{this, {128, 80, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label14{this, {32, 112, 97, 25}, QStringLiteral("Уровень"), looks::kNavyLabel};
    ui::TEdit lvl_form{this, {128, 112, 65, 28}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label15{this, {32, 144, 57, 25}, QStringLiteral("Опыт"), looks::kNavyLabel};
    ui::TEdit xp_form{this, {88, 144, 105, 28}, QStringLiteral("1"), looks::kEditFont};
    ui::TButton Button1{this, {24, 184, 177, 25}, QStringLiteral("--- Обновить ---")};
    ui::TLabel Label4{this, {216, 32, 185, 25}, QStringLiteral("Усиление атаки, %"), looks::kRedLabel};
    ui::TEdit attack_form{this, {400, 32, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label5{this, {216, 56, 185, 25}, QStringLiteral("Увиличение здоровья"), looks::kRedLabel};
    ui::TEdit hp_form{this, {400, 56, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label6{this, {216, 80, 185, 25}, QStringLiteral("Сила блока, %"), looks::kRedLabel};
    ui::TEdit block_form{this, {400, 80, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label7{this, {216, 112, 185, 25}, QStringLiteral("Уменьшение задержки"), looks::kGreenLabel};
    ui::TEdit speed_attack_form{this, {400, 112, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TEdit attack_speed_percent_form{this, {520, 112, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label8{this, {216, 136, 185, 25}, QStringLiteral("Уклонение"), looks::kGreenLabel};
    ui::TEdit miss_form{this, {400, 136, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TEdit miss_percent_form{this, {520, 136, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label9{this, {216, 160, 185, 25}, QStringLiteral("Крит"), looks::kGreenLabel};
    ui::TEdit crit_form{this, {400, 160, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TEdit crit_percent_form{this, {520, 160, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label10{this, {216, 184, 185, 25}, QStringLiteral("Защита"), looks::kGreenLabel};
    ui::TEdit defend_form{this, {400, 184, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TEdit defend_percent_form{this, {520, 184, 65, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label11{this, {216, 216, 185, 25}, QStringLiteral("Усиление магии, %"), looks::kBlueLabel};
    ui::TEdit mage_power_form{this, {400, 216, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label12{this, {216, 240, 185, 25}, QStringLiteral("Увиличение маны"), looks::kBlueLabel};
    ui::TEdit mana_form{this, {400, 240, 100, 28}, QStringLiteral("15"), looks::kEditFont};
    ui::TLabel Label13{this, {216, 264, 185, 25}, QStringLiteral("Регенерация маны"), looks::kBlueLabel};
    ui::TEdit manaregen_form{this, {400, 264, 100, 28}, QStringLiteral("15"), looks::kEditFont};

    // Recomputes the fourteen derived values, one box after another.
    void refresh_stats();

    void str_formChange();
    void agi_formChange();
    void int_formChange();
    // The change handler of both the level box and the experience box.
    void lvl_formChange();
    void Button1Click();

private:
    // A primary box never stays empty: clearing it puts "1" in it, which
    // runs its change handler again, nested.
    static void fill_if_empty(ui::TEdit& box);
    void primary_changed(ui::TEdit& box);

    // The boxes the formulas read, each with the label a message names it by.
    const TLabelledBox strength_{str_form, Label1};
    const TLabelledBox agility_{agi_form, Label2};
    const TLabelledBox intellect_{int_form, Label3};
    const TLabelledBox level_{lvl_form, Label14};
    const TLabelledBox delay_{speed_attack_form, Label7};
    const TLabelledBox crit_{crit_form, Label9};
    const TLabelledBox defence_{defend_form, Label10};
};

}  // namespace stat_calculator
