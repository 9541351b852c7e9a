#pragma once
// The loot editor's main window: one loot at a time, its name chosen from
// the loot names and its 20 rows of item and chance, the list of all loots
// on the right, and Load, Save, the names window and "+".

#include "content/loot_tables.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/credit.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/looks.h"
#include "ui/program/editor_window.h"
#include "ui/program/record_binding.h"
#include "ui/program/typed_texts.h"

#include <array>
#include <memory>
#include <vector>

namespace loot_editor {

namespace looks = ui::looks;

class TForm2;

// Row n of the loot (n from 1): at top 80 + 24 (n - 1).
constexpr int row_top(int row) { return 80 + 24 * (row - 1); }

class TForm1 : public ui::TForm, public ui::TEditorWindow {
public:
    TForm1();
    ~TForm1() override;

    content::TItemChoices items;
    content::TLootTable loots;

    // Controls, in the order of the window's design.
    ui::TLabel Label1{this, {16, 16, 89, 25}, QStringLiteral("Название"), looks::kLabel};
    ui::TLabel Label2{this, {16, 56, 209, 25}, QStringLiteral("Тип"), looks::kLabel};
    ui::TLabel Label3{this, {224, 56, 49, 25}, QStringLiteral("Шанс"), looks::kLabel};
    ui::TButton Button1{this, {304, 8, 113, 25}, QStringLiteral("Загрузить")};
    ui::TButton button_save{this, {304, 32, 113, 25}, QStringLiteral("&Сохранить")};
    ui::TComboBox Name_form{this, {104, 16, 169, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TButton Button3{this, {304, 56, 113, 25}, QStringLiteral("Редактор названий")};
    ui::TListBox ListBox1{this, {424, 8, 185, 553}, 13};
    ui::TButton Button2{this, {304, 96, 113, 25}, QStringLiteral("+")};
    ui::TComboBox type_form01{this, {16, row_top(1), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form02{this, {16, row_top(2), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form03{this, {16, row_top(3), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form04{this, {16, row_top(4), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form05{this, {16, row_top(5), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form06{this, {16, row_top(6), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form07{this, {16, row_top(7), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form08{this, {16, row_top(8), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form09{this, {16, row_top(9), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form10{this, {16, row_top(10), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form11{this, {16, row_top(11), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form12{this, {16, row_top(12), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form13{this, {16, row_top(13), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form14{this, {16, row_top(14), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form15{this, {16, row_top(15), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form16{this, {16, row_top(16), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form17{this, {16, row_top(17), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form18{this, {16, row_top(18), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form19{this, {16, row_top(19), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TComboBox type_form20{this, {16, row_top(20), 210, 24}, QStringLiteral("?"), looks::kComboFont};
    ui::TEdit chance01{this, {224, row_top(1), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance02{this, {224, row_top(2), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance03{this, {224, row_top(3), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance04{this, {224, row_top(4), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance05{this, {224, row_top(5), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance06{this, {224, row_top(6), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance07{this, {224, row_top(7), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance08{this, {224, row_top(8), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance09{this, {224, row_top(9), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance10{this, {224, row_top(10), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance11{this, {224, row_top(11), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance12{this, {224, row_top(12), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance13{this, {224, row_top(13), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance14{this, {224, row_top(14), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance15{this, {224, row_top(15), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance16{this, {224, row_top(16), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance17{this, {224, row_top(17), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance18{this, {224, row_top(18), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance19{this, {224, row_top(19), 50, 21}, QStringLiteral("00")};
    ui::TEdit chance20{this, {224, row_top(20), 50, 21}, QStringLiteral("00")};
    ui::TLabel Label14{this, {480, 568, 126, 22}, ui::credit_caption(), looks::kCreditLabel};
    ui::TBevel Bevel4{this, {472, 568, 137, 25}};

    // The item selectors and chance fields of rows 1 to 20.
    const std::array<ui::TComboBox*, content::kLootPairs>& item_selectors() const { return item_selectors_; }
    const std::array<ui::TEdit*, content::kLootPairs>& chance_fields() const { return chance_fields_; }

    // The names window that "Редактор названий" opens: the one made for
    // this window, else one that this window makes when it is first asked
    // for, and keeps for the rest of the run.
    void set_names_window(TForm2* names_window) { names_window_ = names_window; }

    // Copies loot current into the controls.
    void loader();
    // Puts the loot names into Name_form, keeping its selected position.
    void show_loot_names();

    void FormCreate();
    void button_saveClick();
    void Button1Click();
    void Button3Click();
    void ListBox1Click();
    void Button2Click();
    void Name_formChange();
    void Label14Click();

    // The loots shown or stored that loot_file.prf does not hold, or the
    // names of the names window that "OK" has not written.
    bool has_unsaved_edits() const noexcept override;
    void save_unsaved_edits() override;
    std::vector<std::string> own_files() const override;
    void load_files_again() override;
    // The item names of the selectors, and the loot names of the name box,
    // the list and the names window.
    std::vector<ui::TFollowedList> followed_lists() override;

private:
    content::TLootValues window_values() const;
    // The followed lists, read again.
    void read_item_names_again();
    void read_loot_names_again();
    void remember_names_copy();
    bool loots_unsaved() const noexcept;
    bool names_unsaved() const noexcept;

    std::array<ui::TComboBox*, content::kLootPairs> item_selectors_;
    std::array<ui::TEdit*, content::kLootPairs> chance_fields_;
    std::vector<ui::TFieldBinding> fields_;
    TForm2* names_window_ = nullptr;
    std::unique_ptr<TForm2> own_names_window_;
    // What the boxes showed when the window last showed a record.
    ui::TTypedTexts shown_texts_;
};

}  // namespace loot_editor
