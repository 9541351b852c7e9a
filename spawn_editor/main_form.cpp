/*
 * Connects the window's controls to the spawn list and to the history of its changes. Clicks,
 * nudges, deletions, typing and saving all reach the list through edits_, which gives undo, redo
 * and the question about unsaved changes. The list in turn reads and sets the kind, count and
 * guard controls through spawn_fields and show_spawn_fields, for which the form passes itself
 * along. Two timers run beside this: one refreshes the cursor position and spawn count, the other
 * redraws the map.
 */
#include "main_form.h"

#include "content/fields.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/random.h"
#include "map_files/spawn_painting.h"
#include "program_names.h"
#include "ui/guard.h"
#include "ui/painting/colours.h"
#include "ui/cursor.h"
#include "ui/painting/text.h"
#include "ui/program/edit_keys.h"
#include "ui/program/map_close_question.h"

// Made at build time (ui/program/menu_icon.h).
#include "menu_icons/spawn_editor.h"

using content::TSpawnFields;
using content::TSpawnList;
using content::spawn_units;

namespace spawn_editor {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::spawn_editor), 302, 78, 688, 486, ui::BorderStyle::None, ui::Placement::AsDesigned,
    ui::colours::clBtnFace, ui::FontLook{"MS Sans Serif", 11},
};

constexpr int kMonsterEntryHeight = 13;
constexpr int kTypedKindLimit = 15;
constexpr std::int32_t kNudge = 5;

// The count box has no label of its own: a count that is no integer is
// named by where the box sits, as the table editors name their boxes.
template <class Action>
void naming_count_box(Action&& action) {
    // Only a failed number conversion gets the box's name; other exceptions pass through
    // unchanged. The catch sits outside the whole action, so the error may come from deep inside
    // the spawn list.
    try {
        action();
    } catch (const runtime::EConvertError& failure) {
        throw failure.in_box(kCountBoxName);
    }
}

}  // namespace

