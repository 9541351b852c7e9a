#pragma once
// The calculator's formulas: the fourteen derived statistics of a character,
// the experience a level needs, and the standard primary value of a level.
//
// The window shows the derived values one step at a time, in the order of the
// functions below, reading each input anew from its box; so every step is a
// function of its own, and a failure in one step leaves the earlier ones shown.
//
// Arithmetic:
// - S, A, I, L are strength, agility, intellect and level; G = L - 1.
//   Integer products (2S, 50S, 3I, 50I, 5A, 10G, 100G) and the differences
//   L - 1, L - 2 wrap as 32-bit two's complement.
// - Everything else is extended precision (long double, 64-bit significand),
//   with the level factors F10 = G / 10 + 1 and F100 = G / 100 + 1.
// - A quotient is rounded to double, then truncated toward zero. The result is
//   a 64-bit integer, because a small level factor lifts a value far beyond the
//   32-bit range (strength 10^9 at level -8 gives an attack of 2 * 10^10) and
//   the experience of level 1000 is already 3 326 763 240. A truncated value
//   beyond the 64-bit range (experience at levels in the millions) saturates
//   to INT64_MAX or INT64_MIN.
// - A zero divisor raises runtime::EZeroDivide ("Floating point division by
//   zero"), or runtime::EInvalidOp ("Invalid floating point operation") when
//   the dividend is zero as well.

#include <cstdint>

namespace stat_calculator {

// Step 1: trunc(2S / F10).
std::int64_t attack_value(std::int32_t strength, std::int32_t level);
// Step 2: 50S.
std::int32_t health_value(std::int32_t strength);
// Step 3: the block strength equals the attack value.
inline std::int64_t block_value(std::int32_t strength, std::int32_t level) {
    return attack_value(strength, level);
}
// Steps 4 and 5: the attack delay reduction and the dodge are the agility itself.
inline std::int32_t delay_value(std::int32_t agility) { return agility; }
inline std::int32_t dodge_value(std::int32_t agility) { return agility; }
// Step 6: trunc(A / 3), truncated straight from extended precision.
std::int32_t crit_value(std::int32_t agility);
// Step 7: 5A.
std::int32_t defence_value(std::int32_t agility);
// Step 8: trunc(3I / F10).
std::int64_t magic_value(std::int32_t intellect, std::int32_t level);
// Step 9: trunc(50I / F100).
std::int64_t mana_value(std::int32_t intellect, std::int32_t level);
// Step 10: trunc(0.1 * I / F10).
std::int64_t mana_regen_value(std::int32_t intellect, std::int32_t level);
// Step 11: trunc(100V / (10G + V + 100)), V the delay value as shown.
std::int64_t delay_percent(std::int32_t delay, std::int32_t level);
// Step 12: the dodge percentage is the delay percentage, from the delay value.
inline std::int64_t dodge_percent(std::int32_t delay, std::int32_t level) {
    return delay_percent(delay, level);
}
// Step 13: trunc(2 * (C / F10)), C the crit value as shown.
std::int64_t crit_percent(std::int32_t crit, std::int32_t level);
// Step 14: trunc(100D / (100G + D + 1000)), D the defence value as shown.
std::int64_t defence_percent(std::int32_t defence, std::int32_t level);

// trunc((M / (10 / (M / 3 + 1)) + 1) * 100G) with M = L - 2, in that nesting;
// equal to 100G((L - 2)(L + 1) / 30 + 1) while the values stay moderate.
std::int64_t experience(std::int32_t level);

// The standard strength, agility and intellect of a level: 3G + 15.
std::int32_t primary_for_level(std::int32_t level);

}  // namespace stat_calculator
