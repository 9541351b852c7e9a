#include "main_form.h"

#include "content/fields.h"
#include "content/file_names.h"
#include "content/map_lists.h"
#include "map_files/map_painting.h"
#include "program_names.h"
#include "runtime/exceptions.h"
#include "save/save_transaction.h"
#include "ui/guard.h"
#include "ui/painting/colours.h"
#include "ui/cursor.h"
#include "ui/painting/text.h"
#include "ui/program/edit_keys.h"
#include "ui/program/map_close_question.h"

// Made at build time (ui/program/menu_icon.h).
#include "menu_icons/decor_editor.h"

#include <cmath>

namespace decor_editor {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::decor_editor), 279, 109, 688, 486, ui::BorderStyle::None, ui::Placement::AsDesigned,
    ui::colours::clBtnFace, ui::FontLook{"MS Sans Serif", 11},
};

// The cell of a pixel offset from the map's top-left corner, truncated
// toward zero: 0 to 14 give 1, -1 to -29 give 0, -30 to -44 give -1.
int cell_of_offset(int offset) { return static_cast<int>(std::trunc(offset / double(map_files::kCellPixels) + 1.0)); }

}  // namespace

TForm1::TForm1() : TForm(kLook) {
    setWindowIcon(ui::menu_icon(menu_icons::decor_editor::pictures));
    ListBox1.set_items(ui::list_entries(content::fields::list(content::fields::ListId::Decorations).entries));
    ListBox2.set_items(ui::list_entries(content::fields::list(content::fields::ListId::Grounds).entries));

    PaintBox1.OnClick = [this] { PaintBox1Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };

    ui::guarded([this] { FormCreate(); });
    ui::install_undo_keys(*this, [this] { edits_.undo(); }, [this] { edits_.redo(); });
    ui::install_editor_shell(*this, *this, Button3);
}

bool TForm1::has_unsaved_edits() const noexcept { return edits_.unsaved(); }

void TForm1::save_unsaved_edits() { save_map(ui::map_to_save_on_close(edits_.map_number(), Edit3)); }

QString TForm1::unsaved_edits_question() const {
    return ui::map_close_question(QStringLiteral("Изменения"), edits_.map_number(), Edit3,
                                  [](const std::string& number) -> std::vector<std::string> {
                                      return {content::decor_map_file_name(number),
                                              content::ground_map_file_name(number)};
                                  });
}

std::vector<std::string> TForm1::own_files() const {
    if (!edits_.map_number()) return {};
    return {content::decor_map_file_name(*edits_.map_number()), content::ground_map_file_name(*edits_.map_number())};
}

void TForm1::load_files_again() {
    if (edits_.map_number()) load_map(*edits_.map_number());
}

// The tile sheet, which no program writes, shows at the next redraw.
std::vector<ui::TFollowedList> TForm1::followed_lists() {
    return {{content::kTileSheetFile, [this] { tile_sheet = map_files::load_tile_sheet(); }}};
}

void TForm1::FormCreate() {
    tile_sheet = map_files::load_tile_sheet();
    ListBox1.set_item_index(0);
    ListBox2.set_item_index(0);
    ListBox2.set_enabled(false);
}

QPoint TForm1::cell_at(QPoint cursor) const {
    const QPoint offset = cursor - client_origin();
    return {cell_of_offset(offset.x()), cell_of_offset(offset.y())};
}

void TForm1::Timer1Timer() {
    const QPoint cell = cell_at(ui::recent_cursor_position());
    Edit1.set_text(QString::number(cell.x()));
    Edit2.set_text(QString::number(cell.y()));
}

void TForm1::Timer2Timer() {
    ui::TCanvas& canvas = PaintBox1.canvas();
    const bool show_decorations = RadioButton1.checked();
    canvas.redraw(map_files::decor_map_inputs(ground, decorations, tile_sheet, show_decorations),
                  [&] { map_files::draw_decor_map(canvas, ground, decorations, tile_sheet, show_decorations); });
}

// A click stores the code chosen in the list of the edit mode into the
// cell under the cursor; the next redraw shows it. With the cursor off the
// map by the time the click is handled, nothing changes.
void TForm1::PaintBox1Click() {
    const QPoint cell = cell_at(ui::cursor_position());
    if (!content::TMapGrid::contains(cell.x(), cell.y())) return;
    if (RadioButton1.checked()) edits_.paint(decorations, cell.x(), cell.y(), ListBox1.item_index());
    if (RadioButton2.checked()) edits_.paint(ground, cell.x(), cell.y(), content::ground_code_of_entry(ListBox2.item_index()));
}

void TForm1::RadioButton1Click() { enable_list_of_edit_mode(); }

void TForm1::RadioButton2Click() { enable_list_of_edit_mode(); }

void TForm1::enable_list_of_edit_mode() {
    if (RadioButton1.checked()) {
        ListBox1.set_enabled(true);
        ListBox2.set_enabled(false);
    }
    if (RadioButton2.checked()) {
        ListBox1.set_enabled(false);
        ListBox2.set_enabled(true);
    }
}

// Until both layers are read, neither file of the map number counts as
// loaded: a Save under that number would write a half-read map over it.
void TForm1::Button1Click() { load_map(ui::to_ansi_for_reading(Edit3.qtext())); }

void TForm1::load_map(const std::string& map_number) {
    runtime::finish_interrupted_saves();
    const std::string ground_file = content::ground_map_file_name(map_number);
    const std::string decor_file = content::decor_map_file_name(map_number);
    guard_.loading(ground_file);
    guard_.loading(decor_file);
    edits_.load(map_number, [&] {
        content::read_ground_map(map_number, ground);
        content::read_decor_map(map_number, decorations);
    });
    guard_.loaded(ground_file);
    guard_.loaded(decor_file);
}

void TForm1::Button3Click() { save_map(Edit3.text()); }

// The decoration file, then the ground file, as one save: both grids are
// checked and both files written before either is replaced.
// A map that this run has not loaded under its number is never written
// over files of that number that hold a map.
void TForm1::save_map(const std::string& map_number) {
    const std::string decor_file = content::decor_map_file_name(map_number);
    const std::string ground_file = content::ground_map_file_name(map_number);
    for (const std::string& file : {decor_file, ground_file})
        if (guard_.would_lose_data(file, table_files::TSaveGuard::FileKind::Lines)) refuse_save(map_number, file);
    runtime::TSaveTransaction save;
    save.add_file(decor_file, content::decor_map_text(decorations));
    save.add_file(ground_file, content::ground_map_text(ground));
    runtime::naming_files(runtime::FileUse::Save, {decor_file, ground_file}, [&] { save.commit(); });
    guard_.loaded(decor_file);
    guard_.loaded(ground_file);
    edits_.saved(map_number);
}

void TForm1::refuse_save(const std::string& map_number, const std::string& file_name) const {
    const QString map = ui::to_qstring(map_number);
    throw runtime::ERefused(QStringLiteral("Карта %1 не сохранена: файл %2 уже содержит карту, а карта %1 в этот "
                                           "раз не была загружена полностью, и она была бы потеряна. Загрузите "
                                           "карту %1 кнопкой «Загрузить» или введите номер новой карты.")
                                .arg(map, ui::to_qstring(file_name))
                                .toStdString());
}

void TForm1::Button2Click() {
    Canvas.paint([this](ui::TCanvas& canvas) { canvas.draw(0, 0, tile_sheet); });
}

}  // namespace decor_editor