TForm1::TForm1() : TForm(kLook) {
    setWindowIcon(ui::menu_icon(menu_icons::spawn_editor::pictures));
    type_form1.set_items(ui::list_entries(content::fields::list(content::fields::ListId::SpawnMonsters).entries));
    type_form1.set_item_height(kMonsterEntryHeight);
    type_form1.set_max_length(kTypedKindLimit);

    PaintBox1.OnClick = [this] { PaintBox1Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    count_form1.OnChange = [this] { count_form1Change(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };

    ui::guarded([this] { FormCreate(); });
    // Undo and redo get the form as well, because going back in the list may also have to change
    // what the controls show.
    ui::install_undo_keys(*this, [this] { edits_.undo(*this); }, [this] { edits_.redo(*this); });
    ui::install_editor_shell(*this, *this, Button3);
}

// The current controls are passed in because the kind box and the guard box have no change
// handler: a new choice there is not yet in the list. The count stays text here, so a malformed
// one raises no error in this noexcept method.
bool TForm1::has_unsaved_edits() const noexcept { return edits_.unsaved(spawn_fields()); }

void TForm1::save_unsaved_edits() { save_spawns_of(ui::map_to_save_on_close(edits_.map_number(), Edit3)); }

QString TForm1::unsaved_edits_question() const {
    return ui::map_close_question(QStringLiteral("Изменения спавнов"), edits_.map_number(), Edit3,
                                  [](const std::string& number) -> std::vector<std::string> {
                                      return {content::spawn_file_name(number)};
                                  });
}

std::vector<std::string> TForm1::own_files() const {
    if (!edits_.map_number()) return {};
    return {content::spawn_file_name(*edits_.map_number())};
}

// Goes by the number that edits_ keeps, not by the map number box, which the user may have changed
// since. Before a map is known it does nothing.
void TForm1::load_files_again() {
    if (edits_.map_number()) load_map(*edits_.map_number());
}

// The ground of the map last loaded, which the decoration editor writes:
// read again whole, or not at all; the spawns stay as they are.
std::vector<ui::TFollowedList> TForm1::followed_lists() {
    if (!edits_.map_number()) return {};
    // The number is copied into the callback, which runs later, when another map may have been
    // loaded.
    const std::string map_number = *edits_.map_number();
    return {{content::ground_map_file_name(map_number), [this, map_number] {
                 content::TMapGrid read;
                 content::read_ground_map(map_number, read);
                 ground = read;
             }}};
}

void TForm1::FormCreate() { spawns = TSpawnList(); }

// The map view sits at the form's corner, so taking off the client area's origin is enough. With
// the origin at (302, 78), a cursor at (402, 178) gives the map pixel (100, 100).
QPoint TForm1::on_map(QPoint cursor) const { return cursor - client_origin(); }

void TForm1::Timer1Timer() {
    const QPoint cursor = on_map(ui::recent_cursor_position());
    Edit1.set_text(runtime::int_to_str(spawn_units(cursor.x())));
    Edit2.set_text(runtime::int_to_str(spawn_units(cursor.y())));
    Edit4.set_text(runtime::int_to_str(spawns.count()));
}

void TForm1::Timer2Timer() {
    ui::TCanvas& canvas = PaintBox1.canvas();
    runtime::TRandomGenerator& random = runtime::program_random();
    canvas.redraw(map_files::spawn_map_inputs(ground, spawns, random),
                  [&] { map_files::draw_spawn_map(canvas, ground, spawns, random); });
}

void TForm1::PaintBox1Click() {
    // The list gets the click in pixels; spawn_units is applied only to the position shown by
    // Timer1Timer.
    const QPoint cursor = on_map(ui::cursor_position());
    naming_count_box([&] { edits_.change([&] { spawns.click_map(cursor.x(), cursor.y(), *this); }); });
}

void TForm1::Button1Click() { load_map(ui::to_ansi_for_reading(Edit3.qtext())); }

void TForm1::load_map(const std::string& map_number) {
    // load_spawns fills the ground as well as the spawns, so the two always change to the new map
    // together.
    edits_.load(map_number, [&] { spawns.load_spawns(map_number, ground, *this); });
}

void TForm1::Button3Click() { save_spawns_of(Edit3.text()); }

// The kind and the guard flag that Save stores are a change of their own.
void TForm1::save_spawns_of(const std::string& map_number) {
    naming_count_box([&] { edits_.change([&] { spawns.save_spawns(map_number, spawn_fields()); }); });
    // Reached only if the save went through. When the count is malformed or the file cannot be
    // written, the exception skips this line and the changes still count as unsaved.
    edits_.saved(map_number);
}

void TForm1::Button2Click() {
    edits_.change([this] { spawns.delete_spawn(*this); });
}

// Screen rows grow downwards, so up is a negative step: this moves the spawn by (0, -5).
void TForm1::Button4Click() { nudge(0, -kNudge); }

void TForm1::Button5Click() { nudge(0, kNudge); }

void TForm1::Button6Click() { nudge(-kNudge, 0); }

void TForm1::Button7Click() { nudge(kNudge, 0); }

void TForm1::nudge(std::int32_t dx, std::int32_t dy) {
    edits_.change([&] { spawns.nudge_spawn(dx, dy); });
}

void TForm1::count_form1Change() {
    naming_count_box([this] {
        const TSpawnFields typed = spawn_fields();
        // The converted number is thrown away: the call is made for its error, so that text
        // outside the 8-bit character set is refused before it can reach the list.
        if (!typed.count_is_8bit) typed.count();
        edits_.typing([&] { spawns.count_text_changed(typed.count_text); });
    });
}

// A character that no 8-bit text holds makes the count no integer. A kind
// that the list has no entry for is held by the box and stored back as it
// was read, until the user changes the box.
TSpawnFields TForm1::spawn_fields() const {
    TSpawnFields fields{type_form1.held_value().value_or(type_form1.item_index()), "", CheckBox1.checked()};
    if (auto bytes = ui::try_to_ansi(count_form1.qtext())) {
        fields.count_text = std::move(*bytes);
    } else {
        // The text is kept as UTF-8 so that nothing typed is lost, and the cleared flag tells
        // readers that these bytes are not in the usual 8-bit encoding.
        fields.count_text = count_form1.qtext().toStdString();
        fields.count_is_8bit = false;
    }
    return fields;
}

void TForm1::show_spawn_fields(const TSpawnFields& fields) {
    // Entries run from 0 to the count less one, and -1 stands for no selection. With 10 entries,
    // kind 9 is selected, while kind 12 is held unnamed, and spawn_fields gives 12 back.
    const bool named = fields.kind >= 0 && fields.kind < type_form1.item_count();
    if (named || fields.kind == -1) type_form1.set_item_index(fields.kind);
    else type_form1.hold_unnamed_value(fields.kind);
    count_form1.set_text(fields.count_text);
    CheckBox1.set_checked(fields.guard);
}

}  // namespace spawn_editor
