/*
 * Takes the size of a bitmap from its first 26 bytes, enough for either header form, and counts
 * the 15-pixel tiles across it; a short file or a header that does not fit gives no size.
 */
#include "tile_sheet_size.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace content_check {

namespace {

constexpr int kTilePixels = 15;

std::uint32_t little_endian(const std::array<unsigned char, 26>& bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: C2 01 gives 1, then 0x1C2, which is 450.
    for (std::size_t i = length; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}

}  // namespace

// A part tile at the right is dropped: a width of 449 holds 29 tiles.
int TSheetSize::tiles() const noexcept { return height < kTilePixels ? 0 : width / kTilePixels; }

std::optional<TSheetSize> read_sheet_size(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 26> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const std::uint32_t info_size = little_endian(header, 14, 4);
    if (info_size == 12)  // the old core header: 16-bit width and height
        return TSheetSize{static_cast<int>(little_endian(header, 18, 2)), static_cast<int>(little_endian(header, 20, 2))};
    if (info_size < 40) return std::nullopt;
    const auto width = static_cast<std::int32_t>(little_endian(header, 18, 4));
    const auto height = static_cast<std::int32_t>(little_endian(header, 22, 4));  // negative: rows top down
    // INT32_MIN has no positive counterpart in 32 bits, so std::abs below must not get it.
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return TSheetSize{width, std::abs(height)};
}

}  // namespace content_check
