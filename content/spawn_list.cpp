#include "spawn_list.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "save/save_transaction.h"
#include "runtime/text_file.h"
#include "table_files/record_line.h"
#include "table_files/table_file.h"

#include <cmath>

namespace content {

namespace {

// a + b as 32-bit integers that wrap, without signed overflow.
std::int32_t wrapping_add(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The truncated distance in pixels from (px, py) to a spawn's point
// (x / 2, y / 2): the squares of the two offsets, each truncated, summed,
// and the square root of the sum truncated. Offsets are multiples of one
// half and the squares exact wherever the distance can be within reach.
double truncated_distance(std::int32_t px, std::int32_t py, const TSpawn& spawn) {
    const double dx = px - spawn.x / 2.0;
    const double dy = py - spawn.y / 2.0;
    return std::trunc(std::sqrt(std::trunc(dx * dx) + std::trunc(dy * dy)));
}

}  // namespace

std::string spawn_file_name(const std::string& map_number) {
    return content::map_file_name("mobs_map_file0", map_number);
}

std::int32_t spawn_units(std::int32_t pixel) noexcept { return wrapping_add(pixel, pixel); }

TSpawnList::TSpawnList() { spawns_[0] = TSpawn{120, 120, 1, 2, 0}; }

TSpawn& TSpawnList::spawn(int k) { return spawns_.at(static_cast<std::size_t>(k - 1)); }

const TSpawn& TSpawnList::spawn(int k) const { return spawns_.at(static_cast<std::size_t>(k - 1)); }

void TSpawnList::load_spawns(const std::string& map_number, content::TMapGrid& ground,
                             TSpawnControls& controls) {
    // Until this load has read the whole spawn file, the list is not that
    // file's: an earlier load of the same map no longer lets a save replace
    // it, whichever step stops.
    const std::string file_name = spawn_file_name(map_number);
    save_guard_.loading(file_name);
    runtime::finish_interrupted_saves();
    content::read_ground_map(map_number, ground);
    read_spawn_file(file_name, controls);
}

void TSpawnList::read_spawn_file(const std::string& file_name, TSpawnControls& controls) {
    table_files::read_record_file(
        file_name, kCapacity,
        [&](std::int32_t count) {
            // From here on the list holds this file's spawns, in part until
            // the last line is read; nothing shown for an earlier spawn may
            // be stored into one of them.
            count_ = count;
            save_guard_ = table_files::TSaveGuard{};
            selected_ = 0;
            controls.show_spawn_fields(TSpawnFields{});
        },
        [&](int slot, std::string_view line) { store_spawn_line(slot, line); });
    save_guard_.loaded(file_name);
}

void TSpawnList::store_spawn_line(int slot, std::string_view line) {
    std::size_t field = 0;
    table_files::parse_record_line(line, kScratchFields, [&](std::int32_t value) { scratch_[field++] = value; });
    TSpawn& target = spawn(slot);
    target.x = scratch_[0];
    target.y = scratch_[1];
    target.mob_type = scratch_[2];
    target.mob_count = scratch_[3];
    target.guard = static_cast<std::uint8_t>(static_cast<std::uint32_t>(scratch_[4]) & 0xFFu);
}

std::string TSpawnList::spawn_file_text() const {
    runtime::TextFileBuilder file;
    file.write_line(runtime::int_to_str(count_));
    for (int k = 1; k <= count_; ++k) {
        const TSpawn& s = spawn(k);
        const std::array<std::int32_t, 5> fields{s.x, s.y, s.mob_type, s.mob_count, s.guard};
        file.write_line(table_files::format_record_line(fields));
    }
    return file.take();
}

void TSpawnList::save_spawns(const std::string& map_number, const TSpawnFields& fields) {
    store_fields(fields);
    const std::string file_name = spawn_file_name(map_number);
    save_guard_.check_table_file(file_name);
    runtime::TSaveTransaction save;
    save.add_file(file_name, spawn_file_text());
    runtime::naming_files(runtime::FileUse::Save, {file_name}, [&] { save.commit(); });
    // The file now holds the list: later saves may replace it.
    save_guard_.loaded(file_name);
}

std::int32_t TSpawnFields::count() const {
    if (!count_is_8bit) throw runtime::EConvertError(runtime::not_an_integer_message(count_text));
    return runtime::str_to_int(count_text);
}

// The kind is stored before the count is read, so a count that is no
// integer leaves the new kind in the spawn, and the guard flag as it was.
void TSpawnList::store_fields(const TSpawnFields& fields) {
    if (selected_ == 0) {
        fields.count();
        return;
    }
    TSpawn& target = spawn(selected_);
    target.mob_type = fields.kind;
    target.mob_count = fields.count();
    target.guard = fields.guard ? 1 : 0;
}

TSpawnFields TSpawnList::fields_of_selected() const {
    if (selected_ == 0) return {};
    const TSpawn& shown = spawn(selected_);
    return {shown.mob_type, runtime::int_to_str(shown.mob_count), shown.guard == 1};
}

void TSpawnList::show_fields(TSpawnControls& controls) const { controls.show_spawn_fields(fields_of_selected()); }

void TSpawnList::pick_spawn(std::int32_t px, std::int32_t py) {
    double best = kReach;
    selected_ = 0;
    for (int i = 1; i <= count_; ++i) {
        const double distance = truncated_distance(px, py, spawn(i));
        if (distance < best) {
            selected_ = i;
            best = distance;
        }
    }
}

void TSpawnList::add_spawn(std::int32_t px, std::int32_t py) {
    if (count_ >= kCapacity)
        throw runtime::ERefused("На карте уже " + std::to_string(kCapacity) +
                                " точек появления, больше список не вмещает. Новая точка не добавлена.");
    ++count_;
    selected_ = count_;
    spawn(selected_) = TSpawn{spawn_units(px), spawn_units(py), 0, 0, 0};
}

void TSpawnList::delete_spawn(TSpawnControls& controls) {
    if (selected_ == 0 || count_ < 2) return;
    spawn(selected_) = spawn(count_);
    --count_;
    if (selected_ > count_) selected_ = 0;
    show_fields(controls);
}

void TSpawnList::nudge_spawn(std::int32_t dx, std::int32_t dy) {
    if (selected_ == 0) return;
    TSpawn& moved = spawn(selected_);
    moved.x = wrapping_add(moved.x, dx);
    moved.y = wrapping_add(moved.y, dy);
}

void TSpawnList::click_map(std::int32_t px, std::int32_t py, TSpawnControls& controls) {
    store_fields(controls.spawn_fields());
    const std::int32_t before = selected_;
    pick_spawn(px, py);
    if (selected_ == 0) {
        selected_ = before;  // kept if the new spawn is refused
        add_spawn(px, py);
    }
    show_fields(controls);
}

void TSpawnList::count_text_changed(const std::string& text) {
    if (text.empty()) return;
    const std::int32_t value = runtime::str_to_int(text);
    if (selected_ != 0) spawn(selected_).mob_count = value;
}

bool TSpawnList::TState::same_spawns(const TState& other) const {
    if (count != other.count) return false;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count) && k < spawns.size(); ++k)
        if (!(spawns[k] == other.spawns[k])) return false;
    return true;
}

void TSpawnList::restore(const TState& state, TSpawnControls& controls) {
    count_ = state.count;
    spawns_ = state.spawns;
    selected_ = state.selected >= 0 && state.selected <= count_ ? state.selected : 0;
    show_fields(controls);
}

}  // namespace content
