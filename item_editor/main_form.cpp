/*
 * Builds the item window, binds its boxes to the fields of a record, and turns clicks and typing
 * into loads, saves and changes of the shown item. A Load runs loader, which copies record
 * items.current into the boxes; a save goes the other way through window_values. The list
 * selection, the "+" button and the closing of the window reuse button_saveClick, so edits take
 * the same road to the files. After a record is shown, shown_texts_ is taken again as the mark
 * against which later typing is judged.
 */
#include "main_form.h"

#include "content/fields.h"
#include "program_names.h"
#include "ui/guard.h"
#include "ui/painting/text.h"
#include "ui/program/table_editor_edits.h"
#include "window_icon.h"

namespace item_editor {

namespace {

// The window, titled with the edition's name.
ui::FormLook look_of(content::Edition edition) {
    // The 688 by 392 includes the window frame: the form itself comes out as 680 by 365.
    return {
        QString::fromUtf8(edition == content::Edition::Basic ? program_names::item_editor_basic
                                                             : program_names::item_editor),
        335, 162, 688, 392, ui::BorderStyle::Sizeable, ui::Placement::ScreenCentre,
        ui::colours::clBtnFace, ui::looks::kWindowFont,
    };
}

// Background of the quality box by quality position; the basic edition
// knows the first four.
const QColor kQualityColours[] = {
    {128, 128, 128}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {255, 255, 0}, {255, 0, 0},
};

struct AbilityPreset {
    std::array<int, 4> abilities;  // positions for abil_type1 to abil_type4
};

// The first four ability boxes that an item type brings, by type position.
AbilityPreset preset_for_type(int type_position) {
    // Positions count from 0, one less than the type stored in the file. A position of -1, from
    // typed text that names no type, ends in the default and clears the four boxes.
    switch (type_position) {
    case 0:   // "Однор. оружие"
    case 1:   // "Двуручн. оружие"
    case 11:  // "Посох"
        return {{1, 2, 0, 0}};
    case 2:  // "Щит"
        return {{3, 8, 9, 0}};
    case 3:  // "Шлем"
    case 4:  // "Нагрудник"
        return {{3, 0, 0, 0}};
    case 9:  // "Стрелк. оружие"
        return {{1, 2, 26, 0}};
    default:
        return {{0, 0, 0, 0}};
    }
}

using content::fields::ListId;

// The entries of a list in the window's edition.
const std::vector<const char*>& entries_of(ListId id, content::Edition edition) {
    return content::fields::list(content::fields::in_edition(id, edition)).entries;
}

}  // namespace

TForm1::TForm1(content::Edition edition) : ui::TForm(look_of(edition)), edition_(edition) {
    setWindowIcon(item_editor_icon());
    type_form.set_items(ui::list_entries(entries_of(ListId::ItemTypes, edition)));
    type_form.set_dropdown_count(16);
    q_form.set_items(ui::list_entries(entries_of(ListId::Qualities, edition)));
    // This runs before OnChange is assigned. The full edition selects no quality here and keeps
    // its designed text at position -1.
    if (edition == content::Edition::Basic) q_form.set_item_index(0);
    for (auto* box : ability_boxes()) box->set_dropdown_count(10);
    for (auto* box : {&type_form, &q_form, &abil_type1, &abil_type2, &abil_type3, &abil_type4, &abil_type5})
        box->set_item_height(looks::kComboEntryHeight);
    ListBox1.widget()->setFont(font());
    Label14.widget()->setCursor(Qt::PointingHandCursor);

    // How messages name the boxes: by their labels; the "+" boxes and the
    // ability rows by the label and where they stand.
    const auto plus_after = [](const ui::TLabel& plus, const ui::TLabel& label) {
        return ui::box_named(plus, QStringLiteral("после «%1»").arg(label.caption()));
    };
    const auto power_box = [this](int n) { return ui::box_named(Label5, QStringLiteral("способности %1").arg(n)); };
    const auto plus_box = [this](int n) { return ui::box_named(Label6, QStringLiteral("способности %1").arg(n)); };
    // The editions share their files: a type or quality that this edition
    // has no entry for is written back as it was read, as every value that
    // a box's list has no entry for is.
    fields_ = {
        {2, &icon_form, 0, ui::box_named(Label15)},
        {3, &type_form, 1},
        {4, &lvl_form, 0, ui::box_named(Label2)},
        {5, &add_lvl_form, 0, plus_after(Label7, Label2)},
        {6, &q_form, 1},
        {7, &add_q_form, 0, plus_after(Label8, Label3)},
        {8, &abil_type1},  {9, &power1, 0, power_box(1)},  {10, &plus1, 0, plus_box(1)},
        {11, &abil_type2}, {12, &power2, 0, power_box(2)}, {13, &plus2, 0, plus_box(2)},
        {14, &abil_type3}, {15, &power3, 0, power_box(3)}, {16, &plus3, 0, plus_box(3)},
        {17, &abil_type4}, {18, &power4, 0, power_box(4)}, {19, &plus4, 0, plus_box(4)},
        {20, &abil_type5}, {21, &power5, 0, power_box(5)}, {22, &plus5, 0, plus_box(5)},
        {23, &Random_abil_power_form, 0, ui::box_named(Label17)},
        {24, &Random_abil_plus_form, 0, plus_after(Label16, Label17)},
    };

    name_form.OnChange = [this] { Name_formChange(); };
    type_form.OnChange = [this] { type_formChange(); };
    q_form.OnChange = [this] { q_formChange(); };
    Button1.OnClick = [this] { Button1Click(); };
    button_save.OnClick = [this] { button_saveClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    Label14.OnClick = [this] { Label14Click(); };

    ui::set_tab_order({abil_type1.widget(), abil_type2.widget(), abil_type3.widget(), abil_type4.widget(),
                       abil_type5.widget(), power1.widget(), power2.widget(), power3.widget(),
                       power4.widget(), power5.widget(), plus1.widget(), plus2.widget(), plus3.widget(),
                       plus4.widget(), plus5.widget(), q_form.widget(), add_q_form.widget(),
                       lvl_form.widget(), add_lvl_form.widget(), Button1.widget(), button_save.widget(),
                       icon_form.widget(), ListBox1.widget(), Button2.widget(),
                       Random_abil_power_form.widget(), type_form.widget(),
                       Random_abil_plus_form.widget(), name_form.widget()});

    ui::guarded([this] { FormCreate(); });
    // Taken after FormCreate has put its entries into the ability boxes; taken earlier, those
    // changes would count as typing and closing an untouched window would ask.
    shown_texts_ = ui::TTypedTexts(*this);
    ui::install_editor_shell(*this, *this, button_save);
}

bool TForm1::has_unsaved_edits() const noexcept {
    // The window's values go into the table handed to the lambda, not into items, so asking
    // changes nothing. What counts is the value and not the text: "04" typed over a stored level 4
    // is no edit.
    return ui::table_editor_has_unsaved_edits(*this, items, shown_texts_, [this] {
        return table_files::store_would_differ_from_files(
            items, [this](content::TItemTable& copy) { copy.store_item(window_values()); });
    });
}

void TForm1::save_unsaved_edits() { button_saveClick(); }

std::vector<std::string> TForm1::own_files() const { return ui::own_table_files(items); }

void TForm1::load_files_again() {
    ui::load_table_again(items, [this] { Button1Click(); }, [this] { loader(); }, &ListBox1);
}

std::array<ui::TComboBox*, 5> TForm1::ability_boxes() {
    // The order is that of the rows and of fields 8, 11, 14, 17 and 20; type_formChange relies on
    // it when it addresses the first four by number.
    return {&abil_type1, &abil_type2, &abil_type3, &abil_type4, &abil_type5};
}

content::TItemValues TForm1::window_values() const {
    // A box without a valid integer does not stop the reading here. The error comes while the
    // fields are stored in order, so with "33" as icon and "12ä" as level the icon is already in
    // the record when the save stops.
    return {name_form.text(), ui::read_fields(fields_)};
}

void TForm1::loader() {
    name_form.set_text(items.item_names().name(items.current));
    // Type and quality are bound with a 1 because the file counts them from 1 and the boxes from
    // 0: a stored quality 2 selects position 1.
    ui::show_fields(fields_, items.records, items.current);
    // Records count from 1 and list entries from 0. Rewriting the entries also brings back the
    // "id:" form that Name_formChange replaced while the user typed.
    for (int record = 1; record <= items.count(); ++record)
        ListBox1.set_item(record - 1, ui::to_qstring(items.item_list_text(record)));
    colour_quality();
    shown_texts_ = ui::TTypedTexts(*this);
}

void TForm1::colour_quality() {
    const int position = q_form.item_index();
    // The edition's list sets the limit, not the colour table. Quality 5 is position 4: yellow in
    // the full edition, while the basic one, with four entries, leaves the box in the colour it
    // had, as position -1 does.
    const int known = static_cast<int>(entries_of(ListId::Qualities, edition_).size());
    if (position >= 0 && position < known) q_form.set_colour(kQualityColours[position]);
}

void TForm1::FormCreate() {
    button_save.set_enabled(false);
    for (auto* box : ability_boxes()) box->clear_items();
    for (const char* ability : content::fields::list(ListId::ItemAbilities).entries)
        for (auto* box : ability_boxes()) box->add_item(QString::fromUtf8(ability));
    for (auto* box : ability_boxes()) box->set_item_index(0);
    items.current = 1;
}

void TForm1::Button1Click() {
    // Enabled before the files are read, so the button stays usable after a failed load; refusing
    // a save is then up to the table.
    button_save.set_enabled(true);
    items.load_items([this] { loader(); });
}

void TForm1::button_saveClick() { items.save_items(window_values()); }

void TForm1::Button2Click() {
    // Checked before the record is added, so that a refused "+" leaves the table as it was.
    items.check_save_allowed();
    ui::add_record_and_save(items, ListBox1, [this] {
        items.add_item();
        // This also stores the boxes into the current record. In an empty table the new record is
        // number 1 and current, so it takes the window's values instead of its defaults.
        button_saveClick();
    });
    // Reading the files back brings the new record into the list; current has not moved, so the
    // same item stays on show.
    Button1Click();
}

void TForm1::ListBox1Click() {
    // The save must come before current changes, or the boxes would be stored into the newly
    // chosen record. If it raises, current keeps the old item although the list selection has
    // moved.
    ui::save_before_selecting(ListBox1, items.current, [this] { button_saveClick(); });
    items.current = ListBox1.item_index() + 1;
    loader();
}

void TForm1::Name_formChange() {
    ui::rename_list_entry(ListBox1, items.current - 1, name_form.qtext());
}

void TForm1::q_formChange() { colour_quality(); }

void TForm1::type_formChange() {
    // The fifth box and the power and plus boxes keep their contents. Position 9, for example,
    // puts 1, 2, 26 and 0 into the first four boxes.
    const auto boxes = ability_boxes();
    for (int n = 0; n < 4; ++n) boxes[static_cast<std::size_t>(n)]->set_item_index(0);
    const AbilityPreset preset = preset_for_type(type_form.item_index());
    for (int n = 0; n < 4; ++n)
        boxes[static_cast<std::size_t>(n)]->set_item_index(preset.abilities[static_cast<std::size_t>(n)]);
}

void TForm1::Label14Click() { ui::show_credit(QStringLiteral("ItemEditor — редактор предметов")); }

}  // namespace item_editor
