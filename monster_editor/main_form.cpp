/*
 * Shows one record of the monster table at a time and stores it back from the window. fields_ ties
 * each control to a field of the record: loader() fills the controls through it and
 * window_values() reads them again for a save. monsters.current says which record is meant; it
 * counts from 1 while the list counts from 0, so the handlers convert between the two.
 * shown_texts_ is taken anew after each filling, for has_unsaved_edits() to work with.
 */
#include "main_form.h"

#include "content/fields.h"
#include "content/monster_lists.h"
#include "program_names.h"
#include "ui/guard.h"
#include "ui/painting/text.h"
#include "ui/program/table_editor_edits.h"

// Made at build time (ui/program/menu_icon.h).
#include "menu_icons/monster_editor.h"

namespace monster_editor {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::monster_editor), 416, 64, 628, 618, ui::BorderStyle::Sizeable, ui::Placement::AsDesigned,
    ui::colours::clBtnFace, ui::looks::kWindowFont,
};

}  // namespace

TForm1::TForm1() : ui::TForm(kLook) {
    setWindowIcon(ui::menu_icon(menu_icons::monster_editor::pictures));
    type_form.set_items(ui::list_entries(content::fields::list(content::fields::ListId::MonsterRanks).entries));
    type_form.set_item_index(0);
    const std::vector<QString> ability_entries = ui::list_entries(content::fields::list(content::fields::ListId::MonsterAbilities).entries);
    // The entries go in before FormCreate() runs, which selects the first one in each of these
    // boxes.
    for (auto* box : ability_boxes()) box->set_items(ability_entries);
    for (auto* box : {&type_form, &abil_type1, &abil_type2, &abil_type3, &abil_type4, &abil_type5})
        box->set_item_height(looks::kComboEntryHeight);
    ListBox1.widget()->setFont(font());

    // The five powers share one label, so each box gets a numbered text to tell it apart:
    // power_box(3) passes "способности 3".
    const auto power_box = [this](int n) { return ui::box_named(Label5, QStringLiteral("способности %1").arg(n)); };
    // The name is not in this table; loader() and window_values() handle it separately. From 16
    // on, ability and power alternate: ability n has number 14 + 2n and its power 15 + 2n, so the
    // third pair is 20 and 21. The rank is the one entry given a named offset.
    fields_ = {
        {2, &model_form, 0, ui::box_named(Label15)},
        {3, &type_form, content::kMonsterRankOffset},
        {4, &lvl_form, 0, ui::box_named(Label2)},
        {5, &xp_form, 0, ui::box_named(Label20)},
        {6, &gold_form, 0, ui::box_named(Label21)},
        {7, &id_loot_form, 0, ui::box_named(Label22)},
        {8, &hp_form, 0, ui::box_named(Label3)},
        {9, &defend_form, 0, ui::box_named(Label7)},
        {10, &miss_form, 0, ui::box_named(Label8)},
        {11, &attack_form, 0, ui::box_named(Label14)},
        {12, &attack_speed_form, 0, ui::box_named(Label16)},
        {13, &crit_form, 0, ui::box_named(Label17)},
        {14, &range_form, 0, ui::box_named(Label18)},
        {15, &speed_form, 0, ui::box_named(Label19)},
        {16, &abil_type1}, {17, &power1, 0, power_box(1)},
        {18, &abil_type2}, {19, &power2, 0, power_box(2)},
        {20, &abil_type3}, {21, &power3, 0, power_box(3)},
        {22, &abil_type4}, {23, &power4, 0, power_box(4)},
        {24, &abil_type5}, {25, &power5, 0, power_box(5)},
    };

    name_form.OnChange = [this] { Name_formChange(); };
    Button1.OnClick = [this] { Button1Click(); };
    button_save.OnClick = [this] { button_saveClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };

    // The window's design order: down the fields, the five ability boxes,
    // the five powers, then the buttons and the list.
    ui::set_tab_order({name_form.widget(), model_form.widget(), type_form.widget(), lvl_form.widget(),
                       xp_form.widget(), gold_form.widget(), id_loot_form.widget(), hp_form.widget(),
                       defend_form.widget(), miss_form.widget(), attack_form.widget(),
                       attack_speed_form.widget(), crit_form.widget(), range_form.widget(),
                       speed_form.widget(), abil_type1.widget(), abil_type2.widget(), abil_type3.widget(),
                       abil_type4.widget(), abil_type5.widget(), power1.widget(), power2.widget(),
                       power3.widget(), power4.widget(), power5.widget(), Button1.widget(),
                       button_save.widget(), Button2.widget(), ListBox1.widget()});

    // Sets monsters.current, which the handlers and loader() rely on, before the user can reach
    // any of them.
    ui::guarded([this] { FormCreate(); });
    // Taken after FormCreate() has chosen the first abilities, so those choices are part of the
    // starting state.
    shown_texts_ = ui::TTypedTexts(*this);
    ui::install_editor_shell(*this, *this, button_save);
}

