#include "names_form.h"

#include "program_names.h"
#include "runtime/exceptions.h"
#include "runtime/seen_files.h"
#include "ui/guard.h"
#include "ui/program/edit_keys.h"
#include "ui/program/editor_window.h"
#include "ui/painting/text.h"

// Made at build time (ui/program/menu_icon.h).
#include "menu_icons/loot_editor.h"

#include <algorithm>
#include <array>
#include <optional>

namespace loot_editor {

namespace {

const ui::FormLook kLook{
    QStringLiteral("Редактор названий — ") + QString::fromUtf8(program_names::loot_editor), 641, 263, 333, 417, ui::BorderStyle::Sizeable, ui::Placement::AsDesigned,
    ui::colours::clBtnFace, ui::looks::kWindowFont, ui::FormRole::Secondary,
};

// The bytes of the name typed in a row; a character that Windows-1251
// cannot hold is refused with the row's number.
std::string row_bytes(int row, const QString& typed) {
    char32_t unmappable = 0;
    if (auto bytes = ui::try_to_ansi(typed, &unmappable)) return std::move(*bytes);
    throw runtime::ERefused(QStringLiteral("Названия не применены: в строке %1 есть символ %2, которого нет в "
                                           "кодировке Windows-1251. Замените его и нажмите «OK» снова.")
                                .arg(row)
                                .arg(ui::describe_character(unmappable))
                                .toStdString());
}

// "OK" writes loot_name_file.cer only where it exists: a copy that was
// missing at the Load and was then made empty, as the message about a
// missing copy says to, holds nothing that writing it could lose.
void take_new_empty_copy_as_seen() {
    const std::optional<runtime::TSeenFile> seen = runtime::seen_file_of(content::kLootNamesCopyFile);
    if (!seen || seen->present) return;
    const runtime::TSeenFile now = runtime::file_as_it_is(content::kLootNamesCopyFile);
    if (now.present && now.size == 0) runtime::remember_seen_file(content::kLootNamesCopyFile, now);
}

}  // namespace

TForm2::TForm2(TForm1& main_form) : ui::TForm(kLook), main_form_(main_form) {
    setWindowIcon(ui::menu_icon(menu_icons::loot_editor::pictures));
    Button1.widget()->setFont(ui::make_font({"MS Sans Serif", 32}));
    Button1.OnClick = [this] { Button1Click(); };
    ui::set_tab_order({name_edit.widget(), Button1.widget()});
    std::vector<ui::TValueRow> rows;
    rows.reserve(content::TNameRows::kRows);
    for (int row = 1; row <= content::TNameRows::kRows; ++row)
        rows.push_back({QString::number(row), ui::to_qstring(name_rows.name(row))});
    name_edit.set_rows(rows);
    for (int row = 1; row <= content::TNameRows::kRowsApplied; ++row) saved_rows_.push_back(name_edit.value(row));
    main_form.set_names_window(this);
    ui::count_as_part_of(*this, main_form);
    ui::install_save_key(*this, Button1);
}

void TForm2::open() {
    show();
    raise();
    activateWindow();
}

// The rows now show what was read: a name being typed over the old text is
// dropped, so that "OK" never applies it.
void TForm2::show_rows(int first, int last) {
    name_edit.drop_edit();
    for (int row = first; row <= last; ++row) {
        name_edit.set_value(row, ui::to_qstring(name_rows.name(row)));
        if (row <= content::TNameRows::kRowsApplied)
            saved_rows_[static_cast<std::size_t>(row - 1)] = name_edit.value(row);
    }
}

bool TForm2::has_unsaved_rows() const {
    const std::vector<QString> shown = name_edit.shown_values();
    return shown.size() < saved_rows_.size() || !std::equal(saved_rows_.begin(), saved_rows_.end(), shown.begin());
}

void TForm2::Button1Click() {
    // Every name is turned into bytes before anything changes.
    const std::vector<QString> typed = name_edit.values();
    std::array<std::string, content::TNameRows::kRowsApplied> names;
    for (int row = 1; row <= content::TNameRows::kRowsApplied; ++row)
        names[static_cast<std::size_t>(row - 1)] = row_bytes(row, typed[static_cast<std::size_t>(row - 1)]);
    for (int row = 1; row <= content::TNameRows::kRowsApplied; ++row)
        name_rows.set_name(row, std::move(names[static_cast<std::size_t>(row - 1)]));
    take_new_empty_copy_as_seen();
    name_rows.apply_name_rows(main_form_.loots, [this] { main_form_.show_loot_names(); });
    saved_rows_.assign(typed.begin(), typed.begin() + content::TNameRows::kRowsApplied);
}

}  // namespace loot_editor
