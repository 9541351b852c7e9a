#pragma once
// One layer of a numbered 30 x 30 map, ground codes or decoration codes,
// and the two files that hold the layers of a map in the working folder:
//
//   ground      "map0" + map number + ".prf"      30 lines of 30 one-digit codes
//   decorations "dec_map0" + map number + ".prf"  30 lines of 30 two-digit codes
//
// Line y holds row y of the map, cell x being its x-th code. Lines end in
// CR LF when written; characters and lines beyond the 30 x 30 codes are
// ignored when read. The map number is the text as typed, in 8-bit bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace content {

// 30 x 30 codes indexed [x][y]: x the column, left to right, and y the row,
// top to bottom, both from 1. All 0 at first.
class TMapGrid {
public:
    static constexpr int kSide = 30;

    static constexpr bool contains(int x, int y) noexcept {
        return x >= 1 && x <= kSide && y >= 1 && y <= kSide;
    }
    // A cell outside the grid raises std::out_of_range.
    std::int32_t& at(int x, int y);
    std::int32_t at(int x, int y) const;

    // The cells as they lie in memory: two grids with the same bytes hold
    // the same codes.
    std::string_view bytes() const noexcept {
        return {reinterpret_cast<const char*>(cells_.data()), sizeof cells_};
    }

    friend bool operator==(const TMapGrid&, const TMapGrid&) = default;

private:
    std::array<std::array<std::int32_t, kSide>, kSide> cells_{};  // [x - 1][y - 1]
};

// Characters per cell in a layer's file lines.
inline constexpr std::size_t kGroundCodeWidth = 1;
inline constexpr std::size_t kDecorCodeWidth = 2;

// The characters of cell x (from 1) in a line of a layer's file; a cell
// that the line does not hold whole is the empty text, so that a read
// stops there.
std::string_view map_cell_text(std::string_view line, std::size_t code_width, int x);

inline constexpr std::int32_t kHighestGroundCode = 9;
inline constexpr std::int32_t kHighestDecorCode = 99;

// A map number holding "/", "\" or a NUL byte would lead out of the
// working folder and is refused (ERefused); every other text, the empty
// one and "01" included, goes into the file names unchanged.
void check_map_number(const std::string& map_number);

// The name of a map's file: prefix + map number + ".prf", the number
// checked first ("mobs_map_file0" and "7" give "mobs_map_file07.prf").
std::string map_file_name(std::string_view prefix, const std::string& map_number);

// The file names of a map number's two layers.
std::string ground_map_file_name(const std::string& map_number);
std::string decor_map_file_name(const std::string& map_number);

// Fill the grid from the map's file, cell by cell in reading order (rows
// top to bottom, each left to right). A file that cannot be opened raises
// EInOutError and leaves the grid as it was. A cell text that is not an
// integer raises EConvertError naming the file, the line and the cell; the
// cells read before it keep their new codes and the others their old ones.
// A cell beyond the end of its line (a short or empty line, a line past
// the end of a short file) reads as the empty text.
void read_ground_map(const std::string& map_number, TMapGrid& ground);
void read_decor_map(const std::string& map_number, TMapGrid& decorations);

// Refuse (ERefused) a grid with a cell whose code its file has no room for:
// ground codes run from 0 to 9, decoration codes from 0 to 99.
void check_ground_codes(const TMapGrid& ground);
void check_decor_codes(const TMapGrid& decorations);

// The bytes of a layer's file; the codes are checked first.
std::string ground_map_text(const TMapGrid& ground);
std::string decor_map_text(const TMapGrid& decorations);

// Write the map's file from the grid, in place of any earlier file of that
// name. The number and the codes are checked first; a failure leaves the
// earlier file whole.
void write_ground_map(const std::string& map_number, const TMapGrid& ground);
void write_decor_map(const std::string& map_number, const TMapGrid& decorations);

}  // namespace content