// The store is tried on another table than the member, so asking leaves the loaded records as they
// are. As the method is noexcept, an exception that escaped it would end the program.
bool TForm1::has_unsaved_edits() const noexcept {
    return ui::table_editor_has_unsaved_edits(*this, monsters, shown_texts_, [this] {
        return table_files::store_would_differ_from_files(
            monsters, [this](content::TMonsterTable& copy) { copy.store_monster(window_values()); });
    });
}

void TForm1::save_unsaved_edits() { button_saveClick(); }

std::vector<std::string> TForm1::own_files() const { return ui::own_table_files(monsters); }

// Hands over two ways to fill the window: Button1Click() loads the table and shows it, while
// loader() only shows what the table already holds.
void TForm1::load_files_again() {
    ui::load_table_again(monsters, [this] { Button1Click(); }, [this] { loader(); }, &ListBox1);
}

std::array<ui::TComboBox*, 5> TForm1::ability_boxes() {
    return {&abil_type1, &abil_type2, &abil_type3, &abil_type4, &abil_type5};
}

content::TMonsterValues TForm1::window_values() const {
    return {name_form.text(), ui::read_fields(fields_)};
}

void TForm1::loader() {
    name_form.set_text(monsters.monster_names().name(monsters.current));
    ui::show_fields(fields_, monsters.records, monsters.current);
    for (int record = 1; record <= monsters.count(); ++record)
        ListBox1.set_item(record - 1, ui::to_qstring(monsters.monster_names().name(record)));
    // Must follow the filling above; taken earlier, it would hold the texts of the record shown
    // before.
    shown_texts_ = ui::TTypedTexts(*this);
}

void TForm1::FormCreate() {
    for (auto* box : ability_boxes()) box->set_item_index(0);
    monsters.current = 1;
}

void TForm1::Button1Click() {
    // The table calls loader() back, so the window is filled as part of the load.
    monsters.load_monsters([this] { loader(); });
}

// Stores the values as they stand in the window, not those last shown by loader().
void TForm1::button_saveClick() { monsters.save_monsters(window_values()); }

void TForm1::Button2Click() {
    // A save that would be refused adds nothing either.
    monsters.check_save_allowed();
    ui::add_record_and_save(monsters, ListBox1, [this] {
        monsters.add_monster();
        button_saveClick();
    });
    // Loads once more, so that loader() fills the fields and the list, the added record included.
    Button1Click();
}

void TForm1::ListBox1Click() {
    // Must come before current moves: the window still holds the values of the record being left,
    // and a save after the move would take them for the newly chosen one.
    ui::save_before_selecting(ListBox1, monsters.current, [this] { button_saveClick(); });
    monsters.current = ListBox1.item_index() + 1;
    loader();
}

void TForm1::Name_formChange() {
    // Keeps the list in step with the name while it is typed; the table itself is not touched
    // here.
    ui::rename_list_entry(ListBox1, monsters.current - 1, name_form.qtext());
}

}  // namespace monster_editor
