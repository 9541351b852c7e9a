#pragma once
// A checksum of a file's bytes, to tell one content from another.

#include <cstdint>
#include <string_view>

namespace runtime {

// 64-bit FNV-1a of the bytes: tells a copy of the right content from any
// other, torn ones included.
std::uint64_t content_checksum(std::string_view bytes);

}  // namespace runtime
