/*
 * Hashes bytes by xor, then multiplication modulo 2^64; empty input gives the starting constant.
 */
#include "content_checksum.h"

namespace runtime {

std::uint64_t content_checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast a negative char would sign-extend into the upper 56 bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace runtime
