#include "main_form.h"

#include "names_form.h"
#include "program_names.h"
#include "runtime/exceptions.h"
#include "runtime/seen_files.h"
#include "table_files/table_file.h"
#include "ui/guard.h"
#include "ui/painting/text.h"
#include "ui/program/table_editor_edits.h"

// Made at build time (ui/program/menu_icon.h).
#include "menu_icons/loot_editor.h"

#include <exception>

namespace loot_editor {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::loot_editor), 334, 4, 622, 627, ui::BorderStyle::Sizeable, ui::Placement::AsDesigned,
    ui::colours::clBtnFace, ui::looks::kWindowFont,
};

// Entries the drop-down lists show at once.
constexpr int kDropDownCount = 8;

std::vector<QString> to_entries(const std::vector<std::string>& texts) {
    std::vector<QString> entries;
    entries.reserve(texts.size());
    for (const auto& text : texts) entries.push_back(ui::to_qstring(text));
    return entries;
}

}  // namespace

TForm1::TForm1()
    : ui::TForm(kLook),
      item_selectors_{&type_form01, &type_form02, &type_form03, &type_form04, &type_form05,
                      &type_form06, &type_form07, &type_form08, &type_form09, &type_form10,
                      &type_form11, &type_form12, &type_form13, &type_form14, &type_form15,
                      &type_form16, &type_form17, &type_form18, &type_form19, &type_form20},
      chance_fields_{&chance01, &chance02, &chance03, &chance04, &chance05, &chance06, &chance07,
                     &chance08, &chance09, &chance10, &chance11, &chance12, &chance13, &chance14,
                     &chance15, &chance16, &chance17, &chance18, &chance19, &chance20} {
    setWindowIcon(ui::menu_icon(menu_icons::loot_editor::pictures));
    Name_form.set_items(std::vector<QString>(content::kLootNames, QStringLiteral("?")));
    Name_form.set_item_height(looks::kComboEntryHeight);
    Name_form.set_dropdown_count(kDropDownCount);
    for (auto* selector : item_selectors_) {
        selector->set_item_height(looks::kComboEntryHeight);
        selector->set_dropdown_count(kDropDownCount);
    }
    ListBox1.widget()->setFont(font());
    Label14.widget()->setCursor(Qt::PointingHandCursor);

    // Field 1 is the name position + 1; pair n is item selector n (its
    // position) and chance field n (its integer).
    fields_.push_back({content::kLootNameField, &Name_form, 1});
    for (int pair = 1; pair <= content::kLootPairs; ++pair) {
        const auto n = static_cast<std::size_t>(pair - 1);
        fields_.push_back({content::loot_item_field(pair), item_selectors_[n]});
        fields_.push_back(
            {content::loot_chance_field(pair), chance_fields_[n], 0, ui::box_named(Label3, QStringLiteral("в строке %1").arg(pair))});
    }

    Button1.OnClick = [this] { Button1Click(); };
    button_save.OnClick = [this] { button_saveClick(); };
    Button3.OnClick = [this] { Button3Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Name_form.OnChange = [this] { Name_formChange(); };
    for (auto* selector : item_selectors_) selector->OnChange = [this] { Name_formChange(); };
    Label14.OnClick = [this] { Label14Click(); };

    std::vector<QWidget*> tab_order{Button1.widget(), button_save.widget(), Name_form.widget(),
                                    Button3.widget(), ListBox1.widget(),    Button2.widget()};
    for (auto* selector : item_selectors_) tab_order.push_back(selector->widget());
    for (auto* chance : chance_fields_) tab_order.push_back(chance->widget());
    ui::set_tab_order(tab_order);

    ui::guarded([this] { FormCreate(); });
    shown_texts_ = ui::TTypedTexts(*this);
    ui::install_editor_shell(*this, *this, button_save);
}

bool TForm1::loots_unsaved() const noexcept {
    return ui::table_editor_has_unsaved_edits(*this, loots, shown_texts_, [this] {
        return table_files::store_would_differ_from_files(
            loots, [this](content::TLootTable& copy) { copy.store_loot(window_values()); });
    });
}

bool TForm1::names_unsaved() const noexcept { return names_window_ && names_window_->has_unsaved_rows(); }

bool TForm1::has_unsaved_edits() const noexcept { return loots_unsaved() || names_unsaved(); }

// What is unsaved goes through its own road: the loots by the Save of
// this window, the names by "OK" of the names window.
void TForm1::save_unsaved_edits() {
    if (loots_unsaved()) button_saveClick();
    if (names_unsaved()) names_window_->Button1Click();
}

std::vector<std::string> TForm1::own_files() const { return ui::own_table_files(loots); }

// The names window's rows are part of this window's edits: what was typed
// there and not applied is dropped with the rest, and the rows show the
// names file again.
void TForm1::load_files_again() {
    ui::load_table_again(loots, [this] { Button1Click(); }, [this] { loader(); }, &ListBox1);
    if (names_window_) {
        names_window_->name_rows.read_name_rows();
        names_window_->show_rows(1, content::TNameRows::kRowsRead);
    }
}

std::vector<ui::TFollowedList> TForm1::followed_lists() {
    return {{content::kItemNamesFile, [this] { read_item_names_again(); }},
            {content::kLootNamesFile, [this] { read_loot_names_again(); }}};
}

// The selectors keep the items they show, by number.
void TForm1::read_item_names_again() {
    items.read_item_names();
    const std::vector<QString> choices = to_entries(items.choices());
    for (auto* selector : item_selectors_) selector->replace_items(choices);
}

// The loot names come with a Load, and the names window's rows when it
// opens; each follows the file once it has read it, the names window
// while it holds no rows typed and not applied. The name box keeps the
// number it shows, and the list names the shown loot by it.
void TForm1::read_loot_names_again() {
    if (loots.files_known()) {
        table_files::read_names(content::kLootNamesFile, loots.names[0], content::kLootNames);
        std::vector<QString> entries;
        entries.reserve(content::kLootNames);
        for (int k = 1; k <= content::kLootNames; ++k) entries.push_back(ui::to_qstring(loots.loot_names().name(k)));
        Name_form.replace_items(entries);
        for (int loot = 1; loot <= loots.count(); ++loot)
            if (loot != loots.current) ui::rename_list_entry(ListBox1, loot - 1, ui::to_qstring(loots.display_name(loot)));
        Name_formChange();
    }
    if (names_window_ && names_window_->isVisible() && !names_window_->has_unsaved_rows()) {
        names_window_->name_rows.read_name_rows();
        names_window_->show_rows(1, content::TNameRows::kRowsRead);
    }
}

content::TLootValues TForm1::window_values() const { return ui::read_fields(fields_); }

void TForm1::loader() {
    ui::show_fields(fields_, loots.records, loots.current);
    // Taken again after each showing, so the texts compared at closing belong to the loot now in
    // the window.
    shown_texts_ = ui::TTypedTexts(*this);
}

void TForm1::show_loot_names() {
    const int selected = Name_form.item_index();
    std::vector<QString> entries;
    entries.reserve(content::kLootNames);
    for (int k = 1; k <= content::kLootNames; ++k) entries.push_back(ui::to_qstring(loots.loot_names().name(k)));
    Name_form.set_items(entries);
    Name_form.set_item_index(selected);
}

void TForm1::FormCreate() {
    // Without the item names the selectors still offer all 101 choices
    // (the names empty), so a loaded loot shows and saves back every item
    // number; the message comes once the window is ready.
    std::exception_ptr names_unread;
    try {
        items.read_item_names();
    } catch (const runtime::Exception&) {
        names_unread = std::current_exception();
    }
    const std::vector<QString> choices = to_entries(items.choices());
    for (auto* selector : item_selectors_) selector->set_items(choices);
    loots.current = 1;
    // Position 2 stands for loot name 3, since field 1 holds the position plus 1.
    Name_form.set_item_index(2);
    // Rethrown last, so the choices, the current loot and the name selection are set even when the
    // names could not be read.
    if (names_unread) std::rethrow_exception(names_unread);
}

TForm1::~TForm1() = default;

void TForm1::button_saveClick() { loots.save_loots(window_values()); }

void TForm1::Button1Click() {
    loots.load_loots([this] {
        show_loot_names();
        for (int loot = 1; loot <= loots.count(); ++loot)
            ListBox1.set_item(loot - 1, ui::to_qstring(loots.display_name(loot)));
        loader();
    });
    remember_names_copy();
}

// "OK" of the names window replaces loot_name_file.cer, which no program
// reads: what it held at the Load is what its save must find there, so
// that another program's copy is never replaced unasked. One that cannot
// be read now is told by "OK", which reads it first.
void TForm1::remember_names_copy() {
    try {
        runtime::remember_file_to_write(content::kLootNamesCopyFile);
    } catch (const runtime::EInOutError&) {
    }
}

// The names window is made when it is first opened: making its 50 rows at
// start took about 4 ms and 0.4 MiB of the editor's start.
void TForm1::Button3Click() {
    if (!names_window_) own_names_window_ = std::make_unique<TForm2>(*this);
    if (!runtime::seen_file_of(content::kLootNamesCopyFile)) remember_names_copy();
    names_window_->open();
    names_window_->name_rows.read_name_rows();
    names_window_->show_rows(1, content::TNameRows::kRowsRead);
}

void TForm1::ListBox1Click() {
    ui::save_before_selecting(ListBox1, loots.current, [this] { button_saveClick(); });
    loots.current = ListBox1.item_index() + 1;
    loader();
}

void TForm1::Button2Click() {
    // A save that would be refused adds no loot either.
    loots.check_save_allowed();
    ui::add_record_and_save(loots, ListBox1, [this] {
        loots.add_loot();
        ListBox1.set_item(loots.count() - 1, QStringLiteral("новый лут"));
        button_saveClick();
    });
    Button1Click();
}

void TForm1::Name_formChange() {
    const int position = Name_form.item_index();
    // Changes only the list's text; the record keeps its old name number until a save. With
    // nothing selected the row becomes empty.
    ui::rename_list_entry(ListBox1, loots.current - 1, position >= 0 ? Name_form.item(position) : QString());
}

void TForm1::Label14Click() { ui::show_credit(QStringLiteral("LootEditor — редактор лутов")); }

}  // namespace loot_editor
