#pragma once
// The spawn points of one map: up to 50 spawns, each a position on the map
// view, a monster kind, a number of monsters and a guard flag, kept in the
// map's spawn file "mobs_map_file0" + map number + ".prf":
//
//   line 1                   the spawn count
//   lines 2 to count + 1     x,y,kind,count,guard,   one spawn a line
//
// Positions are in half pixels of the map view: a spawn at x 240 lies on
// pixel column 120, and one map cell spans 30 units. A kind is a position
// in the window's monster list. The window's three controls of the
// selected spawn (kind, count, guard) act as an edit buffer for it.

#include "content/map_grid.h"
#include "table_files/save_guard.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace content {

// "mobs_map_file0" + map number + ".prf"; a number leading out of the
// working folder is refused (ERefused).
std::string spawn_file_name(const std::string& map_number);

// A spawn's kind is a position in the window's monster list, 0 to 32
// (monster_kinds.h).
inline constexpr std::int32_t kSpawnMonsterKinds = 33;

struct TSpawn {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t mob_type = 0;
    std::int32_t mob_count = 0;
    std::uint8_t guard = 0;  // 1: the monsters are guards

    friend bool operator==(const TSpawn&, const TSpawn&) = default;
};

// What the window's three spawn controls hold: the position chosen in the
// monster list (-1 for none), the count text as typed, and whether the guard
// box is ticked. Default values are the controls as designed, shown while no
// spawn is selected.
struct TSpawnFields {
    std::int32_t kind = -1;
    // 8-bit; as typed in UTF-8 when it holds a character no 8-bit text holds.
    std::string count_text = "0";
    bool guard = false;
    bool count_is_8bit = true;

    // The count the text stands for; EConvertError when it is no integer.
    std::int32_t count() const;

    friend bool operator==(const TSpawnFields&, const TSpawnFields&) = default;
};

// The window's three spawn controls as the spawn list reads and sets them.
class TSpawnControls {
public:
    virtual TSpawnFields spawn_fields() const = 0;
    // Shows the values; a count text that changes runs the window's count
    // change, as it does whenever that text changes.
    virtual void show_spawn_fields(const TSpawnFields& fields) = 0;

protected:
    ~TSpawnControls() = default;
};

// The spawn position of a pixel of the map view: twice the pixel, wrapping
// as a 32-bit integer.
std::int32_t spawn_units(std::int32_t pixel) noexcept;

class TSpawnList {
public:
    static constexpr int kCapacity = 50;
    static constexpr int kScratchFields = 20;
    // A click picks a spawn whose truncated distance is below this, in pixels.
    static constexpr int kReach = 15;

    // The start state: one spawn of kind 1 with 2 monsters at 120, 120,
    // nothing selected.
    TSpawnList();

    std::int32_t count() const noexcept { return count_; }
    // The selected spawn, from 1 to count; 0 when none is.
    std::int32_t selected() const noexcept { return selected_; }
    // Slot k, from 1 to 50; slots above the count keep what they last held.
    // Any other k raises std::out_of_range.
    TSpawn& spawn(int k);
    const TSpawn& spawn(int k) const;
    // Where the reader gathers the fields of a spawn line; never cleared.
    const std::array<std::int32_t, kScratchFields>& scratch() const noexcept { return scratch_; }

    // Reads the map's ground file into the grid, then its spawn file into
    // the list. A failure stops the load where it happens (the ground
    // failing leaves the list alone); the spawn file counts as loaded only
    // once it was read whole, and a load that stops takes back what an
    // earlier load of it allowed. A count below 0 or above 50 refuses
    // the spawn file whole (ERefused). Once the count is taken, no spawn is
    // selected and the controls show their design state; then each line r
    // is gathered into the scratch record, whose fields the line does not
    // reach keep their values from the lines before, and copied into slot
    // r, unless its r-th character is "!". Values beyond field 20 are
    // ignored.
    void load_spawns(const std::string& map_number, content::TMapGrid& ground, TSpawnControls& controls);

    // store_fields, then the spawn file of the map is replaced by the list,
    // unless it holds spawns that this run has not loaded completely
    // (ERefused, before anything is written).
    void save_spawns(const std::string& map_number, const TSpawnFields& fields);

    // The controls' values into the selected spawn: the kind, then the
    // count (a text that is not an integer raises EConvertError, the kind
    // already stored), then the guard flag. With no spawn selected the count
    // text is still checked, and nothing is stored.
    void store_fields(const TSpawnFields& fields);

    // The selected spawn into the controls; their design state when none is
    // selected.
    void show_fields(TSpawnControls& controls) const;
    TSpawnFields fields_of_selected() const;

    // Selects the lowest-numbered of the nearest spawns within reach of the
    // map-view pixel (px, py); selects none when no spawn is within reach.
    void pick_spawn(std::int32_t px, std::int32_t py);

    // Appends a spawn of kind 0 with no monsters at the pixel (px, py) and
    // selects it. On a full list it is refused (ERefused) and nothing
    // changes.
    void add_spawn(std::int32_t px, std::int32_t py);

    // Removes the selected spawn by moving the last one into its slot; the
    // controls then show the moved spawn, or, when the last one was removed,
    // nothing is selected. A single spawn, or no selection, stays.
    void delete_spawn(TSpawnControls& controls);

    // Moves the selected spawn; positions wrap as 32-bit integers.
    void nudge_spawn(std::int32_t dx, std::int32_t dy);

    // A click on the map: store_fields from the controls, then the spawn in
    // reach is selected or a new one placed there, then the controls show
    // it. A new spawn on a full list is refused; the selection then stays.
    void click_map(std::int32_t px, std::int32_t py, TSpawnControls& controls);

    // The count text changed: a text that is not empty becomes the monster
    // count of the selected spawn (EConvertError when it is not an integer,
    // storing nothing). With no spawn selected nothing is stored.
    void count_text_changed(const std::string& text);

    // The bytes of the spawn file for the list as it is.
    std::string spawn_file_text() const;

    // What an undo takes back: the spawns in use and the selection.
    struct TState {
        std::int32_t count = 0;
        std::array<TSpawn, kCapacity> spawns{};
        std::int32_t selected = 0;

        // Whether both hold the same spawns 1 to count, whatever is
        // selected and whatever the slots above the count hold.
        bool same_spawns(const TState& other) const;
    };
    TState state() const { return {count_, spawns_, selected_}; }
    // Puts back the spawns and the selection of a state taken from this
    // list, then the controls show the selected spawn, so the next store
    // puts into it only what they show for it.
    void restore(const TState& state, TSpawnControls& controls);

private:
    void read_spawn_file(const std::string& file_name, TSpawnControls& controls);
    void store_spawn_line(int slot, std::string_view line);

    std::int32_t count_ = 1;
    std::array<TSpawn, kCapacity> spawns_{};
    std::int32_t selected_ = 0;
    std::array<std::int32_t, kScratchFields> scratch_{};
    table_files::TSaveGuard save_guard_;
};

}  // namespace content
