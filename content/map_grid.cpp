/*
 * Reads, checks and writes both layers of a map with one set of routines, steered by a
 * LayerFormat; the public functions mostly just choose kGround or kDecorations. Reading cuts each
 * line into fixed-width cells and puts their codes straight into the caller's grid. Writing runs
 * the other way: the codes are checked, the whole text is built in memory, and only then is the
 * file replaced.
 */
#include "map_grid.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"

#include <stdexcept>
#include <string_view>

namespace content {

namespace {

// What tells the two layers' files apart.
struct LayerFormat {
    const char* file_prefix;
    std::size_t code_width;  // characters per cell
    // Must stay the largest number that code_width digits can show: 9 for one digit, 99 for two. A
    // higher limit would let a longer code through and shift the cells after it in the line.
    std::int32_t highest_code;
    const char* code_kind;  // for messages
    const char* list_hint;
};

constexpr LayerFormat kGround{"map0", kGroundCodeWidth, kHighestGroundCode, "код почвы", "почву"};
constexpr LayerFormat kDecorations{"dec_map0", kDecorCodeWidth, kHighestDecorCode, "код декорации", "декорацию"};

std::string file_name(const LayerFormat& format, const std::string& map_number) {
    return map_file_name(format.file_prefix, map_number);
}

// The code of cell x of row y; a text that is no integer names where it lies.
std::int32_t cell_code(std::string_view text, int x, const std::string& name, int y, bool past_end) {
    try {
        return runtime::str_to_int(text);
    } catch (const runtime::EConvertError& failure) {
        // The cell is known only here, so the failure takes on the cell, the file and the line
        // before it travels on.
        throw failure.at_value(runtime::TReadPlace::Value::Cell, x).at_line(name, y, past_end);
    }
}

void read_layer(const LayerFormat& format, const std::string& map_number, TMapGrid& grid) {
    const std::string name = file_name(format, map_number);
    runtime::TextFileReader file(name, runtime::ReadKind::ForTheWindow);
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        // Asked before read_line: after reading the last line the reader may already be at the
        // end, and a line that exists would be reported as missing.
        const bool past_end = file.at_end();
        const std::string line = file.read_line();
        for (int x = 1; x <= TMapGrid::kSide; ++x)
            grid.at(x, y) = cell_code(map_cell_text(line, format.code_width, x), x, name, y, past_end);
    }
}

// Stops at the first unfit cell in reading order. Negative codes are refused as well, since a
// minus sign would take up a digit's place.
void check_codes(const LayerFormat& format, const TMapGrid& grid) {
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            const std::int32_t code = grid.at(x, y);
            if (code >= 0 && code <= format.highest_code) continue;
            throw runtime::ERefused("Карта не сохранена: клетка [" + std::to_string(x) + "][" + std::to_string(y) +
                                    "] хранит " + format.code_kind + " " + std::to_string(code) +
                                    ", а в файле карты есть место только для кодов от 0 до " +
                                    std::to_string(format.highest_code) + ". Выберите " + format.list_hint +
                                    " в списке и закрасьте эту клетку заново.");
        }
    }
}

// A code as written: decimal, with leading zeros up to the cell's width.
std::string code_text(std::int32_t code, std::size_t code_width) {
    std::string text = runtime::int_to_str(code);
    // Code 7 becomes "07" at width 2 and stays "7" at width 1. A text longer than the width is not
    // cut, so check_codes has to run first.
    if (text.size() < code_width) text.insert(0, code_width - text.size(), '0');
    return text;
}

std::string layer_text(const LayerFormat& format, const TMapGrid& grid) {
    // With the codes in range every line comes out at exactly 30 * code_width characters, 30 for
    // ground and 60 for decorations; map_cell_text finds cells by position alone and depends on
    // that.
    check_codes(format, grid);
    runtime::TextFileBuilder file;
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        std::string line;
        for (int x = 1; x <= TMapGrid::kSide; ++x) line += code_text(grid.at(x, y), format.code_width);
        file.write_line(line);
    }
    return file.take();
}

void write_layer(const LayerFormat& format, const std::string& map_number, const TMapGrid& grid) {
    const std::string name = file_name(format, map_number);
    // Built before replace_file is called, so a refused code ends the save while the earlier file
    // is still untouched.
    const std::string text = layer_text(format, grid);
    runtime::naming_files(runtime::FileUse::Save, {name}, [&] { runtime::replace_file(name, text); });
}

void check_cell(int x, int y) {
    if (!TMapGrid::contains(x, y))
        throw std::out_of_range("cell [" + std::to_string(x) + "][" + std::to_string(y) + "] lies outside the map");
}

// Needs a position of at least 1: 0 would wrap round to a huge index, which is why both at()
// functions call check_cell first.
std::size_t cell_index(int position) { return static_cast<std::size_t>(position - 1); }

}  // namespace

std::string_view map_cell_text(std::string_view line, std::size_t code_width, int x) {
    const std::size_t first = static_cast<std::size_t>(x - 1) * code_width;
    // Cell 3 at width 2 starts at offset 4 and needs 6 characters; a line of 5 gives the empty
    // text rather than half a code.
    if (first + code_width > line.size()) return {};
    return line.substr(first, code_width);
}

std::int32_t& TMapGrid::at(int x, int y) {
    check_cell(x, y);
    return cells_[cell_index(x)][cell_index(y)];
}

std::int32_t TMapGrid::at(int x, int y) const {
    check_cell(x, y);
    return cells_[cell_index(x)][cell_index(y)];
}

void check_map_number(const std::string& map_number) {
    // The length 3 is given explicitly because a view made from the literal alone would end at the
    // NUL and leave that byte out of the search.
    if (map_number.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        throw runtime::ERefused(
            "Номер карты не может содержать знаки «/», «\\» и нулевой байт: файлы карты лежат "
            "в рабочей папке. Исправьте номер карты.");
    }
}

std::string map_file_name(std::string_view prefix, const std::string& map_number) {
    // The layers' file names are all built through here, so reads and writes alike refuse a bad
    // number before they open anything.
    check_map_number(map_number);
    return std::string(prefix) + map_number + ".prf";
}

std::string ground_map_file_name(const std::string& map_number) { return file_name(kGround, map_number); }

std::string decor_map_file_name(const std::string& map_number) { return file_name(kDecorations, map_number); }

void read_ground_map(const std::string& map_number, TMapGrid& ground) { read_layer(kGround, map_number, ground); }

void read_decor_map(const std::string& map_number, TMapGrid& decorations) {
    read_layer(kDecorations, map_number, decorations);
}

void check_ground_codes(const TMapGrid& ground) { check_codes(kGround, ground); }

std::string ground_map_text(const TMapGrid& ground) { return layer_text(kGround, ground); }

std::string decor_map_text(const TMapGrid& decorations) { return layer_text(kDecorations, decorations); }

// The same check that decor_map_text and write_decor_map make themselves, for a caller that wants
// the answer without building the text.
void check_decor_codes(const TMapGrid& decorations) { check_codes(kDecorations, decorations); }

void write_ground_map(const std::string& map_number, const TMapGrid& ground) {
    write_layer(kGround, map_number, ground);
}

void write_decor_map(const std::string& map_number, const TMapGrid& decorations) {
    write_layer(kDecorations, map_number, decorations);
}

}  // namespace content
