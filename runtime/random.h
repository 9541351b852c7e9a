#pragma once
// The run-time library's pseudo-random integers: a 32-bit linear
// congruential generator. Each draw first moves the seed on,
//   seed := seed * 134775813 + 1 (mod 2^32),
// and a draw from 0 to n - 1 is the high 32 bits of the 64-bit product of
// the new seed and n. The programs never seed it: the program's generator
// starts from seed 0, so every run draws the same numbers.

#include <cstdint>

namespace runtime {

class TRandomGenerator {
public:
    explicit constexpr TRandomGenerator(std::uint32_t seed = 0) noexcept : seed_(seed) {}

    constexpr std::uint32_t seed() const noexcept { return seed_; }

    // A number from 0 to n - 1, for n from 1; n below 1 gives 0.
    constexpr std::int32_t draw(std::int32_t n) noexcept {
        seed_ = seed_ * 134775813u + 1u;
        if (n < 1) return 0;
        const std::uint64_t product = std::uint64_t{seed_} * static_cast<std::uint32_t>(n);
        return static_cast<std::int32_t>(product >> 32);
    }

private:
    std::uint32_t seed_;
};

// The one generator of the program, from seed 0.
TRandomGenerator& program_random() noexcept;

}  // namespace runtime
