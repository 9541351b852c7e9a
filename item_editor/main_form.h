/*
 * Declares the window that edits one item at a time, with its controls, event handlers and the
 * table behind them. The record on show is items.current; loader copies it into the boxes, and
 * window_values collects the boxes again for a save. The overrides let the surrounding editor
 * shell ask about unsaved edits, save them and load the files again, and they rest on the same
 * handlers as the buttons. The constructor has to bind the boxes in fields_ before a record can be
 * shown or stored.
 */
#pragma once
// The item editor's window: every field of one item, the list of all items
// on the right, and Load, Save and "+".

#include "content/item_catalogue.h"
#include "content/item_table.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/painting/colours.h"
#include "ui/credit.h"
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

namespace item_editor {

namespace looks = ui::looks;

class TForm1 : public ui::TForm, public ui::TEditorWindow {
public:
    // The edition decides the title, the type and quality lists and the quality selected at the
    // start. The ability lists are the same in both.
    explicit TForm1(content::Edition edition);

    // Its current is the number of the record on show, counted from 1. It can differ from the list
    // selection: after a failed save the selection has moved and current has not.
    content::TItemTable items;

    // Controls, in the order of the window's design (bevels first).
    ui::TBevel Bevel2{this, {8, 8, 297, 89}};
    ui::TBevel Bevel1{this, {8, 96, 297, 65}};
    ui::TBevel Bevel3{this, {8, 168, 297, 185}};
    ui::TBevel Bevel4{this, {536, 336, 137, 25}};
    ui::TLabel Label1{this, {16, 16, 81, 25}, QStringLiteral("Название"), looks::kLabel};
    // The designed texts are real input until a record is shown: a "+" with no files on disk
    // stores them, with icon 1, level 1 and the two "3" boxes, as the first item.
    ui::TEdit name_form{this, {96, 16, 201, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label15{this, {16, 40, 81, 25}, QStringLiteral("Иконка"), looks::kLabel};
    ui::TEdit icon_form{this, {96, 40, 201, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label4{this, {16, 64, 81, 25}, QStringLiteral("Тип"), looks::kLabel};
    // The text looks like a chosen type but selects no entry, so the position is -1 until a choice
    // or a Load, and a save writes 0.
    ui::TComboBox type_form{this, {96, 64, 201, 24}, QStringLiteral("Однор. оружие"), looks::kComboFont};
    ui::TLabel Label2{this, {16, 104, 89, 25}, QStringLiteral("Уровень"), looks::kLabel};
    ui::TEdit lvl_form{this, {104, 104, 89, 24}, QStringLiteral("1"), looks::kEditFont};
    ui::TLabel Label7{this, {192, 105, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TEdit add_lvl_form{this, {208, 104, 89, 24}, QStringLiteral("3"), looks::kEditFont};
    ui::TLabel Label3{this, {16, 128, 89, 25}, QStringLiteral("Качество"), looks::kLabel};
    ui::TComboBox q_form{this, {104, 128, 89, 24}, QStringLiteral("Обычное"), looks::kComboFont};
    ui::TLabel Label8{this, {192, 129, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TEdit add_q_form{this, {208, 128, 89, 24}, QStringLiteral("3"), looks::kEditFont};
    ui::TLabel Label9{this, {16, 176, 153, 25}, QStringLiteral("Тип"), looks::kLabel};
    ui::TLabel Label5{this, {168, 176, 81, 25}, QStringLiteral("Значение"), looks::kLabel};
    // The dashes last only until FormCreate selects entry 0. Abilities are bound without an
    // offset, so the position in the list is the number in the file.
    ui::TComboBox abil_type1{this, {16, 200, 180, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type2{this, {16, 224, 180, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type3{this, {16, 248, 180, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type4{this, {16, 272, 180, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TComboBox abil_type5{this, {16, 296, 180, 24}, QStringLiteral("-------"), looks::kComboFont};
    ui::TEdit power1{this, {200, 200, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power2{this, {200, 224, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power3{this, {200, 248, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power4{this, {200, 272, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit power5{this, {200, 296, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TLabel Label6{this, {248, 201, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TLabel Label10{this, {248, 225, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TLabel Label11{this, {248, 249, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TLabel Label12{this, {248, 273, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TLabel Label13{this, {248, 297, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TEdit plus1{this, {264, 200, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit plus2{this, {264, 224, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit plus3{this, {264, 248, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit plus4{this, {264, 272, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TEdit plus5{this, {264, 296, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TLabel Label17{this, {16, 320, 177, 25}, QStringLiteral("Случ. способность"), looks::kLabel};
    // This box and Random_abil_plus_form are fields 23 and 24, the last ones a save writes.
    ui::TEdit Random_abil_power_form{this, {200, 320, 49, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TLabel Label16{this, {248, 321, 17, 25}, QStringLiteral("+"), looks::kCentredLabel};
    ui::TEdit Random_abil_plus_form{this, {264, 320, 33, 24}, QStringLiteral("0"), looks::kEditFont};
    ui::TButton Button1{this, {304, 8, 113, 25}, QStringLiteral("Загрузить")};
    ui::TButton button_save{this, {304, 32, 113, 25}, QStringLiteral("&Сохранить")};
    ui::TButton Button2{this, {312, 88, 105, 25}, QStringLiteral("+")};
    // Entry n stands for record n + 1. The entries are display text: typing a name overwrites one,
    // and loader writes it anew from the table.
    ui::TListBox ListBox1{this, {424, 8, 249, 321}, 13};
    ui::TLabel Label14{this, {544, 336, 126, 22}, ui::credit_caption(), looks::kCreditLabel};

    // Copies record current and its name into the controls, refreshes the
    // list and colours the quality box.
    void loader();

    // Called by the constructor itself; the handlers below it are connected to their controls
    // there.
    void FormCreate();
    void Button1Click();
    void button_saveClick();
    void Button2Click();
    void ListBox1Click();
    void Name_formChange();
    void q_formChange();
    void type_formChange();
    void Label14Click();

    bool has_unsaved_edits() const noexcept override;
    // The Save of button_saveClick, even before the first Load.
    void save_unsaved_edits() override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;

private:
    content::TItemValues window_values() const;
    void colour_quality();
    // The pointers lead to members of this form and are good only while it lives.
    std::array<ui::TComboBox*, 5> ability_boxes();

    // Members are set in the order of their declaration, so this one gets its value after the
    // controls, and the base class before them. The window's look is therefore made from the
    // constructor's argument.
    content::Edition edition_;
    // Ties fields 2 to 24 to their boxes by pointer. Field 1 has no box, so a save leaves it as it
    // was read.
    std::vector<ui::TFieldBinding> fields_;
    // What the boxes showed when the window last showed a record.
    ui::TTypedTexts shown_texts_;
};

}  // namespace item_editor
