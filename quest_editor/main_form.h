#pragma once
// The quest editor's window: the name and hint of one quest, its five
// conditions and five actions, the list of quest names on the right, and
// Load, Save and "+".

#include "content/quest_table.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/credit.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/looks.h"
#include "ui/memo.h"
#include "ui/program/editor_window.h"
#include "ui/program/record_binding.h"
#include "ui/program/typed_texts.h"

#include <optional>
#include <string>
#include <vector>

namespace quest_editor {

namespace looks = ui::looks;

// The name: "MS Sans Serif" 16 pixels, green.
inline const ui::FontLook kNameFont{"MS Sans Serif", 16, false, ui::colours::clGreen};

class TForm1 : public ui::TForm, public ui::TEditorWindow {
public:
    TForm1();

    content::TQuestTable quests;

    // Controls, in the order of the window's design (bevels first).
    ui::TBevel Bevel2{this, {8, 8, 457, 505}};
    ui::TBevel Bevel4{this, {312, 480, 137, 25}};
    ui::TLabel Label1{this, {16, 16, 81, 25}, QStringLiteral("Название"), looks::kLabel};
    ui::TEdit name_form{this, {104, 16, 185, 28}, QStringLiteral("ЫыblbI"), kNameFont};
    ui::TLabel Label2{this, {16, 48, 81, 25}, QStringLiteral("Подсказка"), looks::kLabel};
    ui::TMemo tip_form{this, {104, 48, 353, 65}, QStringLiteral("Memo1")};
    ui::TButton Button1{this, {304, 128, 57, 25}, QStringLiteral("Загрузить")};
    ui::TButton button_save{this, {368, 128, 65, 25}, QStringLiteral("&Сохранить")};
    ui::TButton Button2{this, {304, 152, 129, 25}, QStringLiteral("+")};
    ui::TLabel Label3{this, {64, 144, 113, 25}, QStringLiteral("Требование"), looks::kLabel};
    ui::TLabel Label4{this, {184, 144, 25, 25}, QStringLiteral("ID"), looks::kLabel};
    ui::TLabel Label5{this, {216, 144, 81, 25}, QStringLiteral("Кол-во"), looks::kLabel};
    ui::TComboBox cond_form1{this, {16, 176, 165, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox cond_form2{this, {16, 200, 165, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox cond_form3{this, {16, 224, 165, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox cond_form4{this, {16, 248, 165, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox cond_form5{this, {16, 272, 165, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TEdit cond_id_form1{this, {184, 176, 25, 21}, QStringLiteral("0")};
    ui::TEdit cond_id_form2{this, {184, 200, 25, 21}, QStringLiteral("0")};
    ui::TEdit cond_id_form3{this, {184, 224, 25, 21}, QStringLiteral("0")};
    ui::TEdit cond_id_form4{this, {184, 248, 25, 21}, QStringLiteral("0")};
    ui::TEdit cond_id_form5{this, {184, 272, 25, 21}, QStringLiteral("0")};
    ui::TEdit cond_var1{this, {216, 176, 81, 21}, QStringLiteral("0")};
    ui::TEdit cond_var2{this, {216, 200, 81, 21}, QStringLiteral("0")};
    ui::TEdit cond_var3{this, {216, 224, 81, 21}, QStringLiteral("0")};
    ui::TEdit cond_var4{this, {216, 248, 81, 21}, QStringLiteral("0")};
    ui::TEdit cond_var5{this, {216, 272, 81, 21}, QStringLiteral("0")};
    ui::TLabel Label6{this, {64, 336, 113, 25}, QStringLiteral("Действие"), looks::kLabel};
    ui::TLabel Label7{this, {184, 336, 25, 25}, QStringLiteral("ID"), looks::kLabel};
    ui::TLabel Label8{this, {216, 336, 81, 25}, QStringLiteral("Значение"), looks::kLabel};
    ui::TComboBox action_form1{this, {16, 368, 161, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox action_form2{this, {16, 392, 161, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox action_form3{this, {16, 416, 161, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox action_form4{this, {16, 440, 161, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TComboBox action_form5{this, {16, 464, 161, 24}, QStringLiteral("---нет----"), looks::kComboFont};
    ui::TEdit action_id_form1{this, {184, 368, 25, 21}, QStringLiteral("0")};
    ui::TEdit action_id_form2{this, {184, 392, 25, 21}, QStringLiteral("0")};
    ui::TEdit action_id_form3{this, {184, 416, 25, 21}, QStringLiteral("0")};
    ui::TEdit action_id_form4{this, {184, 440, 25, 21}, QStringLiteral("0")};
    ui::TEdit action_id_form5{this, {184, 464, 25, 21}, QStringLiteral("0")};
    ui::TEdit action_var1{this, {216, 368, 81, 21}, QStringLiteral("0")};
    ui::TEdit action_var2{this, {216, 392, 81, 21}, QStringLiteral("0")};
    ui::TEdit action_var3{this, {216, 416, 81, 21}, QStringLiteral("0")};
    ui::TEdit action_var4{this, {216, 440, 81, 21}, QStringLiteral("0")};
    ui::TEdit action_var5{this, {216, 464, 81, 21}, QStringLiteral("0")};
    ui::TListBox ListBox1{this, {312, 184, 145, 289}, 13};
    ui::TLabel Label14{this, {320, 480, 126, 22}, ui::credit_caption(), looks::kCreditLabel};

    // Copies the fields of quest current into the kind selectors and the
    // id, amount and value boxes; the name and the hint stay as they are.
    void loader();
    // Takes the window's values into quest current, after asking about an
    // edited hint that would lose lines (confirm_hint_cut).
    void saver();

    void FormCreate();
    void button_saveClick();
    void Button1Click();
    void ListBox1Click();
    void Button2Click();
    void name_formChange();
    void Label14Click();

    bool has_unsaved_edits() const noexcept override;
    void save_unsaved_edits() override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;

private:
    content::TQuestValues window_values() const;
    // The hint to store: as it was read while the box is not edited, else
    // the first lines the box shows, joined.
    std::string hint_to_store() const;
    // An edited hint that the box shows in more lines than are stored,
    // the later ones holding text, loses them: before anything is stored
    // the user is told so and chooses to save the first five lines or to
    // stop the Save (ECancelled). A text whose cut was agreed to is not
    // asked about again while it stays as it is.
    void confirm_hint_cut();
    void show_quest();

    std::vector<ui::TFieldBinding> fields_;
    content::TQuestView view_;
    // The bytes of the hint that show_quest put into the box, for as long
    // as the user has not edited it.
    std::optional<std::string> hint_as_read_;
    // The hint text whose later lines the user agreed to drop.
    std::optional<QString> hint_cut_accepted_;
    // What the boxes showed when the window last showed a record.
    ui::TTypedTexts shown_texts_;
};

}  // namespace quest_editor
